/*
 * Forwards calls to the tween through Get, whose null result for a freed or done tween turns them
 * into no-ops that still chain.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace eng {

TweenHandle::TweenHandle(Tween& tween) : alive_(tween.Watch()), tween_(&tween) {}

Tween* TweenHandle::Get() const {
    // Expiry is tested before tween_ is followed, since the pointer dangles once the tween is
    // freed; Done covers a finished tween its Tweener has not erased yet.
    if (alive_.Expired() || tween_ == nullptr || tween_->Done()) return nullptr;
    return tween_;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get()) t->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Get()) t->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetSnapping(bool snap) {
    if (Tween* t = Get()) t->SetSnapping(snap);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (Tween* t = Get()) t->SetOnComplete(std::move(action));
    return *this;
}

void TweenHandle::Kill() {
    if (Tween* t = Get()) t->Kill();
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}

}  // namespace eng
