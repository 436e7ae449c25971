#pragma once
// The engine's clock: delta time, time since start and frame count, advanced once at the
// start of every frame.
//
// Two modes:
//   Fixed     every frame lasts the same time (headless runs and tests; 1/60 s by default).
//             Time is frame count x frame time, so it does not drift by summing.
//   RealTime  frames last what the steady clock says, each delta clamped to a maximum so a
//             stall (a breakpoint, a slow file write) does not fling animations forward.
//
// Before the first frame, frame count, time and delta time are all 0.

#include <cstdint>
#include <functional>

namespace eng {

class FrameClock {
  public:
    // Seconds of a monotonic clock; the real-time mode reads the steady clock by default.
    using TimeSource = std::function<double()>;

    static constexpr double kDefaultFrameTime = 1.0 / 60.0;
    static constexpr double kDefaultMaxDelta = 0.1;

    // A clock whose frames all last frameTime seconds (must be > 0).
    static FrameClock Fixed(double frameTime = kDefaultFrameTime);
    // A clock that measures real time; deltas are clamped to 0..maxDelta.
    static FrameClock RealTime(double maxDelta = kDefaultMaxDelta, TimeSource source = {});

    // Starts a new frame: frame count + 1, new delta time, time advanced by it.
    void Tick();

    float DeltaTime() const { return static_cast<float>(delta_); }  // seconds of this frame
    double DeltaTimeExact() const { return delta_; }
    double Time() const { return time_; }                 // seconds since start, this frame
    std::uint64_t FrameCount() const { return frames_; }  // frames started so far
    bool IsFixed() const { return fixed_; }
    double FrameTime() const { return frameTime_; }  // the fixed mode's frame length
    // Kept beside the real-time constructor's clamp: reads it back.
    double MaxDelta() const { return maxDelta_; }  // the real-time mode's clamp

    // Changes the fixed mode's frame length from the next frame on (must be > 0).
    void SetFrameTime(double frameTime);

  private:
    FrameClock() = default;

    bool fixed_ = true;
    double frameTime_ = kDefaultFrameTime;
    double maxDelta_ = kDefaultMaxDelta;
    TimeSource source_;
    double lastReading_ = 0;  // real time: the source at the previous tick
    double baseTime_ = 0;     // fixed: time when the frame length last changed
    std::uint64_t baseFrame_ = 0;
    std::uint64_t frames_ = 0;
    double time_ = 0;
    double delta_ = 0;
};

}  // namespace eng
