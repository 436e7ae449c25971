// Routines: waits, ordering within the frame, nesting and cancellation.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Sentinel;
using Lines = std::vector<std::string>;

// A component that runs the routines the tests give it.
class Runner : public Component {};

Runner& MakeRunner(Engine& engine, const char* name = "Runner") {
    return engine.CreateObject(name).AddComponent<Runner>();
}

// Counts before it waits, so the total is one for the start plus one for each resume. The count is
// held by reference and must outlive the routine.
Routine CountFrames(int& count) {
    while (true) {
        ++count;
        co_await NextFrame{};
    }
}

TEST(Routine, StartsAtOnceAndResumesEveryFrame) {
    Engine engine;
    Runner& r = MakeRunner(engine);
    int count = 0;
    RoutineHandle h = r.StartRoutine(CountFrames(count));
    EXPECT_EQ(count, 1) << "runs up to its first wait inside StartRoutine";
    EXPECT_TRUE(h.Running());
    engine.StepFrames(3);
    // One from StartRoutine plus three frames makes 4.
    EXPECT_EQ(count, 4);
    r.StopRoutine(h);
    EXPECT_FALSE(h.Running());
    engine.StepFrames(2);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

Routine WaitSeconds(const FrameClock& clock, float seconds, std::uint64_t& resumedAt) {
    co_await Seconds{seconds};
    resumedAt = clock.FrameCount();
}

TEST(Routine, SecondsCountWholeFramesOfTheFixedClock) {
    struct Case {
        double frameTime;
        float seconds;
        std::uint64_t frames;  // after the frame in which the wait began
    };
    // A wait ends on the first whole frame that reaches its time: 0.05 s at 1/30 s is 1.5 frames,
    // so 2. Zero seconds still costs one frame. 0.1f is slightly more than 0.1, yet the wait must
    // end on frame 6, not slip to 7.
    const Case cases[] = {
        {1.0 / 60, 0.1f, 6}, {1.0 / 60, 0.5f, 30}, {1.0 / 60, 1.0f, 60},
        {1.0 / 60, 0.0f, 1}, {1.0 / 30, 0.05f, 2}, {0.1, 1.0f, 10},
    };
    for (const Case& c : cases) {
        Engine engine(FrameClock::Fixed(c.frameTime));
        Runner& r = MakeRunner(engine);
        engine.Step();  // begin the wait one frame in, where the start time is not 0
        std::uint64_t resumedAt = 0;
        r.StartRoutine(WaitSeconds(engine.clock(), c.seconds, resumedAt));
        // Two spare frames let a late resume show up as a wrong frame number instead of leaving
        // resumedAt at 0.
        engine.StepFrames(static_cast<int>(c.frames) + 2);
        EXPECT_EQ(resumedAt, 1 + c.frames) << c.seconds << " s at " << c.frameTime << " s/frame";
    }
}

Routine AtEndOfFrame(Lines& log) {
    co_await EndOfFrame{};
    log.push_back("end1");
    co_await EndOfFrame{};  // awaited during the end-of-frame phase: the next frame's
    log.push_back("end2");
}

TEST(Routine, EndOfFrameResumesAfterDrawAndBeforeDestruction) {
    Lines log;
    Engine engine;
    Runner& r = MakeRunner(engine);
    Connection draw = engine.AddFrameHook(FramePhase::Draw, [&] { log.push_back("draw"); });
    Connection destruction =
        engine.AddFrameHook(FramePhase::Destruction, [&] { log.push_back("destruction"); });
    // Started outside a frame, the routine stops at its first EndOfFrame, which the first step
    // then serves. The second wait begins in that same phase and must not be served until the next
    // frame, so "end2" follows the second "draw".
    r.StartRoutine(AtEndOfFrame(log));
    engine.StepFrames(2);
    EXPECT_EQ(log, (Lines{"draw", "end1", "destruction", "draw", "end2", "destruction"}));
}

Routine Guarded(bool& frameGone, int& count) {
    // Lives in the coroutine frame. The loop has no exit, so the flag can be set only by
    // destroying the suspended frame.
    Sentinel sentinel(frameGone);
    while (true) {
        ++count;
        co_await NextFrame{};
    }
}

TEST(Routine, CancelledWhenItsComponentStopsBeingActiveAndEnabled) {
    enum class Way { Disable, DeactivateParent, Destroy, DestroyImmediate, StopAll };
    for (Way way :
         {Way::Disable, Way::DeactivateParent, Way::Destroy, Way::DestroyImmediate, Way::StopAll}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Both locals are declared before the engine because the routine writes to them, and its
        // sentinel may do so as late as the engine's teardown.
        bool frameGone = false;
        int count = 0;
        Engine engine;
        GameObject& parent = engine.CreateObject("Parent");
        // The runner sits on a child so that deactivating the parent tests the inherited active
        // state, not the object's own flag.
        Runner& r = parent.CreateChild("Child").AddComponent<Runner>();
        r.StartRoutine(Guarded(frameGone, count));
        engine.Step();
        ASSERT_EQ(count, 2);

        switch (way) {
            case Way::Disable:
                r.SetEnabled(false);
                break;
            case Way::DeactivateParent:
                parent.SetActive(false);
                break;
            case Way::Destroy:
                engine.Destroy(r);
                break;
            case Way::DestroyImmediate:
                engine.DestroyImmediate(r.gameObject());
                break;
            case Way::StopAll:
                r.StopAllRoutines();
                break;
        }
        // A routine still scheduled would raise count to 3 here. The frame also completes any
        // destruction left to its end.
        engine.Step();
        EXPECT_EQ(count, 2) << "never resumed again";
        EXPECT_TRUE(frameGone) << "its coroutine frame was destroyed";
        // Only these two ways can be undone. After the destroying ways r no longer refers to a
        // live component, so it must not be touched.
        if (way == Way::Disable) r.SetEnabled(true);
        if (way == Way::DeactivateParent) parent.SetActive(true);
        engine.StepFrames(2);
        EXPECT_EQ(count, 2) << "re-enabling does not bring it back";
        EXPECT_EQ(engine.RoutineCount(), 0u);
    }
}

// A routine that ends its own component's right to run, then keeps going to its next wait.
class SelfStopper : public Component {
  public:
    enum class Way { StopItself, StopAll, Disable, DeactivateObject, DestroyImmediate };
    SelfStopper(Way way, bool& frameGone, int& after)
        : way_(way), gone_(frameGone), after_(after) {}

    // handle_ is assigned when StartRoutine returns, which is after Run has reached its first
    // wait. Run therefore has to wait once before it uses the handle in StopItself.
    void Start() override { handle_ = StartRoutine(Run()); }

  private:
    Routine Run() {
        // The sentinel refers to the test's own flag, not to a member, so it can still write when
        // the component is being destroyed.
        Sentinel sentinel(gone_);
        co_await NextFrame{};
        switch (way_) {
            case Way::StopItself:
                StopRoutine(handle_);
                break;
            case Way::StopAll:
                StopAllRoutines();
                break;
            case Way::Disable:
                SetEnabled(false);
                break;
            case Way::DeactivateObject:
                gameObject().SetActive(false);
                break;
            case Way::DestroyImmediate:
                DestroyImmediate(gameObject());
                break;
        }
        // This goes through the component's this pointer, so even after DestroyImmediate the
        // component must stay alive until the routine gives up control.
        ++after_;  // the routine goes on until its next wait
        // The stop takes effect at this wait. The frame is destroyed here, the second increment is
        // not reached, and after_ stays at 1.
        co_await NextFrame{};
        ++after_;
    }

    Way way_;
    bool& gone_;
    int& after_;
    RoutineHandle handle_;
};

TEST(Routine, RoutineThatStopsItsOwnComponentIsSafe) {
    using Way = SelfStopper::Way;
    for (Way way : {Way::StopItself, Way::StopAll, Way::Disable, Way::DeactivateObject,
                    Way::DestroyImmediate}) {
        SCOPED_TRACE(static_cast<int>(way));
        bool frameGone = false;
        int after = 0;
        Engine engine;
        engine.CreateObject("O").AddComponent<SelfStopper>(way, frameGone, after);
        // More frames than the routine needs to start and stop itself, so a wrong extra resume
        // would push after to 2.
        engine.StepFrames(4);
        EXPECT_EQ(after, 1);
        EXPECT_TRUE(frameGone);
        EXPECT_EQ(engine.RoutineCount(), 0u);
    }
}

Routine Child(Lines& log, const FrameClock& clock, bool fail) {
    log.push_back("child begins @" + std::to_string(clock.FrameCount()));
    co_await NextFrame{};
    co_await NextFrame{};
    if (fail) throw std::runtime_error("child failed");
    log.push_back("child ends @" + std::to_string(clock.FrameCount()));
}

// Awaits one child that ends normally and one that throws. The child's exception comes out of the
// co_await expression, so an ordinary try block around it catches it.
Routine Parent(Lines& log, const FrameClock& clock) {
    log.push_back("parent begins");
    co_await Child(log, clock, false);
    log.push_back("parent resumes @" + std::to_string(clock.FrameCount()));
    try {
        co_await Child(log, clock, true);
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("parent caught: ") + e.what());
    }
    // The second child fails during frame 4, before that frame's end phase, so this wait finishes
    // in the same frame and the last line reads @4.
    co_await EndOfFrame{};
    log.push_back("parent ends @" + std::to_string(clock.FrameCount()));
}

