#pragma once
// Vibrator: the platform's short vibration of the device (or of what the player holds).
//
// Implementations: ControllerRumble (the desktop: the rumble of a connected game
// controller), RecordingVibrator (the test double), and for Android the vibrator system
// service (android/AndroidVibrator.cpp, built only there). Main-thread use only.

#include <cstdint>

namespace eng {

class Vibrator {
  public:
    virtual ~Vibrator() = default;
    // One vibration of this many milliseconds (nothing where there is nothing to vibrate).
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace eng
