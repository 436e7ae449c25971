#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Frame times summed in floating point drift by far less than this; a delay or duration
// reached within it counts as reached, so 18 steps of 1/60 s end a 0.3 s tween.
constexpr double kTimeEpsilon = 1e-6;

float SanitizedSeconds(float seconds, const char* what, const std::string& property) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning("[Tweener] " + std::string(what) + " of the tween of '" + property +
                 "' must be a finite number of seconds >= 0; using 0");
    return 0;
}

}  // namespace

Tween::Tween(WeakRef target, const void* identity, std::string property, float duration)
    : target_(std::move(target)), identity_(identity), property_(std::move(property)) {
    duration_ = SanitizedSeconds(duration, "the duration", property_);
}

void Tween::SetDelay(float seconds) {
    if (playing_ || done_) {
        Log::Warning("[Tweener] SetDelay on the tween of '" + property_ +
                     "' after it began playing is ignored; set the delay when creating it");
        return;
    }
    delay_ = SanitizedSeconds(seconds, "the delay", property_);
}

bool Tween::DelayOver() const {
    return elapsed_ + kTimeEpsilon >= delay_;
}

void Tween::Begin() {
    playing_ = true;
    ReadStart();
}

bool Tween::TimeUp() const {
    return elapsed_ - delay_ + kTimeEpsilon >= duration_;
}

void Tween::WriteCurrent() {
    if (TimeUp()) {
        WriteEnd();
        return;
    }
    const double played = std::max(0.0, elapsed_ - delay_);
    WriteEased(EaseValue(ease_, static_cast<float>(played / duration_)), snapping_);
}

std::function<void()> Tween::Finish() {
    done_ = true;
    return std::exchange(onComplete_, nullptr);
}

}  // namespace eng