TEST(Routine, NestedRoutinesRunToTheirEndAndPassErrorsUp) {
    Lines log;
    Engine engine;
    Runner& r = MakeRunner(engine);
    RoutineHandle h = r.StartRoutine(Parent(log, engine.clock()));
    engine.StepFrames(5);
    // The first child begins at 0 and waits two frames, so it ends at 2. The parent resumes within
    // that frame and starts the second child at once, which is why both lines carry @2.
    EXPECT_EQ(log, (Lines{"parent begins", "child begins @0", "child ends @2", "parent resumes @2",
                          "child begins @2", "parent caught: child failed", "parent ends @4"}));
    EXPECT_FALSE(h.Running());
}

Routine Leaf(int& count) {
    ++count;
    co_return;
}

// A leaf ends without waiting, so the whole loop runs in one go, without returning to the engine
// between leaves.
Routine ManyLeaves(int& count, int leaves) {
    for (int i = 0; i < leaves; ++i) co_await Leaf(count);
    co_await NextFrame{};
    co_await Leaf(count);
}

TEST(Routine, LongRunsOfNestedRoutinesThatEndAtOnceKeepTheStackFlat) {
    Engine engine;
    Runner& r = MakeRunner(engine);
    int count = 0;
    // If each finished leaf resumed its parent through a nested call, the stack would grow with
    // every turn of the loop.
    r.StartRoutine(ManyLeaves(count, 200000));  // deep enough to overflow a growing stack
    EXPECT_EQ(count, 200000);
    // The last leaf is awaited after a real wait, which checks that nesting still works once the
    // routine is resumed from a frame.
    engine.Step();
    EXPECT_EQ(count, 200001);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

Routine Inner(bool& innerGone) {
    Sentinel sentinel(innerGone);
    // Far longer than the test runs, so the inner routine is certain to be suspended when the
    // outer one is stopped.
    co_await Seconds{100};
}

Routine OuterOfInner(bool& outerGone, bool& innerGone) {
    Sentinel sentinel(outerGone);
    co_await Inner(innerGone);
}

TEST(Routine, StoppingTheOuterRoutineDestroysTheSuspendedInnerOne) {
    bool outerGone = false, innerGone = false;
    Engine engine;
    Runner& r = MakeRunner(engine);
    RoutineHandle h = r.StartRoutine(OuterOfInner(outerGone, innerGone));
    engine.Step();
    EXPECT_FALSE(innerGone);
    // The handle names only the outer routine. Stopping it must take down the awaited inner frame
    // too, or the inner sentinel would not fire.
    r.StopRoutine(h);
    EXPECT_TRUE(innerGone);
    EXPECT_TRUE(outerGone);
}

Routine Throws() {
    // Waiting first makes the exception surface inside Step, where the engine has to catch and log
    // it rather than let it reach the test.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST(Routine, ErrorsAndRefusalsAreLogged) {
    Engine engine;
    MemoryLog log;
    Runner& r = MakeRunner(engine);
    r.StartRoutine(Throws());
    engine.Step();
    EXPECT_EQ(log.Count("[Routine] A routine ended with an exception: boom"), 1);

    r.SetEnabled(false);
    int count = 0;
    // The coroutine object is created before StartRoutine can refuse it. A count of 0 shows that
    // its body does not run until it is accepted.
    RoutineHandle refused = r.StartRoutine(CountFrames(count));
    EXPECT_FALSE(refused.Running());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(log.Count("StartRoutine refused"), 1);
}

}  // namespace
}  // namespace eng
