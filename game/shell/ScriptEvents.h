#pragma once
// The SDL events an automation script feeds to the input, built from screen pixels (origin
// bottom-left) with the input's own mapping, so scripted touches travel the same path as a
// real touch screen: normalised finger positions, mouse positions in window units.

#include <SDL.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace nb {

// The touch device scripted fingers claim to come from.
inline constexpr SDL_TouchID kScriptTouchDevice = 0x4E42;

// A finger event (SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP) of finger at screen
// point; from gives the previous point for the motion's dx, dy.
SDL_Event FingerEvent(const eng::Input& input, Uint32 type, SDL_FingerID finger, eng::Vec2 at,
                      eng::Vec2 from);
// The mouse moved to screen point.
SDL_Event MouseMotionEvent(const eng::Input& input, eng::Vec2 at);
// One mouse-wheel step at screen point: +1 away from the user, -1 towards.
SDL_Event MouseWheelEvent(const eng::Input& input, eng::Vec2 at, int steps);
// The platform back key going down (SDL_KEYDOWN) or up (SDL_KEYUP).
SDL_Event BackKeyEvent(Uint32 type);

}  // namespace nb
