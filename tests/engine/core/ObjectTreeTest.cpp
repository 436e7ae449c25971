// The object tree: children by position, re-parenting, paths, transforms and lookups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Marker;

// Checks how objects are ordered, moved, found and placed in the tree, and which components a
// lookup returns. Each test builds a small tree in its own engine, changes it and reads it back
// through the public calls. ChildNames joins the names of the direct children, so with names of
// one letter the order of siblings becomes a short word such as "cabd". Objects made by
// CreateObject hang under the engine's screen root.
std::string ChildNames(const GameObject& o) {
    std::string names;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) names += o.GetChild(i).Name();
    return names;
}

TEST(ObjectTree, ChildrenKeepTheirOrderAndMoveByPosition) {
    Engine engine;
    GameObject& root = engine.CreateObject("Root");
    for (const char* name : {"a", "b", "c", "d"}) root.CreateChild(name);
    EXPECT_EQ(ChildNames(root), "abcd");
    GameObject& c = root.GetChild(2);
    EXPECT_EQ(c.SiblingIndex(), 2u);

    c.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(root), "cabd");
    c.SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(ChildNames(root), "abdc");
    // The index is the place in the finished order: a leaves "abdc", which gives "bdc", and goes
    // in at place 2, which gives "bdac".
    root.GetChild(0).SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(root), "bdac");

    // Re-parenting keeps the object alive, with its components and children, at the end.
    GameObject& other = engine.CreateObject("Other");
    other.CreateChild("x");
    GameObject& d = root.GetChild(1);
    d.AddComponent<Marker>(7);
    d.CreateChild("inner");
    Handle<GameObject> handle(d);
    // The references d and other and the handle stay good across the move, since the object itself
    // is kept and just its parent changes.
    d.SetParent(&other);
    EXPECT_EQ(ChildNames(root), "bac");
    EXPECT_EQ(ChildNames(other), "xd");
    ASSERT_TRUE(handle);
    EXPECT_EQ(d.Parent(), &other);
    EXPECT_EQ(d.GetComponent<Marker>()->id, 7);
    EXPECT_EQ(other.Find("d/inner"), &d.GetChild(0));
}

TEST(ObjectTree, ChildrenStartOnTheirParentsLayer) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("Canvas");
    // The layer is set before the children are made, as they take their parent's layer when
    // created. Label gets it through Button, two levels down.
    canvas.SetLayer(5);
    GameObject& button = canvas.CreateChild("Button");
    EXPECT_EQ(button.Layer(), 5);
    EXPECT_EQ(button.CreateChild("Label").Layer(), 5);
    EXPECT_EQ(engine.CreateObject("Other").Layer(), 0);
}

