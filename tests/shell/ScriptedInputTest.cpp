// Scripted input through the real input path: SDL events built by the runner, applied by
// Input in the engine's input phase.

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/shell/ScriptEvents.h"
#include "game/shell/ScriptRunner.h"

namespace nb {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// Positions travel normalised to 0..1 and back, as SDL's finger events carry them.
void ExpectNear(Vec2 actual, Vec2 expected) {
    // The tolerance absorbs float rounding: a pixel position sent as a fraction of the screen,
    // such as 20 of 200, need not come back as exactly the same number.
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// A headless engine whose input phase applies the input, and a runner over a script.
class ScriptedInput : public ::testing::Test {
  protected:
    // The literals in the tests rest on this size: script y 20 is expected at 200 - 20 = 180, and
    // one failure message spells out "100x200".
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;

    ScriptedInput() { input.SetScreenSize(kWidth, kHeight); }

    // Parses the text and builds a runner wired to this fixture's objects. ASSERT_TRUE returns
    // from this function only, so Run may be called only after a Start whose script parsed.
    void Start(const std::string& text) {
        Script script = ParseScript(text, "s.nbs", commands.Names());
        ASSERT_TRUE(script.ok()) << script.error;
        ScriptHost host;
        host.engine = &engine;
        host.input = &input;
        host.log = &log;
        host.commands = &commands;
        // Takes the place of a lookup in a real scene: one path is known, and any other gives the
        // error text that FailuresNameFileLineAndCommand expects after the command's name. tapAt
        // counts y from the bottom, unlike the script's own coordinates, so 150 is not flipped.
        host.locate = [](const std::string& path) {
            CommandOutcome o;
            if (path == "Panel/Ok")
                o.tapAt = Vec2{30, 150};
            else
                o.error = "no active object at '" + path + "'";
            return o;
        };
        // Records the name instead of writing a file. The empty string reports success, so the
        // script goes on to its next command.
        host.screenshot = [this](const std::string& file) {
            shots.push_back(file);
            return std::string();
        };
        // Replaces any earlier runner, so one test can start several scripts. The engine, the
        // input and the recorded vectors carry over, which is why the wheel test clears scrolls
        // between its runs.
        runner.emplace(std::move(script), std::move(host));
    }

    // Runs frames until the script is over; returns the touches seen in every frame.
    std::vector<std::vector<eng::Touch>> Run(int maxFrames = 1000) {
        std::vector<std::vector<eng::Touch>> frames;
        // The cap ends a script that would otherwise run on; a test can pass a small one to look
        // at the start of a long script.
        for (int i = 0; i < maxFrames; ++i) {
            // Has to come before Step: the events it pushes are then applied by the input hook in
            // the same frame, so a tap's Began shows in frames[0].
            runner->BeforeFrame();
            // Checked after BeforeFrame, so the call that finds the script finished adds no frame
            // to the counts the tests compare.
            if (runner->Done()) break;
            engine.Step();
            runner->AfterDraw();
            // The four vectors grow together, so one index means the same frame in each, as long
            // as none is cleared alone between runs.
            frames.push_back(input.Touches());
            mouseHeld.push_back(input.MouseButtonHeld(eng::MouseButton::Left));
            backHeld.push_back(input.BackKeyHeld());
            scrolls.push_back(input.MouseScrollDelta().y);
        }
        return frames;
    }

    // Members are destroyed in reverse order, so the log, engine, input and commands declared here
    // outlive the hook and the runner that point to them.
    eng::MemoryLog log;
    eng::Engine engine;
    eng::Input input;
    ScriptCommands commands;
    // The engine calls this in its input phase, so Step itself applies the queued events and Run
    // never calls Update.
    eng::Connection inputHook =
        engine.AddFrameHook(eng::FramePhase::Input, [this] { input.Update(); });
    // Empty until Start, because a runner needs a parsed script.
    std::optional<ScriptRunner> runner;
    std::vector<std::string> shots;
    std::vector<bool> mouseHeld;
    std::vector<bool> backHeld;
    std::vector<float> scrolls;  // the wheel's steps in each frame
};

TEST_F(ScriptedInput, TapIsBeganThenEndedAtTheBottomLeftPosition) {
    Start("tap 10 20\nwait-frames 1");
    const auto frames = Run();
    // Two frames for the tap, finger down and finger up, and one for wait-frames.
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(frames[0].size(), 1u);
    EXPECT_EQ(frames[0][0].phase, TouchPhase::Began);
    ExpectNear(frames[0][0].position, {10, 180});
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].phase, TouchPhase::Ended);
    ExpectNear(frames[1][0].position, {10, 180});
    EXPECT_TRUE(frames[2].empty());
    // The first finger drives the left mouse button too.
    EXPECT_EQ(mouseHeld, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed);
}

