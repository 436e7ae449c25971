// The recyclable list over a pool: items only for placeholders in view, reused on scroll.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/library/ObjectPool.h"
#include "game/library/PoolObject.h"
#include "game/library/RecyclableListHandler.h"

namespace nb {
namespace {

// Runs the list handler in a small working interface: a 100 x 200 screen, a scroll rect that fills
// it and a column of 50-unit rows. The tests build a handler over numbered entries and call Setup.
// To scroll, they move the container by hand and then report it through OnListScrolled, after
// which the range and the pool are read. The items only count their callbacks, which tells reuse
// from creation. The last test needs no list and asks the pool directly.
struct Entry {
    int value = 0;
};

class CountingItem : public RecyclableListItem<Entry> {
  public:
    int initialized = 0, setups = 0, removed = 0;
    void Initialize(const std::shared_ptr<Entry>&) override { ++initialized; }
    void Setup(const std::shared_ptr<Entry>&) override { ++setups; }
    void Removed() override { ++removed; }
};

class ListWorld : public ::testing::Test {
  protected:
    ListWorld() : ui(engine) {
        ui.SetScreenSize(100, 200);
        eng::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.ReplaceTransform<eng::RectTransform>();
        canvas.AddComponent<eng::Canvas>().SetReferenceWidth(0);
        eng::GameObject& view = canvas.CreateChild("View");
        auto& viewRect = view.ReplaceTransform<eng::RectTransform>();
        // Anchored to all four sides with no extra size, the view is as large as the canvas.
        viewRect.SetAnchors({0, 0}, {1, 1});
        viewRect.SetSizeDelta({0, 0});
        eng::GameObject& content = view.CreateChild("Content");
        auto& rect = content.ReplaceTransform<eng::RectTransform>();
        // Anchored and pivoted at its top edge, the content hangs down from the top of the view,
        // so a larger y moves it up and brings later rows into view.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        auto& column = content.AddComponent<eng::VerticalLayoutGroup>();
        // The column must leave row heights alone: the expected ranges count on the 50 units given
        // by the template.
        column.SetChildControlHeight(false);
        column.SetChildForceExpandHeight(false);
        scroll = &view.AddComponent<eng::ScrollRect>();
        scroll->SetContent(&rect);
        scroll->SetViewport(&viewRect);
        // Gives the interface one frame before a test builds its handler on this scroll rect.
        engine.Step();
    }

    static std::vector<std::shared_ptr<Entry>> Data(int n) {
        std::vector<std::shared_ptr<Entry>> data;
        for (int i = 0; i < n; ++i) data.push_back(std::make_shared<Entry>(Entry{i}));
        return data;
    }
    static ListItemTemplate Template() {
        return {[](eng::GameObject& root) {
                    root.ReplaceTransform<eng::RectTransform>();
                    root.AddComponent<CountingItem>();
                },
                {100, 50}};
    }

    // The engine is declared before the interface built on it, so it is constructed first and
    // destroyed last.
    eng::Engine engine;
    eng::UISystem ui;
    eng::ScrollRect* scroll = nullptr;
};

TEST_F(ListWorld, OnlyPlaceholdersInViewCarryItemsAndScrollingReusesThem) {
    RecyclableListHandler<Entry> list(Data(500), Template(), *scroll);
    list.Setup();
    ASSERT_EQ(list.Placeholders().size(), 500u);
    EXPECT_EQ(list.Container().gameObject().GetChild(0).Name(), "pool_container");
    // 200 units of view over 50-unit rows: rows 0..3 are in view.
    EXPECT_EQ(list.TopItemIndex(), 0);
    // Row 4 starts at 4 * 50 = 200, exactly the lower edge of the view, and does not count as
    // being in view.
    EXPECT_EQ(list.BottomItemIndex(), 3);
    const std::size_t made = list.Pool().Objects().size();
    EXPECT_EQ(made, 4u);
    // Scroll step by step to the end, then jump back to the top: the pool never grows
    // beyond what one view holds (plus the row entering as one leaves).
    for (float y = 0; y <= 500 * 50 - 200; y += 37) {
        // A step of 37 is shorter than a row and does not divide 50, so the view's edges fall at
        // changing places within rows. At y = 37 the view covers 37 to 237, which touches the five
        // rows 0 to 4.
        list.Container().SetAnchoredPosition({0, y});
        list.OnListScrolled({});
    }
    list.Container().SetAnchoredPosition({0, 0});
    list.OnListScrolled({});
    EXPECT_EQ(list.TopItemIndex(), 0);
    EXPECT_EQ(list.BottomItemIndex(), 3);
    EXPECT_LE(list.Pool().Objects().size(), 6u);
    for (PoolObject* object : list.Pool().Objects()) {
        auto* item = object->gameObject().GetComponent<CountingItem>();
        EXPECT_EQ(item->initialized, 1);  // once, when made
        // An item on show has had a Setup that no Removed has answered yet, so the two counts need
        // not be equal.
        EXPECT_GE(item->setups, item->removed);
    }
}

TEST_F(ListWorld, AJumpPastTheWholeRangeRestartsItWhereTheViewIsNow) {
    RecyclableListHandler<Entry> list(Data(500), Template(), *scroll);
    list.Setup();
    list.Container().SetAnchoredPosition({0, 10000});  // rows 200..203 in view
    list.OnListScrolled({});
    EXPECT_EQ(list.TopItemIndex(), 200);
    EXPECT_EQ(list.BottomItemIndex(), 203);
    // The rows left behind must be empty, which together with the unchanged pool size below shows
    // that their items moved.
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(list.Placeholders()[static_cast<std::size_t>(i)]->gameObject().ChildCount(), 0u);
    EXPECT_EQ(list.Pool().Objects().size(), 4u);   // the same four objects, moved
    list.Container().SetAnchoredPosition({0, 0});  // and back up
    list.OnListScrolled({});
    EXPECT_EQ(list.TopItemIndex(), 0);
    EXPECT_EQ(list.BottomItemIndex(), 3);
    EXPECT_EQ(list.Pool().Objects().size(), 4u);
}

TEST_F(ListWorld, FewerDataDeactivatesPlaceholdersWithoutDestroyingThem) {
    RecyclableListHandler<Entry> list(Data(10), Template(), *scroll);
    list.Setup();
    // Three entries for ten placeholders: 0 to 2 stay active, the rest are kept but switched off.
    list.UpdateDataObjects(Data(3), -1);
    ASSERT_EQ(list.Placeholders().size(), 10u);
    EXPECT_TRUE(list.Placeholders()[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(list.Placeholders()[3]->gameObject().ActiveSelf());
    list.UpdateDataObjects(Data(0), -1);
    // Without data both ends of the range are 0, so a range of 0 to 0 does not prove that row 0 is
    // shown.
    EXPECT_EQ(list.TopItemIndex(), 0);
    EXPECT_EQ(list.BottomItemIndex(), 0);
}

TEST_F(ListWorld, HandingBackAnObjectNoPoolMadeLeavesItWhereItIs) {
    // Made by the engine directly, so it belongs to no pool. Staying active shows that the call
    // did not put it away.
    eng::GameObject& stray = engine.CreateObject("stray");
    ObjectPool::ReturnObjectToPool(stray);
    EXPECT_TRUE(stray.ActiveSelf());
}

}  // namespace
}  // namespace nb
