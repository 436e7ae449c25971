#pragma once
// ControllerRumble: the desktop's vibrator -- the rumble of the first connected game
// controller that can rumble. SDL's game-controller subsystem starts on the first
// vibration (not before: most runs never vibrate), and the controller found stays open
// while it is connected. With none connected a vibration does nothing. Delete it before the
// Window (which shuts SDL down). Main-thread use only.

#include <cstdint>

#include "engine/platform/Vibrator.h"

struct _SDL_GameController;

namespace eng {

class ControllerRumble final : public Vibrator {
  public:
    ControllerRumble() = default;
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void Vibrate(std::int64_t milliseconds) override;

  private:
    // The open controller, opening the first one that rumbles when there is none.
    _SDL_GameController* Controller();

    bool started_ = false;  // the subsystem was started here
    bool failed_ = false;   // it could not start: never tried again
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace eng