TEST_F(ScriptedInput, DragMovesInStepsThenEnds) {
    // From script y 20 to 60 in 2 steps is 20 pixels a step, downwards, so y measured from the
    // bottom goes 180, 160, 140. With the down and up frames that makes 4, and the finger lifts
    // where it last stood, with no movement.
    Start("drag 10 20 10 60 2");
    const auto frames = Run();
    ASSERT_EQ(frames.size(), 4u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                 TouchPhase::Ended};
    const Vec2 positions[] = {{10, 180}, {10, 160}, {10, 140}, {10, 140}};
    const Vec2 deltas[] = {{0, 0}, {0, -20}, {0, -20}, {0, 0}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].size(), 1u) << i;
        EXPECT_EQ(frames[i][0].phase, phases[i]) << i;
        ExpectNear(frames[i][0].position, positions[i]);
        ExpectNear(frames[i][0].deltaPosition, deltas[i]);
    }
}

TEST_F(ScriptedInput, PinchMovesTwoFingersApart) {
    // The gap grows from 20 to 60 in 4 steps of 10, so frame 0 is the touch down, frame 4 the last
    // move and frame 5 the release.
    Start("pinch 50 100 20 60 4");
    const auto frames = Run();
    ASSERT_EQ(frames.size(), 6u);
    ASSERT_EQ(frames[0].size(), 2u);
    EXPECT_NEAR(frames[0][1].position.x - frames[0][0].position.x, 20, 1e-3);
    ASSERT_EQ(frames[4].size(), 2u);
    EXPECT_NEAR(frames[4][1].position.x - frames[4][0].position.x, 60, 1e-3);
    EXPECT_EQ(frames[4][0].phase, TouchPhase::Moved);
    // Centred on (50, 100) top-left, which is (50, 100) bottom-left on a 200-pixel screen.
    EXPECT_NEAR((frames[4][0].position.x + frames[4][1].position.x) / 2, 50, 1e-3);
    EXPECT_NEAR(frames[4][0].position.y, 100, 1e-3);
    EXPECT_EQ(frames[5][0].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[5][1].phase, TouchPhase::Ended);
    EXPECT_NE(frames[5][0].fingerId, frames[5][1].fingerId);
}

TEST_F(ScriptedInput, BackKeyIsHeldForOneFrame) {
    Start("key back\nwait-frames 1");
    Run();
    // The key is down in the first frame and released in the second; the third is the wait.
    EXPECT_EQ(backHeld, (std::vector<bool>{true, false, false}));
}

TEST_F(ScriptedInput, WheelScrollsOneStepAFrameInItsDirection) {
    Start("wheel 10 20 -3");
    Run();
    EXPECT_EQ(scrolls, (std::vector<float>{-1, -1, -1}));
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed);

    scrolls.clear();
    // Negating this number does not fit in a 32-bit int, so the count of steps must survive
    // without it.
    Start("wheel 10 20 -2147483648");  // the lowest whole number allowed
    // The whole command would take over two billion frames; four are enough to see the direction
    // and that it is still running.
    Run(4);
    EXPECT_EQ(scrolls, (std::vector<float>{-1, -1, -1, -1}));
    EXPECT_FALSE(runner->Done());
}

