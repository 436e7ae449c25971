// The order of component callbacks over a small tree, and when new components start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Probe;
using Lines = std::vector<std::string>;

// Takes the lines logged so far and clears the log.
Lines Take(Lines& log) {
    return std::exchange(log, {});
}

TEST(Lifecycle, WholeOrderForASmallTree) {
    Lines log;
    Engine engine;

    // A { a } with children B { b } and C { c (disabled) }, built while A is inactive.
    GameObject& a = engine.CreateObject("A");
    a.SetActive(false);
    a.AddComponent<Probe>(log, "a");
    GameObject& b = a.CreateChild("B");
    b.AddComponent<Probe>(log, "b");
    GameObject& c = a.CreateChild("C");
    Probe& pc = c.AddComponent<Probe>(log, "c");
    pc.SetEnabled(false);
    EXPECT_EQ(Take(log), Lines{}) << "nothing wakes under an inactive parent";

    a.SetActive(true);
    EXPECT_EQ(Take(log), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake"}))
        << "a disabled component wakes but is not enabled";

    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                "b.LateUpdate"}));

    pc.SetEnabled(true);
    EXPECT_EQ(Take(log), Lines{"c.OnEnable"});
    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                "b.LateUpdate", "c.LateUpdate"}));

    // Re-parenting between active objects wakes nothing; it tells the parents and the child.
    b.SetParent(&c);
    EXPECT_EQ(Take(log), (Lines{"a.ChildrenChanged", "c.ChildrenChanged", "b.ParentChanged"}));
    EXPECT_EQ(&c.GetChild(0), &b);

    // Deactivation goes parents first; reactivation neither wakes nor starts again.
    c.SetActive(false);
    EXPECT_EQ(Take(log), (Lines{"c.OnDisable", "b.OnDisable"}));
    c.SetActive(true);
    EXPECT_EQ(Take(log), (Lines{"c.OnEnable", "b.OnEnable"}));
    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"a.Update", "c.Update", "b.Update", "a.LateUpdate", "c.LateUpdate",
                                "b.LateUpdate"}))
        << "updates run in the order components became active";

    // Deferred destruction: the tree leaves updates at once; at the end of the frame OnDisable
    // runs parents first and OnDestroy children first (A's subtree is now A, C, B).
    engine.Destroy(a);
    EXPECT_EQ(Take(log), Lines{});
    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"a.OnDisable", "c.OnDisable", "b.OnDisable", "b.OnDestroy",
                                "c.OnDestroy", "a.OnDestroy"}));
    EXPECT_EQ(engine.ScreenRoot().ChildCount(), 0u);
}

TEST(Lifecycle, ComponentAddedToActiveObjectWakesAtOnceAndStartsNextFrame) {
    Lines log;
    Engine engine;
    GameObject& o = engine.CreateObject("O");
    o.AddComponent<Probe>(log, "p");
    EXPECT_EQ(Take(log), (Lines{"p.Awake", "p.OnEnable"}));

    // Re-parenting into an inactive parent disables; back out enables again.
    GameObject& off = engine.CreateObject("Off");
    off.SetActive(false);
    o.SetParent(&off);
    EXPECT_EQ(Take(log), Lines{"p.OnDisable"});
    engine.Step();
    EXPECT_EQ(Take(log), Lines{}) << "no Start while inactive";
    o.SetParent(nullptr);
    EXPECT_EQ(Take(log), (Lines{"p.OnEnable", "p.ParentChanged"}));
    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"p.Start", "p.Update", "p.LateUpdate"}));
}

// Creates a child with a Probe during its first Update.
class Spawner : public Component {
  public:
    explicit Spawner(Lines& log) : log_(log) {}
    void Update() override {
        log_.push_back("spawner.Update");
        if (spawned_) return;
        spawned_ = true;
        gameObject().CreateChild("Spawned").AddComponent<Probe>(log_, "new");
        gameObject().AddComponent<Probe>(log_, "sibling");
    }

  private:
    Lines& log_;
    bool spawned_ = false;
};

TEST(Lifecycle, CreatedDuringUpdateStartsInTheNextFrame) {
    Lines log;
    Engine engine;
    engine.CreateObject("S").AddComponent<Spawner>(log);

    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"spawner.Update", "new.Awake", "new.OnEnable", "sibling.Awake",
                                "sibling.OnEnable"}))
        << "no Update or LateUpdate before the component has started";
    engine.Step();
    EXPECT_EQ(Take(log), (Lines{"new.Start", "sibling.Start", "spawner.Update", "new.Update",
                                "sibling.Update", "new.LateUpdate", "sibling.LateUpdate"}));
}

// Disables itself in OnEnable and deactivates its object in Awake when asked to.
class Fickle : public Component {
  public:
    Fickle(Lines& log, bool deactivateInAwake) : log_(log), deactivate_(deactivateInAwake) {}
    void Awake() override {
        log_.push_back("Awake");
        if (deactivate_) gameObject().SetActive(false);
    }
    void OnEnable() override {
        log_.push_back("OnEnable");
        SetEnabled(false);
    }
    void OnDisable() override { log_.push_back("OnDisable"); }
    void Start() override { log_.push_back("Start"); }

  private:
    Lines& log_;
    bool deactivate_;
};

TEST(Lifecycle, StateChangesFromInsideCallbacksStayConsistent) {
    struct Case {
        bool deactivateInAwake;
        Lines expected;
    };
    const Case cases[] = {
        {false, {"Awake", "OnEnable", "OnDisable"}},
        {true, {"Awake"}},
    };
    for (const Case& c : cases) {
        Lines log;
        Engine engine;
        Fickle& f = engine.CreateObject("F").AddComponent<Fickle>(log, c.deactivateInAwake);
        engine.StepFrames(2);
        EXPECT_EQ(log, c.expected) << "deactivateInAwake=" << c.deactivateInAwake;
        EXPECT_FALSE(f.IsActiveAndEnabled());
    }
}

}  // namespace
}  // namespace eng
