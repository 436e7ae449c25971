// Screens: background loads held at 0.9, replacement, survivors, unknown names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Marker;
using testing::Probe;
using Lines = std::vector<std::string>;

// Each screen holds one object "Thing" with a Probe tagged by the screen's name.
void RegisterProbeScreens(Engine& engine, Lines& log) {
    for (const char* name : {"Main", "Coloring"}) {
        // The log is captured by reference, so it must outlive the engine. The name is copied as a
        // pointer to a string literal, which stays valid for the whole program.
        engine.RegisterScreen(name, [&log, name](GameObject& root) {
            GameObject& thing = root.CreateChild("Thing");
            thing.AddComponent<Probe>(log, name);
            thing.CreateChild("Inner");
        });
    }
}

TEST(Screens, BackgroundLoadHoldsAtNinetyPercentThenReplacesTheScreen) {
    Lines log;
    Engine engine;
    RegisterProbeScreens(engine, log);
    // Outside a frame the screen opens before the call returns. Awake and OnEnable have run by
    // then, while Start waits for the first frame.
    ASSERT_TRUE(engine.LoadScreen("Main"));
    EXPECT_EQ(engine.ActiveScreenName(), "Main");
    EXPECT_EQ(log, (Lines{"Main.Awake", "Main.OnEnable"}));
    // Taken now so that the test can later see it turn false when the old screen's object is
    // destroyed.
    Handle<GameObject> oldThing(engine.ScreenRoot().Find("Thing"));
    std::vector<std::string> changes;
    // Connected after "Main" has opened, so the list should hold just the change to "Coloring".
    Connection onChange =
        engine.screenChanged.Connect([&](const std::string& name) { changes.push_back(name); });
    engine.Step();
    log.clear();

    auto load = engine.LoadScreenAsync("Coloring");
    // Has to be set before the load reaches 0.9, or the screen would open as soon as it was ready.
    load->SetAllowActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.Step();
        progress.push_back(load->Progress());
    }
    // Progress rises by 0.3 a frame and then holds at 0.9 for as long as activation is barred. The
    // vectors compare exactly, with no float tolerance.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(engine.ActiveScreenName(), "Main");
    // rfind with position 0 tests for a prefix: it returns 0 only if the line starts with "Main.".
    for (const std::string& line : log)
        EXPECT_EQ(line.rfind("Main.", 0), 0u) << "the staged screen must not wake: " << line;
    log.clear();

    // Activation happens at the end of the frame, after that frame's updates.
    load->SetAllowActivation(true);
    engine.Step();
    // The old screen gets its full frame of updates and is torn down before the new one wakes.
    // "Coloring.Start" is absent because it belongs to the next frame.
    EXPECT_EQ(log, (Lines{"Main.Update", "Main.LateUpdate", "Main.OnDisable", "Main.OnDestroy",
                          "Coloring.Awake", "Coloring.OnEnable"}));
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(engine.ActiveScreenName(), "Coloring");
    EXPECT_EQ(changes, Lines{"Coloring"});
    EXPECT_FALSE(oldThing);
    EXPECT_NE(engine.ScreenRoot().Find("Thing/Inner"), nullptr);
    log.clear();

    engine.Step();
    EXPECT_EQ(log, (Lines{"Coloring.Start", "Coloring.Update", "Coloring.LateUpdate"}));
}

// Marks its object to survive screen changes when it wakes; counts its updates and the
// frames of a routine.
class Keeper : public Component {
  public:
    void Awake() override {
        // The object is moved under the persistent root first and the routine starts after that.
        // The move must not disable the component, since that would cancel its routines.
        engine().MarkSurvivesScreenChange(gameObject());
        StartRoutine(Tick());
    }
    void Update() override { ++updates; }
    void OnDisable() override { ++disables; }
    int updates = 0;
    int ticks = 0;
    int disables = 0;

