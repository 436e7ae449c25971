// Scripted input through the real input path: the runner's synthetic events, applied by
// Input in the engine's input phase.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/shell/ScriptRunner.h"

namespace nb {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// Positions travel normalised to 0..1 and back, as SDL's finger events carry them.
void ExpectNear(Vec2 actual, Vec2 expected) {
    // A thousandth of a pixel leaves room for the float rounding of that trip.
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// A headless engine whose input phase applies the input, and a runner over a script.
class ScriptedInput : public ::testing::Test {
  protected:
    // Width and height differ so that a mix-up of the two shows. A script counts y from the top
    // and Input from the bottom: 20 in a script is 200 - 20 = 180 in a touch.
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;

    ScriptedInput() { input.SetScreenSize(kWidth, kHeight); }

    // Starts a script, and may be called again in a test: the new runner replaces the old one, but
    // the records of earlier runs stay. The names of registered commands are handed to the parser
    // here, so register them first.
    void Start(const std::string& text) {
        eng::Result<Script> parsed = ParseScript(text, "s.nbs", commands.Names());
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        Script script = std::move(parsed).value();
        ScriptHost host;
        host.engine = &engine;
        host.input = &input;
        host.log = &log;
        host.commands = &commands;
        // Knows a single object and gives its centre with y from the bottom, as a touch has it.
        host.locate = [](const std::string& path) {
            if (path == "Panel/Ok") return eng::Result<Vec2>(Vec2{30, 150});
            return eng::Result<Vec2>(eng::Error("no active object at '" + path + "'"));
        };
        // Notes the file name in place of taking a picture.
        host.screenshot = [this](const std::string& file) -> eng::Status {
            shots.push_back(file);
            return eng::Ok();
        };
        runner.emplace(std::move(script), std::move(host));
    }

    // Runs frames until the script is over; returns the touches seen in every frame.
    std::vector<std::vector<eng::Touch>> Run(int maxFrames = 1000) {
        // BeforeFrame sends the events, the step applies them in its input phase, and AfterDraw
        // does what has to wait for the draw. Done is asked between BeforeFrame and the step, so
        // the call that finds the script over adds no frame, and the size of the result is the
        // number of frames the script took. maxFrames ends a script that would go on.
        std::vector<std::vector<eng::Touch>> frames;
        for (int i = 0; i < maxFrames; ++i) {
            runner->BeforeFrame();
            if (runner->Done()) break;
            engine.Step();
            runner->AfterDraw();
            frames.push_back(input.Touches());
            // These records grow by one entry a frame and are not emptied by Run.
            mouseHeld.push_back(input.MouseButtonHeld(eng::MouseButton::Left));
            backHeld.push_back(input.BackKeyHeld());
            scrolls.push_back(input.MouseScrollDelta().y);
        }
        return frames;
    }

    eng::MemoryLog log;
    eng::Engine engine;
    eng::Input input;
    ScriptCommands commands;
    // Declared after the engine and the input because its initialiser uses the one and its
    // callback the other.
    eng::Connection inputHook =
        engine.AddFrameHook(eng::FramePhase::Input, [this] { input.Update(); });
    // Empty until Start, since a runner cannot be made without its script.
    std::optional<ScriptRunner> runner;
    std::vector<std::string> shots;
    std::vector<bool> mouseHeld;
    std::vector<bool> backHeld;
    std::vector<float> scrolls;  // the wheel's steps in each frame
};

TEST_F(ScriptedInput, TapIsBeganThenEndedAtTheBottomLeftPosition) {
    Start("tap 10 20\nwait-frames 1");
    const auto frames = Run();
    // Two frames for the tap, finger down and finger up, and one for the wait.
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
    Start("drag 10 20 10 60 2");
    const auto frames = Run();
    // One frame to press, the two asked for to move, and one to lift. The way from 20 to 60 is
    // split into steps of 20, which lower y from 180 to 160 and 140, and the finger lifts where
    // the last step left it.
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
    Start("pinch 50 100 20 60 4");
    const auto frames = Run();
    // One frame to press, four to move, one to lift. Frame 4 is therefore the last move, where the
    // fingers are the full 60 pixels apart.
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
    // Down in the first frame and up in the second; the third is the wait.
    EXPECT_EQ(backHeld, (std::vector<bool>{true, false, false}));
}

TEST_F(ScriptedInput, WheelScrollsOneStepAFrameInItsDirection) {
    Start("wheel 10 20 -3");
    Run();
    EXPECT_EQ(scrolls, (std::vector<float>{-1, -1, -1}));
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed);

    // Run adds to the list, so the three steps from before must go.
    scrolls.clear();
    Start("wheel 10 20 -2147483648");  // the lowest whole number allowed
    // The command would need over two thousand million frames, so the run is cut at four. The
    // lowest int has no positive counterpart in 32 bits, so a plain change of sign would overflow;
    // the steps still go the right way.
    Run(4);
    EXPECT_EQ(scrolls, (std::vector<float>{-1, -1, -1, -1}));
    EXPECT_FALSE(runner->Done());
}

TEST_F(ScriptedInput, TapObjectTapsTheLocatedCentre) {
    Start("tap-object Panel/Ok");
    const auto frames = Run();
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames[0].size(), 1u);
    // The located point is tapped as it is. Turning y over, as for a tap with numbers, would give
    // 50.
    ExpectNear(frames[0][0].position, {30, 150});
}

