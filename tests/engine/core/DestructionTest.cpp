// Deferred and immediate destruction, from outside and from inside the frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Marker;
using testing::Probe;
using Lines = std::vector<std::string>;

// Destroys its own object in Update, the deferred way (twice) or the immediate way.
class SelfDestroyer : public Component {
  public:
    // The log is held by reference and must outlive the component. The tests declare it before the
    // engine, so it is destroyed after the engine and callbacks during teardown still have a place
    // to write.
    SelfDestroyer(Lines& log, bool immediate) : log_(log), immediate_(immediate) {}
    void Update() override {
        if (immediate_) {
            DestroyImmediate(gameObject());
        } else {
            Destroy(gameObject());
            Destroy(gameObject());  // harmless
        }
        // Still safe to touch: the memory goes at the end of the frame either way.
        log_.push_back("self.Update done, being destroyed: " +
                       std::to_string(gameObject().IsBeingDestroyed()));
    }
    void OnDisable() override { log_.push_back("self.OnDisable"); }
    void OnDestroy() override { log_.push_back("self.OnDestroy"); }

  private:
    Lines& log_;
    bool immediate_;
};

// Both ways must give the same log, so one expected list serves both passes. The component is
// running its own Update when it asks, so even the immediate request has to wait.
TEST(Destruction, ComponentDestroysItsOwnObjectFromUpdate) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate (falls back to deferred)" : "Destroy");
        Lines log;
        Engine engine;
        GameObject& o = engine.CreateObject("O");
        o.AddComponent<SelfDestroyer>(log, immediate);
        o.AddComponent<Probe>(log, "sibling");  // updates after the destroyer on the same object
        o.CreateChild("Child").AddComponent<Probe>(log, "child");
        Handle<GameObject> handle(o);
        // Drops what the probes logged while being added, so the list below holds the frame alone.
        log.clear();

        engine.Step();
        // All components start before the first Update, which is why sibling and child have a
        // Start but no Update. OnDisable then runs from the parent down, and OnDestroy takes the
        // child before the two components of the parent.
        EXPECT_EQ(
            log, (Lines{"sibling.Start", "child.Start", "self.Update done, being destroyed: 1",
                        "self.OnDisable", "sibling.OnDisable", "child.OnDisable", "child.OnDestroy",
                        "self.OnDestroy", "sibling.OnDestroy"}))
            << "the sibling and the child left updates at once";
        EXPECT_FALSE(handle);
        EXPECT_EQ(engine.ScreenRoot().ChildCount(), 0u);

        // This request is made between frames, and the next Step carries it out.
        engine.Destroy(engine.CreateObject("Twice"));  // destroying twice across frames, too
        engine.Step();
        EXPECT_EQ(engine.ScreenRoot().ChildCount(), 0u);
    }
}

TEST(Destruction, ImmediateFreesNowAndDeferredWaitsForTheFrameEnd) {
    Lines log;
    Engine engine;
    GameObject& now = engine.CreateObject("Now");
    now.AddComponent<Probe>(log, "now");
    now.CreateChild("Kid").AddComponent<Probe>(log, "kid");
    GameObject& later = engine.CreateObject("Later");
    later.AddComponent<Probe>(log, "later");
    log.clear();

    // No frame is running, so the whole subtree is gone when the call returns, callbacks included.
    engine.DestroyImmediate(now);
    EXPECT_EQ(log, (Lines{"now.OnDisable", "kid.OnDisable", "kid.OnDestroy", "now.OnDestroy"}));
    EXPECT_EQ(engine.ScreenRoot().ChildCount(), 1u) << "gone in this frame";
    log.clear();

    engine.Destroy(later);
    EXPECT_EQ(engine.ScreenRoot().ChildCount(), 1u) << "still listed until the frame ends";
    EXPECT_EQ(engine.ScreenRoot().Find("Later"), nullptr) << "but invisible to lookups";
    // The probes of Now and Kid are already gone, so the one on Later is the last that could be
    // found. Null means that a dying object is hidden from this search as well.
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), nullptr);
    engine.Step();
    EXPECT_EQ(log, (Lines{"later.OnDisable", "later.OnDestroy"})) << "no Start, no Update";
    EXPECT_EQ(engine.ScreenRoot().ChildCount(), 0u);
}

// In Update, immediately destroys the object of the component it points at.
class Killer : public Component {
  public:
    explicit Killer(Handle<GameObject> victim) : victim_(victim) {}
    void Update() override {
        // The handle reads empty once the victim is gone, so a later Update would do nothing
        // instead of destroying it twice.
        if (victim_) DestroyImmediate(*victim_);
    }

  private:
    Handle<GameObject> victim_;
};

TEST(Destruction, ImmediateDestructionDuringUpdateSkipsTheVictim) {
    Lines log;
    Engine engine;
    GameObject& killer = engine.CreateObject("Killer");
    GameObject& victim = engine.CreateObject("Victim");
    killer.AddComponent<Killer>(Handle<GameObject>(victim));
    victim.AddComponent<Probe>(log, "victim");  // enabled after the killer: updates after it
    log.clear();

    engine.Step();
    // The victim started along with the killer, before any Update, and was then destroyed ahead of
    // its own turn. Its missing Update shows that the running update pass drops objects that die
    // during it.
    EXPECT_EQ(log, (Lines{"victim.Start", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_EQ(engine.ScreenRoot().ChildCount(), 1u);
}

TEST(Destruction, ComponentAloneLeavesAndTheObjectKeepsWorking) {
    Lines log;
    Engine engine;
    GameObject& o = engine.CreateObject("O");
    Marker& marker = o.AddComponent<Marker>();
    Probe& doomed = o.AddComponent<Probe>(log, "doomed");
    o.AddComponent<Probe>(log, "kept");
    // This frame gets Start out of the way, so the next one logs updates and destruction alone.
    engine.Step();
    log.clear();

    engine.Destroy(doomed);
    EXPECT_EQ(o.GetComponents<Probe>().size(), 1u) << "a dying component is invisible at once";
    engine.Step();
    // The doomed component gets no more updates, but its OnDisable and OnDestroy wait until the
    // kept one has finished its LateUpdate.
    EXPECT_EQ(log,
              (Lines{"kept.Update", "kept.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
    // Three components were added and one is gone. The transform is not part of this count.
    EXPECT_EQ(o.ComponentCount(), 2u);

    engine.DestroyImmediate(marker);
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(o.ComponentCount(), 1u);
}

TEST(Destruction, EngineRootsCannotBeDestroyed) {
    Engine engine;
    // In a debug build the call must stop the program with this message, which the test watches in
    // a child process. In a release build the call simply runs here, so it must leave the root
    // alone; the lines below check that the engine still works.
    EXPECT_DEBUG_DEATH(engine.Destroy(engine.ScreenRoot()), "cannot be destroyed");
    EXPECT_DEBUG_DEATH(engine.DestroyImmediate(engine.PersistentRoot()), "cannot be destroyed");
    engine.Step();
    engine.CreateObject("StillWorks");
    EXPECT_NE(engine.ScreenRoot().Find("StillWorks"), nullptr);
}

}  // namespace
}  // namespace eng