TEST_F(ScriptedInput, TapObjectTapsTheLocatedCentre) {
    Start("tap-object Panel/Ok");
    const auto frames = Run();
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames[0].size(), 1u);
    ExpectNear(frames[0][0].position, {30, 150});
}

TEST_F(ScriptedInput, RegisteredCommandTapsWhereItSays) {
    eng::Connection c = commands.Register("tap-region", [](const std::vector<std::string>& a) {
        CommandOutcome o;
        // The arguments arrive without the command's name, so at(0) is "42".
        o.tapAt = Vec2{std::stof(a.at(0)), 5};
        return o;
    });
    Start("tap-region 42");
    const auto frames = Run();
    ASSERT_FALSE(frames.empty());
    ExpectNear(frames[0][0].position, {42, 5});
}

TEST_F(ScriptedInput, WaitCountsGameTime) {
    engine.clock().SetFrameTime(0.1);
    // Five frames of 0.1 s make up the 0.5 s, and waiting for 0 frames adds none.
    Start("wait 0.5\nwait-frames 0");
    EXPECT_EQ(Run().size(), 5u);
}

TEST_F(ScriptedInput, ScreenshotIsTakenAfterTheNextDraw) {
    Start("wait-frames 2\nscreenshot a.png\nquit\nscreenshot never.png");
    // Two waited frames and the one the screenshot needs to be drawn. quit then ends the script as
    // passed, before the second screenshot.
    EXPECT_EQ(Run().size(), 3u);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(runner->ExitStatus(), 0);
}

TEST_F(ScriptedInput, FailuresNameFileLineAndCommand) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"wait-frames 1\nexpect-log no such line",
         "s.nbs:2: expect-log: no log line contains 'no such line'"},
        {"tap 150 10", "s.nbs:1: tap: (150, 10) is outside the 100x200 screen"},
        {"tap-object Panel/Nope", "s.nbs:1: tap-object: no active object at 'Panel/Nope'"},
        {"tap-region 3", "s.nbs:1: tap-region: needs the colouring screen"},
        {"# wait\nwait-scene Main 0.5",
         "s.nbs:2: wait-scene: screen 'Main' is not active after 0.50 s"},
    };
    for (const Case& c : cases) {
        Start(c.script);
        Run();
        EXPECT_EQ(runner->state(), ScriptRunner::State::Failed) << c.script;
        EXPECT_EQ(runner->ExitStatus(), 1) << c.script;
        EXPECT_EQ(runner->Failure().rfind(c.failure, 0), 0u)
            << "got: '" << runner->Failure() << "' expected: '" << c.failure << "'";
    }
}

TEST_F(ScriptedInput, WaitSceneGivesUpAfterItsSecondsOfGameTime) {
    Start("wait-scene Main 0.5");
    EXPECT_EQ(Run().size(), 30u);  // 30 frames of 1/60 s
}

// A screen counts as there once a frame has laid it out and drawn it.
TEST_F(ScriptedInput, WaitSceneLetsTheNewScreenRunOneFrame) {
    engine.RegisterScreen("Main", [](eng::GameObject&) {});
    engine.LoadScreen("Main");
    Start("wait-scene Main");
    EXPECT_EQ(Run().size(), 1u);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed);
}

TEST_F(ScriptedInput, ExpectLogSeesLinesLoggedSoFar) {
    eng::Log::Info("toggle Sound on");
    // The rest of the line, space included, is one piece of text to look for, and it may match
    // part of a line logged before the script started.
    Start("expect-log Sound on");
    Run();
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed) << runner->Failure();
}

