#pragma once
// Runs an automation script against the running game, one frame at a time.
//
// The main loop calls BeforeFrame before every engine step and AfterDraw after the step has
// drawn the frame (before it is presented). Commands run in order; those that need frames
// (waits, touches, the back key, screenshots) take them, the others run at once, so several
// commands may run before one frame. Scripted input goes to the Input as its synthetic
// events, queued exactly like the window's events; the input phase of the next step applies
// them.
//
// Timing of the input commands (frame k is the first step after the command began):
//   tap        finger down in frame k, up in k + 1; the next command starts before k + 2
//   drag       down at the start in k, moves in k + 1 .. k + FRAMES (the last one reaching
//              the end), up at the end in k + FRAMES + 1
//   pinch      the same with two fingers, FROM apart in k, TO apart in k + FRAMES
//   wheel      the mouse moves to the point and the wheel turns one step per frame
//   key back   down in frame k (held for that frame), up in k + 1
//
// wait-scene is satisfied once the screen is active and a whole frame has run on it (it has
// been laid out and drawn), so that the next command's taps find its objects in place.
//
// A failing command stops the run: State() becomes Failed and Failure() is the one line to
// print, "<file>:<line>: <command>: <reason>". A script that ends, or `quit`, is Passed.
// Main-thread use only.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/core/Signal.h"
#include "game/shell/Script.h"
#include "game/shell/ScriptCommands.h"

namespace eng {
class Engine;
class Input;
class MemoryLog;
}  // namespace eng

namespace nb {

// What the runner needs from the program around it.
struct ScriptHost {
    eng::Engine* engine = nullptr;             // clock and the open screen
    eng::Input* input = nullptr;               // where scripted events go
    const eng::MemoryLog* log = nullptr;       // every log line so far
    const ScriptCommands* commands = nullptr;  // the game's extra commands (may be null)
    // The centre of the active object at path (from the screen root), screen pixels with
    // the origin bottom-left, in tapAt; or the reason there is none.
    std::function<eng::Result<eng::Vec2>(const std::string& path)> locate;
    // Writes the frame just drawn to file as PNG; an error gives the reason.
    std::function<eng::Status(const std::string& file)> screenshot;
};

class ScriptRunner {
  public:
    enum class State { Running, Passed, Failed };

    // Default seconds of wait-scene.
    static constexpr double kDefaultSceneWait = 10;
    // Seconds of game time wait-log waits for its line.
    static constexpr double kDefaultLogWait = 10;
    // Finger ids of scripted touches.
    static constexpr std::int64_t kFirstFinger = 1;
    static constexpr std::int64_t kSecondFinger = 2;

    // Runs a parsed script (ParseScript's or LoadScript's value).
    ScriptRunner(Script script, ScriptHost host);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void BeforeFrame();
    void AfterDraw();

    State state() const { return state_; }
    bool Done() const { return state_ != State::Running; }
    int ExitStatus() const { return state_ == State::Failed ? 1 : 0; }
    const std::string& Failure() const { return failure_; }
    // The line of the command running now (0 when none).
    int CurrentLine() const;

  private:
    enum class Progress { Yield, Done, Fail };

    Progress Advance(const ScriptCommand& c);
    Progress Fail(const ScriptCommand& c, const std::string& reason);
    Progress Tap(const ScriptCommand& c, eng::Vec2 at);
    Progress Drag(const ScriptCommand& c);
    Progress Pinch(const ScriptCommand& c);
    Progress Wheel(const ScriptCommand& c);
    Progress RunExtra(const ScriptCommand& c, const std::string& handlerName);
    // Screen point (origin bottom-left) of script pixels (origin top-left).
    eng::Vec2 FromScript(double x, double y) const;
    // "(x, y)" in script pixels, for messages.
    std::string ScriptPoint(eng::Vec2 screen) const;
    bool OnScreen(eng::Vec2 screen) const;
    double Now() const;

    Script script_;
    ScriptHost host_;
    State state_ = State::Running;
    std::string failure_;
    std::size_t index_ = 0;  // the command running
    int step_ = 0;           // frames the command has taken so far
    double startTime_ = 0;   // game time when the command began
    eng::Vec2 tapPoint_;     // where a tap of the running command goes
    std::optional<std::string> pendingScreenshot_;
    // The frame in which the open screen activated (0: before the first frame).
    std::uint64_t screenFrame_ = 0;
    eng::Connection screenChanged_;
};

}  // namespace nb
