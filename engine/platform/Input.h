#pragma once
// Input: the touches, the mouse and the back key as they stand in the current frame.
//
// Platform events (SDL events from the window, or the synthetic ones an automation script
// makes with the Push* methods below, which build the same SDL events) are queued with Push
// and turned into the frame's state by Update, which the app calls once per frame in the
// engine's input phase. Everything else reads the state of that frame.
//
// Coordinates: screen pixels with the origin at the BOTTOM-LEFT corner, y growing upward
// (the engine's convention). SDL gives touches normalised to the window (0..1, origin
// top-left) and the mouse in window points; both are mapped onto the screen's pixel size
// (SetScreenSize), so a HiDPI window still reads in drawable pixels.
//
// Touches. A finger that goes down is a touch in phase Began for that frame; in later frames
// it is Moved when it moved in the frame and Stationary when not; Ended in the frame it
// lifts (and Cancelled when the window loses focus or the app goes to the background),
// after which it is gone. Each touch has a small finger id (the lowest id not in use when
// it went down) that stays the same while it lasts, its position, and its movement in this
// frame. Touches are listed in the order they went down.
//
// Mouse. Buttons pressed / held / released this frame, position, and the wheel's scroll in
// this frame (y > 0: away from the user). SDL's mouse events made up from touches are
// ignored, and so are SDL's touch events made up from the mouse: in a window without a
// touch screen the mouse drives the mouse path only. Instead, when SimulateMouseWithTouches
// is on (the default), the first finger down also drives the left button and the position,
// so code written for the mouse works on a touch screen and under scripted touches.
//
// One frame per step: when a queued event would undo something that already happened in
// this frame (a finger lifting in the frame it went down, a button released in the frame it
// was pressed, or pressed again in the frame it was released), Update stops there and keeps
// the rest of the queue, in order, for the next frame. A tap therefore always shows a Began
// frame and then an Ended frame, however fast it was.
//
// Back key: Escape or the platform back key (SDLK_AC_BACK): held, and pressed / released in
// this frame.
//
// Dropped files: a file dragged onto the window and let go there (SDL_DROPFILE) is listed
// by DroppedFiles in the next frame, in the order they were dropped, and only in that frame.
//
// Character keys: KeyPressed(c) tells whether the key that types c went down in this frame
// (key repeats count, so a held key keeps answering); the keypad's +, - and digits count as
// their characters. Keys are named by the character their key types without modifiers, so
// '=' is the key that carries + on most layouts.
//
// Trackpads: fingers on an indirect touch device (a trackpad, which also moves the mouse)
// are touches with fromTrackpad set; they neither drive the simulated mouse nor take the
// mouse out of use, so the mouse path keeps the pointer and may read them as a pinch.
//
// Main-thread use only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen in the current frame.
struct Touch {
    int fingerId = 0;                      // small id, stable while the finger is down
    Vec2 position;                         // screen pixels, origin bottom-left
    Vec2 deltaPosition;                    // movement in this frame (0 in its Began frame)
    TouchPhase phase = TouchPhase::Began;  // what happened to it in this frame
    bool fromTrackpad = false;             // the finger is on a trackpad, not the screen
};

