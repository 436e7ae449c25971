/*
 * Builds a screen's tree in a staging area and later swaps it in for the open one. LoadNow and
 * LoadAsync share Build and Activate, but LoadAsync only queues its load, and each Advance moves
 * the front of that queue on by one step. Activate moves the marked objects out, destroys the old
 * tree, puts the new root in its place and then refreshes it. Screen code run on the way may ask
 * for further loads, so pending loads are taken out of their lists before they activate.
 */
#include "engine/core/Screens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

void LogUnknown(const std::string& name) {
    Log::Error("[Screens] Unknown screen \"" + name + "\": no screen of that name was registered");
}

}  // namespace

void Screens::Register(std::string name, ScreenBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

// An unknown name still returns a load, already done and failed, so the caller can poll it like
// any other.
std::shared_ptr<ScreenLoad> Screens::LoadAsync(const std::string& name) {
    // The constructor is private to ScreenLoad and its friend Screens, so std::make_shared could
    // not call it.
    auto load = std::shared_ptr<ScreenLoad>(new ScreenLoad(name));
    if (!Has(name)) {
        LogUnknown(name);
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    queue_.push_back(Pending{load, {}, false});
    return load;
}

bool Screens::LoadNow(const std::string& name) {
    if (!Has(name)) {
        LogUnknown(name);
        return false;
    }
    Pending pending{std::shared_ptr<ScreenLoad>(new ScreenLoad(name)), {}, false};
    Build(pending);
    if (engine_.InFrame() || activating_ || engine_.destroyer_.InProgress()) {
        ready_.push_back(std::move(pending));  // activated at the end of this (next) frame
    } else {
        Activate(pending);
    }
    return true;
}

void Screens::Build(Pending& pending) {
    // A copy: the builder may register screens while it runs.
    ScreenBuilder builder = builders_.find(pending.load->name_)->second;
    GameObject& root = engine_.stagingRoot_->CreateChild(pending.load->name_);
    // Marks the tree's top as an engine root, which MarkSurvivor refuses and MoveSurvivors never
    // moves.
    root.engineRoot_ = true;
    pending.root = root;
    pending.built = true;
    if (builder) builder(root);
    pending.load->progress_ = ScreenLoad::kHeldProgress;
}

void Screens::Advance() {
    // Screens loaded with LoadNow during the frame activate first, in the order asked.
    for (auto& pending : std::exchange(ready_, {})) Activate(pending);

    if (queue_.empty()) return;
    std::shared_ptr<ScreenLoad> load = queue_.front().load;
    if (!queue_.front().built) {
        ++load->steps_;
        // The count was raised just above: steps 1 and 2 set 0.3 and 0.6 and return, and step 3
        // falls through to Build.
        if (load->steps_ <= kPreparationFrames) {
            load->progress_ = 0.3f * static_cast<float>(load->steps_);
            return;
        }
        // The builder may append to the queue while Build holds this reference; push_back on a
        // deque leaves references to its elements valid, though not iterators.
        Build(queue_.front());
    }
    // A held load stays at the front with built set, so it is not built again, and the loads
    // behind it wait.
    if (!load->allowActivation_) return;
    // The builder may have queued loads: find this one again by its operation.
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const Pending& p) { return p.load == load; });
    if (it == queue_.end()) return;
    Pending pending = std::move(*it);
    queue_.erase(it);
    Activate(pending);
}

void Screens::Activate(Pending& pending) {
    ScreenLoad& load = *pending.load;
    GameObject* root = pending.root.Get();
    if (!root) {
        Log::Error("[Screens] The screen \"" + load.name_ + "\" was lost before it activated");
        load.failed_ = true;
        load.done_ = true;
        return;
    }
    activating_ = true;
    MoveSurvivors(*root);
    // Must come before DestroyTrees, or the marked objects of the open screen would be destroyed
    // with it.
    MoveSurvivors(*engine_.screenRoot_);
    engine_.destroyer_.DestroyTrees({&engine_.screenRoot_});
    engine_.screenRoot_ = engine_.stagingRoot_->ReleaseChild(*root);
    activeName_ = load.name_;
    engine_.lifecycle_.RefreshTree(*root);
    // Cleared, and the load completed, before the signal goes out: listeners see a finished load,
    // and activating_ no longer makes their LoadNow wait.
    activating_ = false;
    load.progress_ = 1;
    load.done_ = true;
    engine_.screenChanged.Emit(activeName_);
}

void Screens::MarkSurvivor(GameObject& object) {
    if (!NB_CHECK(!object.engineRoot_,
                  "MarkSurvivesScreenChange: the engine's roots cannot be marked; mark an "
                  "object below them"))
        return;
    object.survivesScreenChange_ = true;
    if (object.IsSelfOrDescendantOf(*engine_.persistentRoot_)) return;
    if (object.InStaging()) return;  // moves when its tree leaves the staging area
    object.SetParent(engine_.persistentRoot_.get(), true);
}

void Screens::MoveSurvivors(GameObject& root) {
    // Objects are collected first and moved afterwards, because SetParent changes the child lists
    // being walked. The handles let the second loop skip an object that has gone by then.
    std::vector<Handle<GameObject>> marked;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->survivesScreenChange_ && !o->engineRoot_) {
            marked.emplace_back(o);  // its subtree goes with it
            continue;
        }
        // Pushed last to first, so the stack yields the first child first and marked objects move
        // in hierarchy order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    for (auto& handle : marked)
        if (GameObject* o = handle.Get(); o && !o->IsBeingDestroyed())
            o->SetParent(engine_.persistentRoot_.get(), true);
}

}  // namespace eng
