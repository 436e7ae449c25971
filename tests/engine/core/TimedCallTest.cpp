// Timed calls: when they fire, cancelling them, and their tie to the component.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Marker;
using Lines = std::vector<std::string>;

TEST(TimedCall, FiresInDueOrderOnceItsTimeHasCome) {
    Engine engine;  // 1/60 s per frame
    Marker& m = engine.CreateObject("O").AddComponent<Marker>();
    Lines log;
    // Builds a callback that records its label and the frame it fired in. The label is copied into
    // the callback because the parameter is gone by the time it fires; the log and engine are held
    // by reference.
    auto note = [&](std::string what) {
        return [&log, &engine, what] {
            log.push_back(what + "@" + std::to_string(engine.clock().FrameCount()));
        };
    };
    // The calls are made out of due order on purpose. At 1/60 s per frame, 0.1 s falls due on
    // frame 6, while 0 and 1/60 s are both due by frame 1 and fire there in order of time.
    m.Invoke("late", 0.1f, note("late"));
    m.Invoke("soon", 1.0f / 60, note("soon"));
    m.Invoke("now", 0, note("now"));
    m.Invoke("tie", 0.1f, note("tie"));  // same time as "late": fires after it
    EXPECT_TRUE(m.IsInvoking("late"));

    engine.StepFrames(7);
    EXPECT_EQ(log, (Lines{"now@1", "soon@1", "late@6", "tie@6"}));
    EXPECT_FALSE(m.IsInvoking());
}

TEST(TimedCall, CancelByNameOrAll) {
    Engine engine;
    Marker& m = engine.CreateObject("O").AddComponent<Marker>();
    Marker& other = engine.CreateObject("P").AddComponent<Marker>();
    int a = 0, b = 0, c = 0;
    m.Invoke("a", 0.05f, [&] { ++a; });
    m.Invoke("b", 0.05f, [&] { ++b; });
    m.Invoke("b", 0.06f, [&] { ++b; });
    other.Invoke("b", 0.05f, [&] { ++c; });

    // Removes both pending calls named "b", though they have different times.
    m.CancelInvoke("b");
    EXPECT_FALSE(m.IsInvoking("b"));
    EXPECT_TRUE(m.IsInvoking("a"));
    EXPECT_TRUE(other.IsInvoking("b")) << "only this component's calls of that name";
    // Ten frames are about 0.167 s, past the longest delay of 0.06 s, so a call that escaped
    // cancelling would have fired.
    engine.StepFrames(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);

    m.Invoke("a", 0.1f, [&] { ++a; });
    m.Invoke("b", 0.1f, [&] { ++b; });
    m.CancelInvoke();
    engine.StepFrames(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

// Re-arms itself from inside its own timed call, and may destroy itself from one.
class Repeater : public Component {
  public:
    explicit Repeater(std::vector<std::uint64_t>& frames) : frames_(frames) {}
    // Start runs in frame 1 and its zero-delay call fires in that same frame, so the first
    // recorded number is 1.
    void Start() override { Arm(); }

  private:
    void Arm() {
        Invoke("tick", 0, [this] {
            frames_.push_back(engine().clock().FrameCount());
            // The third firing ends the chain: it returns before Arm, so nothing is left pending.
            // Frames 4 to 6 then add no entries.
            if (frames_.size() == 3) {
                engine().DestroyImmediate(gameObject());  // deferred: it is running
                return;
            }
            // With no delay, the new call is due at once. It must wait for the next frame, or the
            // three firings would all land in frame 1.
            Arm();
        });
    }
    std::vector<std::uint64_t>& frames_;
};

TEST(TimedCall, DiesWithItsComponentAndCanRearmItself) {
    Engine engine;
    std::vector<std::uint64_t> frames;
    engine.CreateObject("R").AddComponent<Repeater>(frames);
    engine.StepFrames(6);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3})) << "a call made while firing "
                                                                "waits for the next frame";
    EXPECT_EQ(engine.ScreenRoot().ChildCount(), 0u);

    // A call due in the frame its component is destroyed never fires; disabling does not
    // stop timed calls.
    GameObject& o = engine.CreateObject("O");
    Marker& disabled = o.AddComponent<Marker>();
    Marker& doomed = o.AddComponent<Marker>();
    int firedDisabled = 0, firedDoomed = 0;
    disabled.Invoke("x", 0, [&] { ++firedDisabled; });
    doomed.Invoke("x", 0, [&] { ++firedDoomed; });
    disabled.SetEnabled(false);
    engine.Destroy(doomed);
    engine.StepFrames(2);
    EXPECT_EQ(firedDisabled, 1);
    EXPECT_EQ(firedDoomed, 0);
}

}  // namespace
}  // namespace eng
