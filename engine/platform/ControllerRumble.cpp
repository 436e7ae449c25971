/*
 * Finds a game controller that can rumble when a vibration is asked for and keeps it open for the
 * next one. Controller() does the lazy start, the search and the replacement of a detached
 * controller; Vibrate only limits the duration and sends it.
 */
#include "engine/platform/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

ControllerRumble::~ControllerRumble() {
    // The controller is closed while its subsystem is still running.
    if (controller_) SDL_GameControllerClose(controller_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* ControllerRumble::Controller() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    if (failed_) return nullptr;
    if (!started_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning(std::string("vibrate: no game controllers (") + SDL_GetError() + ")");
            failed_ = true;
            return nullptr;
        }
        started_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (!candidate) continue;
        if (SDL_GameControllerHasRumble(candidate)) return controller_ = candidate;
        SDL_GameControllerClose(candidate);
    }
    // Finding none is not remembered, unlike a failed start, so a controller plugged in later is
    // found by the next vibration.
    return nullptr;
}

void ControllerRumble::Vibrate(std::int64_t milliseconds) {
    SDL_GameController* controller = Controller();
    if (!controller || milliseconds <= 0) return;
    // Clamped because a plain cast would wrap: 5000000000 ms would become 705032704 instead of
    // 4294967295.
    const auto duration = static_cast<Uint32>(
        std::min<std::int64_t>(milliseconds, std::numeric_limits<Uint32>::max()));
    SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, duration);
}

}  // namespace eng