TEST(ObjectTree, FindFollowsNamesJoinedBySlashes) {
    Engine engine;
    GameObject& root = engine.CreateObject("Root");
    GameObject& panel = root.CreateChild("Panel");
    GameObject& ok = panel.CreateChild("Ok");
    panel.CreateChild("Ok");  // a second of the same name: the first wins
    GameObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    GameObject& deep = hidden.CreateChild("Deep");

    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Each part of a path names a direct child of the object reached so far, so "Ok" alone is not
    // found from Root. An empty part matches nothing, which rules out leading, trailing and
    // doubled slashes. Inactive objects are found like others.
    const Case cases[] = {
        {"Panel", &panel},       {"Panel/Ok", &ok},      {"Hidden/Deep", &deep},
        {"Panel/Nope", nullptr}, {"", nullptr},          {"Panel/", nullptr},
        {"/Panel", nullptr},     {"Panel//Ok", nullptr}, {"Ok", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root.Find(c.path), c.expected) << '"' << c.path << '"';
    EXPECT_EQ(engine.ScreenRoot().Find("Root/Panel/Ok"), &ok);
}

TEST(ObjectTree, WorldValuesFollowTheParents) {
    Engine engine;
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    parent.transform().SetLocalPosition({10, 20, 1});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 3, 1});
    child.transform().SetLocalPosition({1, 1, 0.5f});
    child.transform().SetLocalScale({0.5f, 0.5f, 1});

    // Scale (2, 3) turns (1, 1) into (2, 3); 90 degrees counter-clockwise gives (-3, 2).
    const Vec3 world = child.transform().WorldPosition();
    // The turned offset (-3, 2) is added to the parent's (10, 20), giving (7, 22). Depth is 1 +
    // 0.5, as neither the scale of 1 nor the turn changes it.
    EXPECT_NEAR(world.x, 7, 1e-5);
    EXPECT_NEAR(world.y, 22, 1e-5);
    EXPECT_NEAR(world.z, 1.5f, 1e-5);
    EXPECT_EQ(child.transform().WorldScale(), Vec3(1, 1.5f, 1));
    EXPECT_FLOAT_EQ(child.transform().WorldRotation(), 90);

    // The child's own world position maps back to the origin of its local space.
    const auto back = child.transform().InverseTransformPoint(world);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->x, 0, 1e-5);
    EXPECT_NEAR(back->y, 0, 1e-5);

    child.transform().SetWorldPosition({0, 0, 0});
    const Vec3 origin = child.transform().WorldPosition();
    EXPECT_NEAR(origin.x, 0, 1e-5);
    EXPECT_NEAR(origin.y, 0, 1e-5);

    // A zero on one axis is enough: all x values fall together, so no single local point can be
    // given and the result is empty.
    parent.transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(child.transform().InverseTransformPoint({1, 1, 0}).has_value())
        << "nothing maps back through a zero scale";
}

