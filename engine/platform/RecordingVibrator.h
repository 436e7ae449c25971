#pragma once
// RecordingVibrator: the vibrator of tests; it keeps the length of every vibration asked for.

#include <cstdint>
#include <vector>

#include "engine/platform/Vibrator.h"

namespace eng {

class RecordingVibrator final : public Vibrator {
  public:
    void Vibrate(std::int64_t milliseconds) override { calls_.push_back(milliseconds); }
    const std::vector<std::int64_t>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    std::vector<std::int64_t> calls_;
};

}  // namespace eng
