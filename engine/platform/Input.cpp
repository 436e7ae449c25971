/*
 * Turns SDL events into input state that stays constant for a frame. Push collects events, and
 * Update clears the one-frame state and then applies the queue in order. An event that would hide
 * a change already made in this frame is refused by Apply, and it waits with everything behind it
 * for the next Update, so a quick tap is seen as a press in one frame and a release in a later
 * one. Touches and the mouse share this state: one finger can drive the left button, while events
 * SDL synthesises from one for the other are dropped. Positions are kept in pixels with y pointing
 * up.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Assert.h"

namespace eng {
namespace {

// Our button number of an SDL button, or none for buttons we do not track.
std::optional<int> ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_RIGHT:
            return static_cast<int>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE:
            return static_cast<int>(MouseButton::Middle);
        default:
            return std::nullopt;
    }
}

bool IsBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

// The character a key types without modifiers, for the keys KeyPressed answers; 0 else.
char KeyCharacter(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_PLUS:
            return '+';
        case SDLK_KP_MINUS:
            return '-';
        case SDLK_KP_0:
            return '0';
        default:
            break;
    }
    // SDL numbers keypad 1 to 9 consecutively with 0 after 9, which is why 0 has its own case
    // above. SDLK_KP_4 gives '1' + 3, that is '4'.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<char>('1' + (key - SDLK_KP_1));
    // SDL's keycodes for printable keys are their ASCII codes, with letters in lower case. Space,
    // Escape and Delete fall outside the range and give 0.
    if (key > ' ' && key < 127) return static_cast<char>(key);
    return 0;
}

// A trackpad: SDL reports its fingers relative to the pad, not to the window. Only devices
// SDL knows are asked about (asking about another one makes SDL search its devices again).
bool IsTrackpad(SDL_TouchID touchId, SDL_TouchID syntheticDevice) {
    if (touchId == syntheticDevice || SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    bool known = false;
    for (int i = 0, n = SDL_GetNumTouchDevices(); i < n && !known; ++i)
        known = SDL_GetTouchDevice(i) == touchId;
    if (!known) return false;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(touchId);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

void Input::SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    // At least 1 each, because the conversions below divide by these sizes and a minimised window
    // may report 0.
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
}

void Input::Push(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_APP_WILLENTERBACKGROUND:
            queue_.push_back(event);
            break;
        case SDL_WINDOWEVENT:
            // Focus loss is the one window event queued, so Apply can treat any window event as a
            // reason to cancel touches.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.push_back(event);
            break;
        case SDL_DROPFILE:
            // The event owns its path: copy it and give SDL's memory back at once.
            if (event.drop.file) {
                droppedQueue_.emplace_back(event.drop.file);
                SDL_free(event.drop.file);
            }
            break;
        default:
            break;
    }
}

void Input::Update() {
    ++frames_;
    // What ended last frame is gone; what is left starts the frame standing still.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (IsOver(touches_[i].phase)) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    std::fill(std::begin(released_), std::end(released_), false);
    scroll_ = {};
    backPressed_ = false;
    backReleased_ = false;
    keysPressed_.clear();
    // Dropped files bypass the event queue, so a postponed event does not delay them. The clear is
    // needed because a moved-from container has no guaranteed content.
    dropped_ = std::move(droppedQueue_);
    droppedQueue_.clear();

    // Stops at the first refused event. A down, up, down, up of one button queued together takes
    // four updates, one change in each, and the order is kept.
    std::size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

std::size_t Input::PendingEvents() const {
    return queue_.size();
}

const Touch& Input::GetTouch(int index) const {
    if (!NB_CHECK(index >= 0 && index < TouchCount(),
                  "Input::GetTouch: index out of range; ask TouchCount() first")) {
        // A static default, so that the returned reference stays valid after a bad index.
        static const Touch none{};
        return none;
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::KeyPressed(char key) const {
    return std::find(keysPressed_.begin(), keysPressed_.end(), key) != keysPressed_.end();
}

bool Input::MouseButtonHeld(MouseButton button) const {
    return held_[static_cast<int>(button)];
}
bool Input::MouseButtonPressed(MouseButton button) const {
    return pressed_[static_cast<int>(button)];
}
bool Input::MouseButtonReleased(MouseButton button) const {
    return released_[static_cast<int>(button)];
}

// SDL's y runs down from the top and ours up from the bottom: on a 1000 x 800 screen, (0.5, 0.25)
// becomes (500, 600).
Vec2 Input::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

Vec2 Input::ToNormalised(Vec2 screen) const {
    return {screen.x / static_cast<float>(pixelWidth_),
            1.0f - screen.y / static_cast<float>(pixelHeight_)};
}

// Window units and pixels differ on high-density displays. With a window of 800 x 600 and 1600 x
// 1200 pixels, (100, 50) becomes (200, 1100); ToWindow turns that back into (100, 50).
Vec2 Input::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

Vec2 Input::ToWindow(Vec2 screen) const {
    const float sx = static_cast<float>(windowWidth_) / static_cast<float>(pixelWidth_);
    const float sy = static_cast<float>(windowHeight_) / static_cast<float>(pixelHeight_);
    return {screen.x * sx, (static_cast<float>(pixelHeight_) - screen.y) * sy};
}

// Returns false to have the event offered again in the next update. A refusal must come before any
// state is changed, or the retry would apply part of the event twice. Ignored events return true,
// since false would block the queue.
bool Input::Apply(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touches that SDL makes up from the mouse: the mouse path has them already.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            return ApplyFinger(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes up from touches: the touch drives the mouse itself.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const auto button = ButtonIndex(event.button.button);
            if (!button) return true;
            // The position is set only once the button change is accepted, so a postponed click
            // does not move the mouse early.
            if (!ApplyMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN)) return false;
            mouseInUse_ = true;
            mousePosition_ =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            mouseInUse_ = true;
            mousePosition_ =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            mouseInUse_ = true;
            // A flipped wheel reports both axes negated; the sign undoes that. Several wheel
            // events in one frame add up.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scroll_ += Vec2{event.wheel.preciseX, event.wheel.preciseY} * sign;
            return true;
        }
        case SDL_KEYDOWN:
            // Characters are recorded for key repeats too, unlike the back key below. Escape has
            // no character and so reaches the back key test.
            if (const char c = KeyCharacter(event.key.keysym.sym)) {
                keysPressed_.push_back(c);
                return true;
            }
            if (!IsBackKey(event.key.keysym.sym) || event.key.repeat) return true;
            // The back key follows the rule of ApplyMouseButton: a press waits when a release was
            // already reported in this frame, and a release waits after a press.
            if (backReleased_) return false;
            if (!backHeld_) backPressed_ = true;
            backHeld_ = true;
            return true;
        case SDL_KEYUP:
            if (!IsBackKey(event.key.keysym.sym)) return true;
            if (backPressed_) return false;
            if (backHeld_) backReleased_ = true;
            backHeld_ = false;
            return true;
        case SDL_WINDOWEVENT:
        case SDL_APP_WILLENTERBACKGROUND:
            // The lifts of these fingers may never be delivered once the window loses focus or the
            // app leaves the foreground, so the touches are ended here.
            CancelTouches();
            return true;
        default:
            return true;
    }
}

// Moves one finger through Began, Moved or Stationary, and Ended. A new touch shows Began for a
// whole frame before it can end, and its entry stays for the frame in which it ended, until Update
// erases it.
bool Input::ApplyFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    const Vec2 position = FromNormalised(f.x, f.y);
    const auto found = FindTouch(f.touchId, f.fingerId);

    if (event.type == SDL_FINGERDOWN) {
        if (found) {
            Touch& t = touches_[*found];
            if (IsOver(t.phase)) return false;  // down again after lifting: next frame
            t.position = position;              // a repeated down: SDL lost an up
            return true;
        }
        const bool trackpad = IsTrackpad(f.touchId, kSyntheticTouchDevice);
        // Only one finger at a time drives the mouse, and none starts to while the left button is
        // already held, so the two sources do not both press it.
        const bool drivesMouse = !trackpad && simulateMouse_ && !mouseFinger_ &&
                                 !held_[static_cast<int>(MouseButton::Left)];
        // Asked before the touch is added: if the button was released in this frame the whole
        // finger down waits, and the retry must not find a touch already there.
        if (drivesMouse && !ApplyMouseButton(static_cast<int>(MouseButton::Left), true))
            return false;
        if (!trackpad) mouseInUse_ = false;
        Touch t;
        t.fromTrackpad = trackpad;
        t.fingerId = FreeFingerId();
        t.position = position;
        t.phase = TouchPhase::Began;
        // The two lists grow together, which keeps the index returned by FindTouch valid for both.
        touches_.push_back(t);
        fingers_.push_back({f.touchId, f.fingerId});
        if (drivesMouse) {
            mouseFinger_ = t.fingerId;
            mousePosition_ = position;
        }
        return true;
    }

    if (!found) return true;  // a finger we never saw go down
    Touch& t = touches_[*found];
    // A motion after a cancel is refused instead; by the next update the entry is gone and the
    // motion is dropped as an unknown finger.
    if (IsOver(t.phase)) return event.type == SDL_FINGERUP;  // a second up: drop it

    // Leaves Began visible for this frame; the lift is applied in the next one.
    if (event.type == SDL_FINGERUP && t.phase == TouchPhase::Began) return false;
    const Vec2 moved = position - t.position;
    t.position = position;
    // Motions within a frame add up: steps of 3 and 4 pixels give a delta of 7. In the frame where
    // the touch began, only the position follows.
    if (t.phase != TouchPhase::Began) t.deltaPosition += moved;
    if (event.type == SDL_FINGERUP) {
        t.phase = TouchPhase::Ended;
    } else if (t.phase != TouchPhase::Began && (moved.x != 0 || moved.y != 0)) {
        t.phase = TouchPhase::Moved;
    }

    // False when no finger drives the mouse, as an empty optional equals no id.
    if (mouseFinger_ == t.fingerId) {
        mousePosition_ = position;
        if (event.type == SDL_FINGERUP) {
            ApplyMouseButton(static_cast<int>(MouseButton::Left), false);
            mouseFinger_.reset();
        }
    }
    return true;
}

// Allows a button one kind of change per frame. Pressed and released are set only when the held
// state really changes, so a repeated down or a stray up is accepted without effect.
bool Input::ApplyMouseButton(int button, bool down) {
    if (down) {
        if (released_[button]) return false;
        if (!held_[button]) pressed_[button] = true;
        held_[button] = true;
    } else {
        if (pressed_[button]) return false;
        if (held_[button]) released_[button] = true;
        held_[button] = false;
    }
    return true;
}

// Both ids are compared because a finger id is only meaningful together with its device.
std::optional<std::size_t> Input::FindTouch(std::int64_t touchId, std::int64_t fingerId) const {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].touchId == touchId && fingers_[i].sdlFingerId == fingerId) return i;
    return std::nullopt;
}

// The lowest id not in use: with 0 and 2 taken it is 1. Touches that ended in this frame still
// count, so their ids are not reused until Update has removed them.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(touches_.begin(), touches_.end(),
                                      [id](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

void Input::CancelTouches() {
    for (Touch& t : touches_) {
        // A touch that already ended keeps its Ended phase and is not reported as cancelled.
        if (IsOver(t.phase)) continue;
        t.phase = TouchPhase::Cancelled;
        if (mouseFinger_ == t.fingerId) {
            // Written directly because ApplyMouseButton would refuse the release if the press came
            // in this frame, and a cancel is not postponed. Both pressed_ and released_ can
            // therefore be set in such a frame.
            held_[static_cast<int>(MouseButton::Left)] = false;
            released_[static_cast<int>(MouseButton::Left)] = true;
            mouseFinger_.reset();
        }
    }
}

}  // namespace eng
