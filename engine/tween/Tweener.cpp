#include "engine/tween/Tweener.h"

#include <algorithm>
#include <utility>

namespace eng {

TweenHandle Tweener::Add(std::unique_ptr<Tween> tween) {
    TweenHandle handle(*tween);
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
    return handle;
}

void Tweener::Update(float dt) {
    if (updating_) {
        Log::Error("[Tweener] Update called from inside a tween callback; ignored");
        return;
    }
    const double step = dt > 0 ? dt : 0.0;
    updating_ = true;
    // Index loops: tweens created meanwhile go to added_, so tweens_ keeps its size.
    // Every tween due to begin does so before any tween writes, so a property has at most
    // one writer per update and a newcomer starts from the value shown last frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) Advance(*tweens_[i], step);
    for (std::size_t i = 0; i < tweens_.size(); ++i) Write(*tweens_[i]);
    updating_ = false;

    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->Done(); });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

bool Tweener::DropIfDead(Tween& tween) {
    if (tween.Done()) return true;
    if (tween.TargetAlive()) return false;
    tween.Kill();
    return true;
}

void Tweener::Advance(Tween& tween, double dt) {
    if (DropIfDead(tween)) return;
    tween.AddTime(dt);
    if (tween.Playing() || !tween.DelayOver()) return;
    tween.Begin();
    SupersedeOthers(tween);
}

void Tweener::Write(Tween& tween) {
    // The target's getter and setter are its own code: they may kill tweens or the target.
    if (DropIfDead(tween) || !tween.Playing()) return;
    if (!tween.Superseded()) {
        tween.WriteCurrent();
        if (tween.Done()) return;
    }
    if (!tween.TimeUp()) return;
    // Moved out first: the action may kill tweens, this one included, or start new ones.
    std::function<void()> action = tween.Finish();
    if (action) action();
}

void Tweener::SupersedeOthers(const Tween& beginner) {
    for (auto& other : tweens_) {
        if (other.get() == &beginner || !other->Playing()) continue;
        if (other->Identity() == beginner.Identity() && other->Property() == beginner.Property())
            other->Supersede();
    }
}

template <class Fn>
void Tweener::KillWhere(Fn matches) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (matches(*t)) t->Kill();
}

void Tweener::Kill(const void* identity, std::string_view property) {
    KillWhere([&](const Tween& t) { return t.Identity() == identity && t.Property() == property; });
}

void Tweener::KillAll(const void* identity) {
    KillWhere([&](const Tween& t) { return t.Identity() == identity; });
}

std::size_t Tweener::Count() const {
    auto active = [](const std::unique_ptr<Tween>& t) { return !t->Done(); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), active) +
                                    std::count_if(added_.begin(), added_.end(), active));
}

}  // namespace eng
