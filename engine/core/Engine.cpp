/*
 * Builds the engine's three root trees, drives one frame at a time through its phases, and passes
 * object and screen calls on to the destroyer and the screen manager. Step sets phase_ before each
 * phase's work, so whatever runs inside can ask which phase it is in, and RunHooks lets outside
 * modules in through one signal per phase. New objects go straight under the screen root, while
 * prefabs are built under the inactive staging root and moved out once complete. Teardown runs the
 * object callbacks while the routine and timer systems still exist.
 */
#include "engine/core/Engine.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace eng {

// When another engine already exists, the check fails and current_ keeps naming the first one; the
// three roots of this engine are made all the same.
Engine::Engine(FrameClock clock) : clock_(std::move(clock)) {
    if (NB_CHECK(current_ == nullptr,
                 "Engine: only one engine may exist at a time; destroy the first one before "
                 "making another"))
        current_ = this;
    screenRoot_ = MakeRoot("", true);
    persistentRoot_ = MakeRoot("Persistent", true);
    stagingRoot_ = MakeRoot("Staging", false);
}

// The trees go first because OnDisable and OnDestroy may still use routines, timers and
// Engine::Current(). current_ is cleared last, and only if it names this engine, so the end of a
// second one does not unregister the first.
Engine::~Engine() {
    destroyer_.DestroyTrees({&screenRoot_, &stagingRoot_, &persistentRoot_});
    destroyer_.Flush();  // requests made by the callbacks above point at freed objects only
    routines_.Clear();
    timers_.Clear();
    if (current_ == this) current_ = nullptr;
}

// Writes activeSelf_ directly because SetActive refuses engine roots. The engineRoot_ mark also
// makes SetParent refuse them, so the three trees stay apart.
std::unique_ptr<GameObject> Engine::MakeRoot(std::string name, bool active) {
    auto root = GameObject::Make(*this, std::move(name));
    root->engineRoot_ = true;
    root->activeSelf_ = active;
    return root;
}

Connection Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return hooks_[static_cast<std::size_t>(phase)].Connect(std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
    hooks_[static_cast<std::size_t>(phase)].Emit();
}

void Engine::Step() {
    if (!NB_CHECK(!inFrame_,
                  "Engine::Step: called from inside a frame; run frames only from the main loop"))
        return;
    // A scope object resets the flags on every way out, an exception from a callback included;
    // otherwise a stale inFrame_ would make each later Step refuse to run.
    struct FrameScope {
        Engine& e;
        explicit FrameScope(Engine& engine) : e(engine) { e.inFrame_ = true; }
        ~FrameScope() {
            e.inFrame_ = false;
            e.phase_.reset();
        }
    } scope(*this);

    clock_.Tick();
    // Records the phase and returns it, so a phase made of hooks alone fits in one call. Phases
    // with engine work set it first, since that work runs before RunHooks.
    auto phase = [this](FramePhase p) {
        phase_ = p;
        return p;
    };

    RunHooks(phase(FramePhase::Input));
    RunHooks(phase(FramePhase::PointerEvents));

    phase(FramePhase::Start);
    lifecycle_.RunStarts();
    RunHooks(FramePhase::Start);

    phase(FramePhase::Update);
    lifecycle_.RunUpdates();
    RunHooks(FramePhase::Update);

    phase(FramePhase::Routines);
    routines_.ResumeDue();
    timers_.FireDue();
    RunHooks(FramePhase::Routines);

    RunHooks(phase(FramePhase::Tweens));

    phase(FramePhase::LateUpdate);
    lifecycle_.RunLateUpdates();
    RunHooks(FramePhase::LateUpdate);

    RunHooks(phase(FramePhase::Layout));
    RunHooks(phase(FramePhase::GraphicsRebuild));
    RunHooks(phase(FramePhase::Draw));

    phase(FramePhase::EndOfFrame);
    routines_.ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);

    phase(FramePhase::Destruction);
    RunHooks(FramePhase::Destruction);
    destroyer_.Flush();

    // From here Phase() is empty while InFrame() is still true, so code run by a screen activation
    // sees itself inside a frame but in no phase.
    phase_.reset();
    screens_.Advance();
    lifecycle_.Compact();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

GameObject& Engine::CreateObject(std::string name) {
    return screenRoot_->CreateChild(std::move(name));
}

// Nothing under the inactive staging root counts as active, so the prefab can add all its
// components and children before any of them wakes. The handle is tested again after each step
// because the prefab or the callbacks of the move may destroy the new root. An empty prefab yields
// a bare object.
GameObject& Engine::Instantiate(const Prefab& prefab, GameObject& parent) {
    GameObject& root = stagingRoot_->CreateChild("");
    Handle<GameObject> handle(root);
    if (prefab) prefab(root);
    if (handle) root.SetParent(&parent);
    if (handle) screens_.MoveSurvivors(root);
    return root;
}

void Engine::MarkSurvivesScreenChange(GameObject& object) {
    screens_.MarkSurvivor(object);
}

void Engine::Destroy(GameObject& object) {
    destroyer_.Request(object);
}
void Engine::Destroy(Component& component) {
    destroyer_.Request(component);
}
void Engine::DestroyImmediate(GameObject& object) {
    destroyer_.Now(object);
}
void Engine::DestroyImmediate(Component& component) {
    destroyer_.Now(component);
}

// A visitor that returns false ends the whole search: a match in the screen tree means the
// persistent tree is not walked. The staging tree is left out, so half-built prefabs are not
// found.
void Engine::ForEachLiveObject(const std::function<bool(const GameObject&)>& visit) const {
    if (!screenRoot_->Walk(false, visit)) return;
    persistentRoot_->Walk(false, visit);
}

void Engine::RegisterScreen(std::string name, ScreenBuilder builder) {
    screens_.Register(std::move(name), std::move(builder));
}

bool Engine::LoadScreen(const std::string& name) {
    return screens_.LoadNow(name);
}

std::shared_ptr<ScreenLoad> Engine::LoadScreenAsync(const std::string& name) {
    return screens_.LoadAsync(name);
}

Services& Engine::services() const {
    if (!services_) {
        Log::Error("[Engine] services(): no platform services were set; call SetServices first");
        std::abort();
    }
    return *services_;
}

}  // namespace eng
