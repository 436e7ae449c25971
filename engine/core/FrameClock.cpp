/*
 * Advances frame count, time and delta once per Tick, either by a fixed step or by the measured
 * and clamped difference between two source readings.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Assert.h"

namespace eng {

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameClock FrameClock::Fixed(double frameTime) {
    FrameClock clock;
    clock.fixed_ = true;
    if (NB_CHECK(frameTime > 0, "FrameClock::Fixed: the frame time must be positive"))
        clock.frameTime_ = frameTime;
    return clock;
}

FrameClock FrameClock::RealTime(double maxDelta, TimeSource source) {
    FrameClock clock;
    clock.fixed_ = false;
    // A negative limit becomes 0, since std::clamp needs its upper bound not below the lower one.
    clock.maxDelta_ = std::max(0.0, maxDelta);
    clock.source_ = source ? std::move(source) : TimeSource(SteadySeconds);
    // Takes a first reading now, so the first delta counts from here and not from the source's own
    // zero.
    clock.lastReading_ = clock.source_();
    return clock;
}

void FrameClock::Tick() {
    ++frames_;
    if (fixed_) {
        // With baseTime_ 1.0, baseFrame_ 60 and a frame time of 0.1, frame 63 gives 1.0 + 3 x 0.1
        // = 1.3.
        time_ = baseTime_ + static_cast<double>(frames_ - baseFrame_) * frameTime_;
        delta_ = frameTime_;
        return;
    }
    const double now = source_();
    delta_ = std::clamp(now - lastReading_, 0.0, maxDelta_);
    // Stores the raw reading, so time cut off by the clamp is dropped and not caught up later.
    lastReading_ = now;
    time_ += delta_;
}

void FrameClock::SetFrameTime(double frameTime) {
    if (!NB_CHECK(frameTime > 0, "FrameClock::SetFrameTime: the frame time must be positive"))
        return;
    // Rebasing here keeps time continuous; without it the new length would apply to past frames
    // too.
    baseTime_ = time_;
    baseFrame_ = frames_;
    frameTime_ = frameTime;
}

}  // namespace eng
