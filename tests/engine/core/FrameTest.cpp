// The frame: phase order with hooks, the frame clock and the current engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Probe;
using Lines = std::vector<std::string>;

// Fixes the order of work within a frame, the arithmetic of the frame clock and the rule of one
// engine at a time. Busy adds a routine and a timed call to the Probe callbacks, and all of them
// write to one log together with a hook for each phase, so a single Step yields the full sequence.
// The clock tests call Tick without an engine, with fixed or hand-fed time.
class Busy : public Probe {
  public:
    using Probe::Probe;
    void Awake() override {
        StartRoutine(Run());
        Invoke("call", 0, [this] { log_.push_back("timed call"); });
    }

  private:
    Routine Run() {
        co_await NextFrame{};
        log_.push_back("routine");
        // Resumes later in the same frame, after Draw, so a single Step logs both lines of this
        // routine.
        co_await EndOfFrame{};
        log_.push_back("end-of-frame routine");
    }
};

TEST(Frame, PhasesRunInOrderWithTheirHooks) {
    Lines log;
    Engine engine;
    std::vector<Connection> hooks;
    for (int i = 0; i < kFramePhaseCount; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        // The Connection has to be kept, as the hook lasts no longer than it does. The phase is
        // captured by value because the loop variable is gone when the hook runs.
        hooks.push_back(engine.AddFrameHook(phase, [&log, &engine, phase] {
            EXPECT_EQ(engine.Phase(), phase);
            log.push_back(std::string("hook ") + FramePhaseName(phase));
        }));
    }
    engine.CreateObject("Busy").AddComponent<Busy>(log, "c");
    engine.Destroy(engine.CreateObject("Doomed").AddComponent<Probe>(log, "doomed"));
    log.clear();

    engine.Step();
    // A hook runs after its phase's own work, as c.Update before hook Update shows. Destruction is
    // the exception: its hook comes first, while the doomed component still exists.
    EXPECT_EQ(
        log,
        (Lines{
            "hook Input",      "hook PointerEvents",   "c.Start",          "hook Start",
            "c.Update",        "hook Update",          "routine",          "timed call",
            "hook Routines",   "hook Tweens",          "c.LateUpdate",     "hook LateUpdate",
            "hook Layout",     "hook GraphicsRebuild", "hook Draw",        "end-of-frame routine",
            "hook EndOfFrame", "hook Destruction",     "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_FALSE(engine.InFrame());
    EXPECT_FALSE(engine.Phase().has_value());

    hooks.clear();  // dropping a Connection removes its hook
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Lines{"c.Update", "c.LateUpdate"}));
}

TEST(FrameClock, FixedFramesAddUpWithoutDrift) {
    FrameClock clock = FrameClock::Fixed();
    EXPECT_EQ(clock.FrameCount(), 0u);
    EXPECT_EQ(clock.Time(), 0.0);
    for (int i = 0; i < 600; ++i) clock.Tick();
    EXPECT_EQ(clock.FrameCount(), 600u);
    // 600 frames of 1/60 second make 10 seconds, to within a few last digits of a double.
    EXPECT_DOUBLE_EQ(clock.Time(), 10.0);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60);

    clock.SetFrameTime(0.5);
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Time(), 10.5);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f);
}

TEST(FrameClock, RealTimeDeltasAreClamped) {
    double now = 100;
    FrameClock clock = FrameClock::RealTime(0.1, [&] { return now; });
    struct Step {
        double advance;
        double delta;
    };
    // The reading goes 100, 100.016, 105.016, 104.016, 104.066. The long jump is cut to 0.1 and
    // the step back counts as 0. The last delta is 0.05 only if the clock measures from the
    // reading that went back.
    const Step steps[] = {{0.016, 0.016}, {5.0, 0.1}, {-1.0, 0.0}, {0.05, 0.05}};
    double time = 0;
    for (const Step& s : steps) {
        now += s.advance;
        clock.Tick();
        time += s.delta;
        EXPECT_NEAR(clock.DeltaTimeExact(), s.delta, 1e-12) << "advance " << s.advance;
        EXPECT_NEAR(clock.Time(), time, 1e-12);
    }
    EXPECT_EQ(clock.FrameCount(), 4u);
}

TEST(Engine, CurrentIsTheOneEngineThatExists) {
    EXPECT_EQ(Engine::Current(), nullptr);
    {
        Engine engine;
        EXPECT_EQ(Engine::Current(), &engine);
        EXPECT_DEBUG_DEATH({ Engine second; }, "only one engine");
        EXPECT_EQ(Engine::Current(), &engine);
    }
    EXPECT_EQ(Engine::Current(), nullptr);
}

TEST(Engine, StepInsideAFrameIsRefused) {
    Engine engine;
    int inner = 0;
    Connection hook = engine.AddFrameHook(FramePhase::Update, [&] {
        // Were the inner Step to run, the hook would be entered again with a count of 2, and this
        // condition would stop it from nesting further.
        if (engine.clock().FrameCount() == 1) {
            EXPECT_DEBUG_DEATH(engine.Step(), "inside a frame");
            ++inner;
        }
    });
    engine.Step();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(engine.clock().FrameCount(), 1u);
}

}  // namespace
}  // namespace eng