TEST(ObjectTree, ReparentingKeepsLocalOrWorldValues) {
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    GameObject& b = engine.CreateObject("B");
    b.transform().SetLocalPosition({100, 0, 0});
    b.transform().SetLocalScale({2, 2, 1});
    GameObject& moving = a.CreateChild("Moving");
    moving.transform().SetLocalPosition({10, 10, 0});

    moving.SetParent(&b, /*keepWorldPosition=*/true);
    // To stay at (10, 10) under a parent at (100, 0) with scale 2, the local position becomes (10
    // - 100) / 2 = -45 and 10 / 2 = 5. The local scale becomes 1 / 2 for the same reason. Halves
    // are exact in floating point, so plain equality works.
    EXPECT_EQ(moving.transform().LocalPosition(), Vec3(-45, 5, 0));
    EXPECT_EQ(moving.transform().LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(moving.transform().WorldPosition(), Vec3(10, 10, 0));

    moving.SetParent(&a);  // local values stay
    EXPECT_EQ(moving.transform().LocalPosition(), Vec3(-45, 5, 0));
}

TEST(ObjectTree, ComponentLookupsRespectActivity) {
    Engine engine;
    GameObject& top = engine.CreateObject("Top");
    GameObject& off = top.CreateChild("Off");
    off.SetActive(false);
    Marker& hidden = off.CreateChild("Below").AddComponent<Marker>(1);
    GameObject& on = top.CreateChild("On");
    Marker& shown = on.AddComponent<Marker>(2);
    Marker& disabled = on.AddComponent<Marker>(3);
    disabled.SetEnabled(false);

    // Off comes first among the children but is inactive, so its whole subtree is passed over and
    // the marker on On is returned.
    EXPECT_EQ(top.GetComponentInChildren<Marker>(), &shown);
    // With inactive objects included, the marker two levels down under Off wins over the one
    // directly on On. The search finishes one child's subtree before it goes to the next child.
    EXPECT_EQ(top.GetComponentInChildren<Marker>(/*includeInactive=*/true), &hidden);
    // What counts is whether the object is active, not whether the component is enabled: markers 2
    // and 3 are in, and marker 1 under Off is out.
    EXPECT_EQ(top.GetComponentsInChildren<Marker>().size(), 2u) << "disabled ones count";
    EXPECT_EQ(on.GetComponents<Marker>(), (std::vector<Marker*>{&shown, &disabled}));
    EXPECT_EQ(top.GetComponent<Marker>(), nullptr);

    top.AddComponent<Marker>(4);
    EXPECT_EQ(hidden.gameObject().GetComponentInParent<Marker>()->id, 4)
        << "inactive objects on the way up are skipped";
    ASSERT_NE(hidden.gameObject().GetComponentInParent<Marker>(true), nullptr);
    EXPECT_EQ(hidden.gameObject().GetComponentInParent<Marker>(true)->id, 1) << "itself first";
    EXPECT_EQ(on.GetComponentInParent<Marker>()->id, 2);
    // Off has no marker of its own, so the search goes on up to Top.
    EXPECT_EQ(off.GetComponentInParent<Marker>(true)->id, 4);
}

// An extended transform, as the interface layer's rectangles will be.
class Boxed : public Transform {
  public:
    // The owner is passed in by ReplaceTransform; the caller gives just the arguments after it.
    Boxed(GameObject& owner, float w) : Transform(owner), width(w) {}
    float width;
};

TEST(ObjectTree, TransformCanBeReplacedByAnExtendedOne) {
    Engine engine;
    GameObject& o = engine.CreateObject("O");
    o.transform().SetLocalPosition({3, 4, 0});
    o.transform().SetLocalRotation(30);
    Handle<Transform> old(&o.transform());

    // Position and rotation carry over to the new transform, but the old one is gone afterwards,
    // as the empty handle shows. A reference to the earlier transform must not be used after this
    // call.
    Boxed& boxed = o.ReplaceTransform<Boxed>(50.0f);
    EXPECT_EQ(&o.transform(), &boxed);
    EXPECT_EQ(o.GetComponent<Boxed>(), &boxed);
    EXPECT_EQ(boxed.LocalPosition(), Vec3(3, 4, 0));
    EXPECT_FLOAT_EQ(boxed.LocalRotation(), 30);
    EXPECT_FLOAT_EQ(boxed.width, 50);
    EXPECT_FALSE(old);
}

TEST(ObjectTree, InstantiateBuildsAsleepAndWakesUnderItsParent) {
    std::vector<std::string> log;
    Engine engine;
    GameObject& parent = engine.CreateObject("List");
    // The prefab is a function that fills in an empty root. The log is captured by reference and
    // must outlive the objects, whose probes keep writing to it.
    const Prefab item = [&log](GameObject& root) {
        root.SetName("Item");
        root.AddComponent<testing::Probe>(log, "item");
        root.CreateChild("Label");
        log.push_back("built");  // nothing woke while the prefab was built
    };
    GameObject& first = engine.Instantiate(item, parent);
    GameObject& second = engine.Instantiate(item, parent);
    // For each item the build finishes before Awake, so a component sees its complete object when
    // it wakes. ParentChanged comes last, after OnEnable.
    EXPECT_EQ(log, (std::vector<std::string>{"built", "item.Awake", "item.OnEnable",
                                             "item.ParentChanged", "built", "item.Awake",
                                             "item.OnEnable", "item.ParentChanged"}));
    EXPECT_EQ(&parent.GetChild(0), &first);
    EXPECT_EQ(&parent.GetChild(1), &second);
    EXPECT_NE(&first, &second);
    EXPECT_NE(second.Find("Label"), nullptr);
}

TEST(ObjectTree, MisuseIsRefused) {
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    GameObject& b = a.CreateChild("B");
    // Either of the first two moves would make a loop in the tree, which a walk up the parents
    // would never leave.
    EXPECT_DEBUG_DEATH(a.SetParent(&b), "its descendant");
    EXPECT_DEBUG_DEATH(a.SetParent(&a), "itself");
    EXPECT_DEBUG_DEATH(engine.ScreenRoot().SetParent(&a), "cannot be moved");
    // Where the refused calls run in this process, as in a release build, they must have left the
    // tree as it was.
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), &engine.ScreenRoot());
}

}  // namespace
}  // namespace eng
