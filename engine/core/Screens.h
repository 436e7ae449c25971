#pragma once
// The engine's screens: a registry of builders by name, the queue of loads and the switch
// from one screen to the next. Engine internal; game code uses the Engine's screen calls.
//
// LoadNow builds at once; it activates at once outside a frame, or at the start of the
// end-of-frame step inside one (or during a screen change: at the end of the next frame). A
// background load advances once per frame, at the very end of the frame (after the deferred
// destruction flush), one load at a time in the order they were asked for:
//   frames 1 and 2   progress 0.3, 0.6
//   frame 3          the builder runs under a new root in the inactive staging area
//                    (nothing wakes); progress 0.9
//   then             as soon as activation is allowed, in that same end-of-frame step:
//                    the open screen's tree is destroyed (OnDisable, OnDestroy, freed;
//                    objects marked to survive screen changes live under the persistent root
//                    and are untouched), the new root becomes the screen root and wakes
//                    (Awake / OnEnable in hierarchy order; Start in the next frame's start
//                    phase), progress becomes 1 and the screen-changed signal is emitted.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ScreenLoad.h"

namespace eng {

class Engine;
class GameObject;

class Screens {
  public:
    static constexpr int kPreparationFrames = 2;

    explicit Screens(Engine& engine) : engine_(engine) {}
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    void Register(std::string name, ScreenBuilder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }

    // Builds and activates now (outside a frame) or at the end of this frame (inside one).
    bool LoadNow(const std::string& name);
    std::shared_ptr<ScreenLoad> LoadAsync(const std::string& name);

    // The end-of-frame step: advances the first load, activates it when it may.
    void Advance();

    const std::string& ActiveName() const { return activeName_; }

    // Marks object to survive screen changes; moves it under the persistent root now, or,
    // for an object of a screen still being built, when that screen activates.
    void MarkSurvivor(GameObject& object);
    // Moves the marked objects of root's subtree under the persistent root.
    void MoveSurvivors(GameObject& root);

  private:
    struct Pending {
        std::shared_ptr<ScreenLoad> load;
        Handle<GameObject> root;  // the staged tree, once built
        bool built = false;
    };
    void Build(Pending& pending);
    void Activate(Pending& pending);

    Engine& engine_;
    std::map<std::string, ScreenBuilder, std::less<>> builders_;
    std::deque<Pending> queue_;   // background loads, first one advancing
    std::vector<Pending> ready_;  // built by LoadNow inside a frame
    std::string activeName_;
    bool activating_ = false;  // a screen change is running its callbacks
};

}  // namespace eng
