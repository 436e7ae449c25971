// Input's synthetic events: the SDL events a real touch screen, mouse wheel and back key
// send, built from screen pixels with the input's own mapping and queued like them.

#include <SDL.h>

#include <cmath>

#include "engine/platform/Input.h"

namespace eng {
// Builds the touch event for the three finger calls below. Both points are normalised before
// subtracting, so the delta has the same units as the position: a normalised x going from 0.25 to
// 0.75 gives dx 0.5.
void Input::PushFinger(unsigned type, std::int64_t finger, Vec2 at, Vec2 from) {
    const Vec2 n = ToNormalised(at);
    const Vec2 before = ToNormalised(from);
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = kSyntheticTouchDevice;
    e.tfinger.fingerId = finger;
    e.tfinger.x = n.x;
    e.tfinger.y = n.y;
    e.tfinger.dx = n.x - before.x;
    e.tfinger.dy = n.y - before.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    Push(e);
}

// Passing the same point twice makes dx and dy 0.
void Input::PushFingerDown(std::int64_t finger, Vec2 at) {
    PushFinger(SDL_FINGERDOWN, finger, at, at);
}

// The caller supplies the previous point, because nothing here remembers where a finger was.
void Input::PushFingerMove(std::int64_t finger, Vec2 at, Vec2 from) {
    PushFinger(SDL_FINGERMOTION, finger, at, from);
}

void Input::PushFingerUp(std::int64_t finger, Vec2 at) {
    PushFinger(SDL_FINGERUP, finger, at, at);
}

// Queues a motion to the point before the wheel, so a reader that follows the pointer through
// motion events already has it in place when the scroll arrives.
void Input::PushMouseWheel(Vec2 at, int steps) {
    const Vec2 w = ToWindow(at);
    // SDL mouse positions are whole numbers, so the nearest is taken: 10.6 becomes 11, where a
    // plain cast would give 10.
    const auto x = static_cast<Sint32>(std::lround(w.x));
    const auto y = static_cast<Sint32>(std::lround(w.y));

    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.timestamp = SDL_GetTicks();
    motion.motion.which = 0;
    motion.motion.x = x;
    motion.motion.y = y;
    Push(motion);

    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.timestamp = SDL_GetTicks();
    wheel.wheel.which = 0;
    wheel.wheel.x = 0;
    wheel.wheel.y = steps;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    wheel.wheel.preciseX = 0;
    // Repeats the whole step count, so readers of either wheel field see the same amount.
    wheel.wheel.preciseY = static_cast<float>(steps);
    wheel.wheel.mouseX = x;
    wheel.wheel.mouseY = y;
    Push(wheel);
}

// Sends one edge only; a full press takes a call with true and then one with false.
void Input::PushBackKey(bool down) {
    SDL_Event e{};
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    Push(e);
}

void Input::PushKey(char key, bool down) {
    SDL_Event e{};
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    // SDL key codes of printable keys equal their unshifted character, so 'a' is SDLK_a. The
    // scancode is then looked up from that code.
    e.key.keysym.sym = static_cast<SDL_Keycode>(key);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    Push(e);
}

void Input::PushDroppedFile(const std::string& path) {
    SDL_Event e{};
    e.drop.type = SDL_DROPFILE;
    e.drop.timestamp = SDL_GetTicks();
    // The event needs its own copy from SDL's allocator, because whoever handles a drop event
    // releases the name with SDL_free.
    e.drop.file = SDL_strdup(path.c_str());
    e.drop.windowID = 0;
    Push(e);
}

}  // namespace eng