// Mouse buttons by number, as the game asks for them.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
  public:
    static constexpr int kMouseButtonCount = 3;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- feeding ---
    // The screen's size in pixels and the window's size in SDL's window units (points; equal
    // to the pixels unless the display scales), used to map event coordinates. Both at
    // least 1.
    void SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    void SetScreenSize(int width, int height) { SetScreenSize(width, height, width, height); }
    int ScreenWidth() const { return pixelWidth_; }
    int ScreenHeight() const { return pixelHeight_; }
    // Queues an event for the next Update; events of other kinds are ignored.
    void Push(const SDL_Event& event);
    // Starts a new frame: ended and cancelled touches go, the rest turn Stationary, the
    // per-frame flags clear, then the queued events are applied (see "One frame per step").
    void Update();
    // Events still queued (kept back for later frames).
    std::size_t PendingEvents() const;

    // --- synthetic events ---
    // Queued like the platform's own and read the same way, so they take the real path: a
    // finger travels normalised to the window from a touch device of its own, the wheel in
    // window units. Positions are screen pixels (origin bottom-left); finger is the caller's
    // id of the finger, kept while it is down.
    void PushFingerDown(std::int64_t finger, Vec2 at);
    // The finger moved from `from` to `at`.
    void PushFingerMove(std::int64_t finger, Vec2 at, Vec2 from);
    void PushFingerUp(std::int64_t finger, Vec2 at);
    // The mouse moves to `at`, then the wheel turns by steps (> 0: away from the user).
    void PushMouseWheel(Vec2 at, int steps);
    // The platform back key goes down (true) or up (false).
    void PushBackKey(bool down);
    // The key that types `key` goes down (true) or up (false).
    void PushKey(char key, bool down);
    // The file at path is dropped onto the window.
    void PushDroppedFile(const std::string& path);

    // --- touches ---
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;  // 0 <= index < TouchCount()
    const std::vector<Touch>& Touches() const { return touches_; }

    // --- mouse ---
    bool MouseButtonHeld(MouseButton button) const;      // down in this frame
    bool MouseButtonPressed(MouseButton button) const;   // went down in this frame
    bool MouseButtonReleased(MouseButton button) const;  // went up in this frame
    Vec2 MousePosition() const { return mousePosition_; }
    Vec2 MouseScrollDelta() const { return scroll_; }  // wheel steps in this frame
    // The mouse is the pointer in use: true at start on a desktop, true again whenever the
    // real mouse moves, clicks or scrolls, false once a finger touches the screen. Code with
    // a mouse path and a touch path picks the mouse path while this holds.
    bool MouseInUse() const { return mouseInUse_; }
    void SetMouseInUse(bool inUse) { mouseInUse_ = inUse; }
    bool SimulateMouseWithTouches() const { return simulateMouse_; }
    void SetSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }

    // --- back key ---
    bool BackKeyHeld() const { return backHeld_; }
    bool BackKeyPressed() const { return backPressed_; }
    bool BackKeyReleased() const { return backReleased_; }

    // --- character keys ---
    bool KeyPressed(char key) const;

    // --- dropped files ---
    // The paths of the files dropped onto the window in this frame.
    const std::vector<std::string>& DroppedFiles() const { return dropped_; }

    // Frames that Update has run.
    std::uint64_t FrameCount() const { return frames_; }

    // --- coordinate helpers ---
    // Screen pixel (origin bottom-left) of an SDL finger position (0..1, origin top-left).
    Vec2 FromNormalised(float x, float y) const;
    // The SDL finger position (0..1, origin top-left) of a screen pixel (origin bottom-left).
    Vec2 ToNormalised(Vec2 screen) const;
    // Screen pixel (origin bottom-left) of an SDL mouse position in window units.
    Vec2 FromWindow(float x, float y) const;
    // The SDL mouse position in window units of a screen pixel (origin bottom-left).
    Vec2 ToWindow(Vec2 screen) const;

  private:
    // SDL's identity of a finger: the touch device and the finger on it.
    struct Finger {
        std::int64_t touchId = 0;
        std::int64_t sdlFingerId = 0;
    };
    // The touch device synthetic fingers claim to come from.
    static constexpr std::int64_t kSyntheticTouchDevice = 0x4E42;
    // Queues a finger event of that SDL type (SyntheticInput.cpp).
    void PushFinger(unsigned type, std::int64_t finger, Vec2 at, Vec2 from);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const SDL_Event& event);
    bool ApplyFinger(const SDL_Event& event);
    bool ApplyMouseButton(int button, bool down);
    std::optional<std::size_t> FindTouch(std::int64_t touchId, std::int64_t fingerId) const;
    int FreeFingerId() const;
    void CancelTouches();

    std::vector<SDL_Event> queue_;  // in arrival order
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;     // SDL's ids of touches_, same order
    std::optional<int> mouseFinger_;  // finger id that drives the simulated mouse
    bool held_[kMouseButtonCount] = {};
    bool pressed_[kMouseButtonCount] = {};
    bool released_[kMouseButtonCount] = {};
    Vec2 mousePosition_;
    Vec2 scroll_;
    bool backHeld_ = false;
    bool backPressed_ = false;
    bool backReleased_ = false;
    std::vector<char> keysPressed_;          // character keys that went down in this frame
    std::vector<std::string> droppedQueue_;  // dropped since the last Update
    std::vector<std::string> dropped_;       // dropped files of this frame
    bool mouseInUse_ = true;
    bool simulateMouse_ = true;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    std::uint64_t frames_ = 0;
};

}  // namespace eng