TEST_F(ScriptedInput, RegisteredCommandTapsWhereItSaysOrFailsWithItsReason) {
    // A registered command gets its arguments as words and answers with a point to tap, y from the
    // bottom, or with an error that becomes the script's failure.
    eng::Connection c = commands.Register("tap-region", [](const std::vector<std::string>& a) {
        if (a.at(0) == "0") return CommandOutcome(eng::Error("no region 0"));
        return CommandOutcome(Vec2{std::stof(a.at(0)), 5});
    });
    Start("tap-region 42");
    const auto frames = Run();
    ASSERT_FALSE(frames.empty());
    ExpectNear(frames[0][0].position, {42, 5});

    Start("tap-region 0\nquit");
    // The command fails before the first step, so no frame is run and quit is never reached.
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(runner->Failure(), "s.nbs:1: tap-region: no region 0");
}

TEST_F(ScriptedInput, WaitCountsGameTime) {
    engine.clock().SetFrameTime(0.1);
    Start("wait 0.5\nwait-frames 0");
    // 0.5 s at 0.1 s a frame is five frames, and waiting for 0 frames adds none.
    EXPECT_EQ(Run().size(), 5u);
}

TEST_F(ScriptedInput, ScreenshotIsTakenAfterTheNextDraw) {
    Start("wait-frames 2\nscreenshot a.png\nquit\nscreenshot never.png");
    // Two frames of waiting and one that has to be drawn for the picture. The script then quits
    // with success, so the second picture is not taken.
    EXPECT_EQ(Run().size(), 3u);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(runner->ExitStatus(), 0);
}

TEST_F(ScriptedInput, FailuresNameFileLineAndCommand) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The positions in a message are those written in the script, with y from the top. Comment
    // lines count towards the line given, which puts wait-scene at 2.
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
        // A new runner for each case, so a failure does not carry over to the next.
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
    // An empty builder will do: what counts is which screen is active, not what is on it.
    engine.RegisterScreen("Main", [](eng::GameObject&) {});
    engine.LoadScreen("Main");
    Start("wait-scene Main");
    EXPECT_EQ(Run().size(), 1u);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed);
}

TEST_F(ScriptedInput, ExpectLogSeesLinesLoggedSoFar) {
    // Logged before the script starts, and still found: the search covers the whole log, and part
    // of a line is enough.
    eng::Log::Info("toggle Sound on");
    Start("expect-log Sound on");
    Run();
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed) << runner->Failure();
}

// wait-log waits for a line that work off the frame logs later, and gives up after 10 s of
// game time when none comes.
TEST_F(ScriptedInput, WaitLogWaitsForALineOrGivesUp) {
    Start("wait-log picture shown");
    for (int i = 0; i < 5; ++i) {
        runner->BeforeFrame();
        engine.Step();
        runner->AfterDraw();
    }
    // Five frames without the line neither pass nor fail the command.
    EXPECT_FALSE(runner->Done());
    eng::Log::Info("Test: picture shown");
    // Once the line is there the script ends within two frames, long before its 10 s are up.
    EXPECT_LE(Run().size(), 2u);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Passed) << runner->Failure();

    Start("wait-log never logged");
    EXPECT_EQ(Run().size(), 600u);  // 10 s of 1/60 s frames
    EXPECT_EQ(runner->state(), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->Failure(),
              "s.nbs:1: wait-log: no log line contains 'never logged' after 10 s");
}

}  // namespace
}  // namespace nb
