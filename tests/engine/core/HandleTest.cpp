// Weak handles read empty once their target is gone, whatever lives at the address later.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "tests/engine/core/Probe.h"

namespace eng {
namespace {

using testing::Marker;

TEST(Handle, DestroyedTargetStaysEmptyWhenAnotherObjectTakesItsPlace) {
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    Marker& ma = a.AddComponent<Marker>(1);
    Handle<GameObject> objectA(a);
    Handle<Marker> markerA(ma);
    Handle<Component> componentA = markerA;  // converts to the base type
    const void* addressA = &a;

    engine.DestroyImmediate(a);
    EXPECT_FALSE(objectA);
    EXPECT_EQ(objectA.Get(), nullptr);
    EXPECT_EQ(markerA.Get(), nullptr);
    EXPECT_FALSE(componentA);

    // New objects (often at A's old address when the allocator reuses it) are not A.
    for (int i = 0; i < 8; ++i) {
        GameObject& b = engine.CreateObject("B");
        b.AddComponent<Marker>(2);
        EXPECT_FALSE(objectA) << "B at A's address: " << (&b == addressA);
        EXPECT_FALSE(markerA);
        EXPECT_EQ(Handle<GameObject>(b).Get(), &b);
    }
}

TEST(Handle, DeferredDestructionKeepsTheHandleUntilTheFrameEnds) {
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    GameObject& child = a.CreateChild("Child");
    Handle<GameObject> ha(a);
    Handle<GameObject> hchild(child);
    Handle<Transform> htransform(&child.transform());

    engine.Destroy(a);
    ASSERT_TRUE(ha);
    EXPECT_TRUE(ha->IsBeingDestroyed());
    EXPECT_TRUE(hchild->IsBeingDestroyed()) << "a child goes with its parent";
    EXPECT_FALSE(hchild->ActiveInHierarchy());

    engine.Step();
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hchild);
    EXPECT_FALSE(htransform);
    EXPECT_TRUE(Handle<GameObject>() == Handle<GameObject>(nullptr)) << "empty handles are equal";
}

}  // namespace
}  // namespace eng
