#pragma once
// Engine: owns the object world and runs it one frame per Step().
//
// Frame order (FramePhase): input -> pointer events -> start of new components -> update ->
// routines after "next frame" and timed waits, then due timed calls -> tweens -> late update
// -> layout rebuilds -> graphics rebuild their meshes -> draw -> routines waiting for the end
// of the frame -> deferred destruction. Modules that live outside the core (input, pointer
// events, tweens, layout, graphics, drawing) plug in with AddFrameHook. In each phase the
// engine's own work runs first and the hooks after it, in the order they were added; in the
// destruction phase the hooks run before the flush, so that the flush is the last thing a
// frame does. After the flush, screen loads advance and a screen may activate (Screens.h).
//
// The world has three trees: the open screen (ScreenRoot()), the objects that survive screen
// changes (PersistentRoot()), and an inactive staging area where screens and prefabs are
// built. Only one Engine may exist at a time; Engine::Current() is it.
//
// Main-thread use only.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Destroyer.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/ScreenLoad.h"
#include "engine/core/Screens.h"
#include "engine/core/Signal.h"
#include "engine/core/TimedCalls.h"

namespace eng {

// The platform services (resources, settings, data folder, ...), provided by the platform.
struct Services;

class Engine {
  public:
    // A headless engine with a fixed frame time of 1/60 s unless another clock is given.
    explicit Engine(FrameClock clock = FrameClock::Fixed());
    // Destroys every object (OnDisable / OnDestroy included) and every routine.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that exists now, or nullptr.
    static Engine* Current() { return current_; }

    // --- frames ---
    void Step();                  // runs one frame
    void StepFrames(int frames);  // runs that many frames
    const FrameClock& clock() const { return clock_; }
    FrameClock& clock() { return clock_; }
    // The shared random source of everything that runs in this engine.
    Random& random() { return random_; }
    bool InFrame() const { return inFrame_; }                   // inside Step()
    std::optional<FramePhase> Phase() const { return phase_; }  // the phase running now
    // Runs hook in every frame's phase until the Connection goes.
    [[nodiscard]] Connection AddFrameHook(FramePhase phase, std::function<void()> hook);

    // --- objects ---
    GameObject& ScreenRoot() const { return *screenRoot_; }  // root of the open screen
    GameObject& PersistentRoot() const { return *persistentRoot_; }
    GameObject& CreateObject(std::string name);  // a new object at the end of the screen root
    // Builds prefab in the staging area and moves the new tree to the end of parent's
    // children (where it wakes if parent is active). Returns the tree's root.
    GameObject& Instantiate(const Prefab& prefab, GameObject& parent);
    // Keeps object (and its subtree) through screen changes: it moves under the persistent
    // root now (keeping its world position), or, while its screen is still being built, when
    // that screen activates. It keeps running: no callbacks come from the move.
    void MarkSurvivesScreenChange(GameObject& object);
    // Deferred destruction (see Destroyer.h): leaves updates and input at once, OnDisable /
    // OnDestroy and freeing at the end of the frame. Harmless to repeat.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destruction now; falls back to the deferred form where freeing now is unsafe.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // The first / every component of type T on active objects of the open screen and of the
    // persistent objects (screen first, depth-first in child order); disabled components
    // count, components being destroyed do not.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    // --- screens ---
    void RegisterScreen(std::string name, ScreenBuilder builder);
    bool HasScreen(const std::string& name) const { return screens_.Has(name); }
    // Builds and activates the screen now (outside a frame; at start-up) or, when called
    // inside a frame, builds it now and activates it at the end of this frame. An unknown
    // name logs one error line and returns false.
    bool LoadScreen(const std::string& name);
    // Starts a background load (see ScreenLoad.h and Screens.h).
    std::shared_ptr<ScreenLoad> LoadScreenAsync(const std::string& name);
    // Name of the open screen ("" before the first one).
    const std::string& ActiveScreenName() const { return screens_.ActiveName(); }
    // Emitted with the new screen's name right after it activated.
    Signal<const std::string&> screenChanged;

    // --- platform services ---
    void SetServices(Services* services) { services_ = services; }
    Services& services() const;  // stops the program when none were set
    bool HasServices() const { return services_ != nullptr; }

    // --- the application ---
    // The platform is taking the program from the player: it goes to the background, where
    // the platform may end it without another word (pausing), or it ends (quitting). The
    // application emits these between frames, before it lets go; whatever holds unsaved
    // work saves it in its listener, at once (nothing runs after quitting).
    Signal<> applicationPausing;
    Signal<> applicationQuitting;

    // --- systems ---
    // Modules outside the core (the tweener, the interface system, ...) register one object
    // per type here so that components can reach them through their engine. The engine does
    // not own them; whoever registers unregisters (nullptr) before the system goes.
    template <class T>
    void RegisterSystem(T* system) {
        if (system) {
            systems_[std::type_index(typeid(T))] = system;
        } else {
            systems_.erase(std::type_index(typeid(T)));
        }
    }
    // The registered system of type T, or nullptr.
    template <class T>
    T* GetSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Routines started and not yet over, across all components.
    std::size_t RoutineCount() const { return routines_.Count(); }

  private:
    friend class GameObject;
    friend class Component;
    friend class Screens;

    std::unique_ptr<GameObject> MakeRoot(std::string name, bool active);
    void RunHooks(FramePhase phase);
    void ForEachLiveObject(const std::function<bool(const GameObject&)>& visit) const;

    FrameClock clock_;
    RoutineRunner routines_{clock_};
    TimedCalls timers_{clock_};
    Lifecycle lifecycle_{routines_};
    Destroyer destroyer_{lifecycle_, routines_, timers_};
    Screens screens_{*this};
    std::array<Signal<>, kFramePhaseCount> hooks_;
    std::unique_ptr<GameObject> screenRoot_;
    std::unique_ptr<GameObject> persistentRoot_;
    std::unique_ptr<GameObject> stagingRoot_;
    Services* services_ = nullptr;
    Random random_;
    std::unordered_map<std::type_index, void*> systems_;
    std::optional<FramePhase> phase_;
    bool inFrame_ = false;

    static inline Engine* current_ = nullptr;
};

template <class T>
T* Engine::FindObjectOfType() const {
    T* found = nullptr;
    ForEachLiveObject([&](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachLiveObject([&](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

}  // namespace eng
