#pragma once
// FinishVibration: the short vibration the colouring screen gives when a colour is finished.
//
// Vibrate goes to the platform's vibrator service of the running engine (a game controller's
// rumble on the desktop, the vibrator system service on Android, a recording in tests) and
// writes one log line, "vibrate: <milliseconds> ms", whether or not anything can vibrate.
// Whether to vibrate at all (the "Vibration" preference) is the caller's decision.

#include <cstdint>

namespace nb {

class FinishVibration {
  public:
    FinishVibration() = delete;

    static void Vibrate(std::int64_t milliseconds);
};

}  // namespace nb
