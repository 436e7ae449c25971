/*
 * Builds SDL events for fingers, mouse and back key and returns them without queueing them. A
 * screen point is first mapped by the input, to normalised values for fingers and to window units
 * for the mouse. Each event is zeroed first, so fields not set here read as 0.
 */
#include "game/shell/ScriptEvents.h"

#include <cmath>

namespace nb {

SDL_Event FingerEvent(const eng::Input& input, Uint32 type, SDL_FingerID finger, eng::Vec2 at,
                      eng::Vec2 from) {
    const eng::Vec2 n = input.ToNormalised(at);
    const eng::Vec2 before = input.ToNormalised(from);
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = kScriptTouchDevice;
    e.tfinger.fingerId = finger;
    e.tfinger.x = n.x;
    e.tfinger.y = n.y;
    // The motion is the difference of two normalised points, so it has the same scale as x and y.
    e.tfinger.dx = n.x - before.x;
    e.tfinger.dy = n.y - before.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return e;
}

SDL_Event MouseMotionEvent(const eng::Input& input, eng::Vec2 at) {
    const eng::Vec2 w = input.ToWindow(at);
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.which = 0;
    // The fields are integers: rounding puts 99.6 at 100, where a bare cast would give 99.
    e.motion.x = static_cast<Sint32>(std::lround(w.x));
    e.motion.y = static_cast<Sint32>(std::lround(w.y));
    return e;
}

SDL_Event MouseWheelEvent(const eng::Input& input, eng::Vec2 at, int steps) {
    const eng::Vec2 w = input.ToWindow(at);
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.timestamp = SDL_GetTicks();
    e.wheel.which = 0;
    e.wheel.x = 0;
    e.wheel.y = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.preciseX = 0;
    // The whole and the float field are both set, so code reading either one sees the same step
    // count.
    e.wheel.preciseY = static_cast<float>(steps);
    e.wheel.mouseX = static_cast<Sint32>(std::lround(w.x));
    e.wheel.mouseY = static_cast<Sint32>(std::lround(w.y));
    return e;
}

SDL_Event BackKeyEvent(Uint32 type) {
    SDL_Event e{};
    e.key.type = type;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    return e;
}

}  // namespace nb