// Input on its own: phases frame by frame from raw events.
class InputPhases : public ::testing::Test {
  protected:
    InputPhases() { input.SetScreenSize(100, 200); }
    void Finger(Uint32 type, SDL_FingerID id, Vec2 at) {
        // Both positions are the same, so the {5, 0} delta expected below comes from the position
        // Input remembers for the finger.
        input.Push(FingerEvent(input, type, id, at, at));
    }
    eng::Input input;
};

TEST_F(InputPhases, StationaryWhileStillAndGoneAfterEnded) {
    Finger(SDL_FINGERDOWN, 7, {10, 10});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    Finger(SDL_FINGERMOTION, 7, {10, 10});  // reported but not moved
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    Finger(SDL_FINGERMOTION, 7, {15, 10});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    ExpectNear(input.GetTouch(0).deltaPosition, {5, 0});
    Finger(SDL_FINGERUP, 7, {15, 10});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // Ended lasts for one Update; the next one drops the touch.
    input.Update();
    EXPECT_EQ(input.TouchCount(), 0);
}

// A finger that goes down and up before one frame still shows a Began frame.
TEST_F(InputPhases, FastTapIsSpreadOverTwoFrames) {
    Finger(SDL_FINGERDOWN, 1, {10, 10});
    Finger(SDL_FINGERUP, 1, {10, 10});
    input.Update();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.MouseButtonPressed(eng::MouseButton::Left));
    // The finger's up event waits in the queue, since applying it with the down event would hide
    // the Began phase.
    EXPECT_EQ(input.PendingEvents(), 1u);
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.MouseButtonReleased(eng::MouseButton::Left));
    EXPECT_FALSE(input.MouseButtonHeld(eng::MouseButton::Left));
}

TEST_F(InputPhases, FingerIdsAreTheLowestFreeOnes) {
    Finger(SDL_FINGERDOWN, 100, {1, 1});
    Finger(SDL_FINGERDOWN, 200, {2, 2});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    Finger(SDL_FINGERUP, 100, {1, 1});
    input.Update();
    input.Update();  // the ended touch is gone
    Finger(SDL_FINGERDOWN, 300, {3, 3});
    input.Update();
    ASSERT_EQ(input.TouchCount(), 2);
    // Touches stay in order of arrival, so an index is not a finger id: after finger 100 leaves,
    // 200 moves to index 0 but keeps id 1, while 300 comes second and takes the freed id 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
}

TEST_F(InputPhases, FocusLossCancelsTouches) {
    Finger(SDL_FINGERDOWN, 1, {1, 1});
    input.Update();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Push(lost);
    input.Update();
    // The finger never sent an up event, so the focus loss alone has to end the touch and release
    // the mouse button it drives.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.MouseButtonReleased(eng::MouseButton::Left));
    input.Update();
    EXPECT_EQ(input.TouchCount(), 0);
}

// SDL's own translations between mouse and touch are dropped: each device drives its path.
TEST_F(InputPhases, SyntheticSdlEventsAreIgnored) {
    SDL_Event fromTouch{};
    // Every member of the SDL_Event union begins with the type, so setting it through button sets
    // the event's type.
    fromTouch.button.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    input.Push(fromTouch);
    SDL_Event fromMouse = FingerEvent(input, SDL_FINGERDOWN, 1, {5, 5}, {5, 5});
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input.Push(fromMouse);
    input.Update();
    EXPECT_FALSE(input.MouseButtonHeld(eng::MouseButton::Left));
    EXPECT_EQ(input.TouchCount(), 0);

    SDL_Event click{};
    click.button.type = SDL_MOUSEBUTTONDOWN;
    // Any id other than SDL_TOUCH_MOUSEID counts as a real mouse. Its y of 50 from the top is read
    // back as 200 - 50 = 150, and no touch appears.
    click.button.which = 0;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 20;
    click.button.y = 50;
    input.Push(click);
    input.Update();
    EXPECT_TRUE(input.MouseButtonPressed(eng::MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), (Vec2{20, 150}));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.MouseInUse());
}

}  // namespace
}  // namespace nb