  private:
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

TEST(Screens, SurvivorsKeepWorkingAcrossScreenChanges) {
    Engine engine;
    engine.RegisterScreen("Main", [](GameObject& root) {
        root.CreateChild("Panel").CreateChild("Catalogue").AddComponent<Keeper>();
        root.CreateChild("Other").AddComponent<Marker>(1);
    });
    engine.RegisterScreen(
        "Coloring", [](GameObject& root) { root.CreateChild("Canvas").AddComponent<Marker>(2); });
    engine.LoadScreen("Main");
    Keeper* keeper = engine.FindObjectOfType<Keeper>();
    ASSERT_NE(keeper, nullptr);
    // Awake ran inside LoadScreen, so the object has already left its panel, before any frame or
    // screen change.
    EXPECT_EQ(keeper->gameObject().Parent(), &engine.PersistentRoot());
    EXPECT_EQ(engine.ScreenRoot().Find("Panel/Catalogue"), nullptr) << "moved out at once";
    Handle<Keeper> handle(keeper);
    engine.StepFrames(2);

    auto load = engine.LoadScreenAsync("Coloring");
    while (!load->IsDone()) engine.Step();
    // The counts are taken after the load ends because the number of frames it needs does not
    // matter here. The checks below compare differences: three more frames give three more updates
    // and ticks.
    const int updates = keeper->updates, ticks = keeper->ticks;
    engine.StepFrames(3);
    ASSERT_TRUE(handle);
    EXPECT_EQ(keeper->updates, updates + 3);
    EXPECT_EQ(keeper->ticks, ticks + 3) << "its routine kept running";
    // Even a brief disable during the change would count here, and it would also have ended the
    // routine.
    EXPECT_EQ(keeper->disables, 0);

    // Lookups see the open screen and the survivors, not the screen that went.
    std::vector<Marker*> markers = engine.FindObjectsOfType<Marker>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->id, 2);
    EXPECT_EQ(engine.FindObjectOfType<Keeper>(), keeper);
}

TEST(Screens, UnknownNameFailsWithOneLogLine) {
    Engine engine;
    MemoryLog log;
    engine.RegisterScreen("Main", [](GameObject& root) { root.CreateChild("Thing"); });
    engine.LoadScreen("Main");

    // An unknown name still yields a load object that can be queried. It is done and failed at
    // once, with progress 0, so a loop waiting on IsDone ends.
    auto load = engine.LoadScreenAsync("Nowhere");
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(load->Progress(), 0.0f);
    EXPECT_FALSE(engine.LoadScreen("Nowhere"));
    engine.StepFrames(5);
    EXPECT_EQ(engine.ActiveScreenName(), "Main");
    EXPECT_NE(engine.ScreenRoot().Find("Thing"), nullptr);
    EXPECT_EQ(log.Count("[Screens] Unknown screen \"Nowhere\""), 2) << "one line per request";
    // Two requests give two lines in total, so the five frames in between have logged nothing
    // more.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// Loads another screen from its own Update, which destroys this component's screen.
class Switcher : public Component {
  public:
    explicit Switcher(Lines& log) : log_(log) {}
    void Update() override {
        // A true result inside a frame means that the request was accepted, not that the screen is
        // open. The next line uses log_, so this component must survive the call.
        if (engine().LoadScreen("Coloring")) log_.push_back("asked");
        log_.push_back("still here");  // the old screen lives until the frame's end
    }

  private:
    Lines& log_;
};

TEST(Screens, LoadScreenInsideAFrameActivatesAtItsEnd) {
    Lines log;
    Engine engine;
    engine.RegisterScreen(
        "Main", [&](GameObject& root) { root.CreateChild("S").AddComponent<Switcher>(log); });
    engine.RegisterScreen("Coloring", [&](GameObject& root) {
        root.CreateChild("Thing").AddComponent<Probe>(log, "Coloring");
    });
    engine.LoadScreen("Main");
    engine.Step();
    // Both of the old screen's lines come before the new screen wakes, all within one step.
    // Opening the screen inside LoadScreen would put "Coloring.Awake" first.
    EXPECT_EQ(log, (Lines{"asked", "still here", "Coloring.Awake", "Coloring.OnEnable"}));
    EXPECT_EQ(engine.ActiveScreenName(), "Coloring");
}

}  // namespace
}  // namespace eng
