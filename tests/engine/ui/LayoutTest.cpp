// Automatic layout: the grid places only active children, box layouts share space, the size
// fitter grows a container, and lazy layout rebuilds once per frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

// Lower-left corner of a child in its parent's space, measured from the parent's top-left
// corner (x right, y down), as layouts think of it.
Vec2 FromTopLeft(const RectTransform& child) {
    // The child must sit directly under another RectTransform; otherwise the cast gives null and
    // the next line has nothing to read.
    const auto* parent = dynamic_cast<const RectTransform*>(child.Parent());
    const Rect p = parent->LocalRect();
    const Rect r = child.LocalRect();
    const Vec3 pos = child.LocalPosition();
    // Local rectangles are relative to their own pivot, so the child's position is added first. A
    // 100 x 50 cell with a centred pivot at (55, -33), in a parent whose pivot is its top-left
    // corner, gives x = 55 - 50 = 5 and y = 0 - (-33 + 25) = 8: the child's upper-left corner.
    return {pos.x + r.x - p.x, p.yMax() - (pos.y + r.yMax())};
}

// A layout element that counts how often the rebuild asks it for its input.
class CountingElement : public Component, public ILayoutElement {
  public:
    // Counting in the horizontal pass alone makes one rebuild add one.
    void CalculateLayoutInputHorizontal() override { ++count; }
    float PreferredWidth() const override { return 40; }
    int count = 0;
};

// A grid 340 wide and 0 high, pinned to the canvas's top-left, with its cells in creation order.
// The members are initialised in the order declared, so container must stay above grid, which is
// added to it.
struct Grid {
    UiWorld& w;
    RectTransform& container;
    GridLayoutGroup& grid;
    std::vector<RectTransform*> cells;

    Grid(UiWorld& world, int count)
        : w(world),
          container(
              world.AddRect(*world.canvasObject, "Grid", {0, 1}, {0, 1}, {0, 0}, {340, 0}, {0, 1})),
          grid(container.gameObject().AddComponent<GridLayoutGroup>()) {
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 5});
        // The first two values are the horizontal padding, the third is the top, which puts the
        // first row at y = 8.
        grid.SetPadding({5, 5, 8, 0});
        // Cells start at 1 x 1 and centred, so the sizes and places the tests expect can only come
        // from the layout.
        for (int i = 0; i < count; ++i)
            cells.push_back(&world.AddRect(container.gameObject(), "cell", {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, 0}, {1, 1}));
    }
};

TEST(GridLayout, PlacesOnlyActiveChildrenInRowsThatFit) {
    UiWorld w;
    Grid g(w, 5);
    g.cells[1]->gameObject().SetActive(false);
    // Lays out at once, without waiting for the layout phase of a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(g.container);
    // 340 wide with padding 5 + 5: three cells of 100 with spacing 10 fit per row.
    EXPECT_EQ(FromTopLeft(*g.cells[0]), (Vec2{5, 8}));
    EXPECT_EQ(FromTopLeft(*g.cells[2]), (Vec2{115, 8}));
    EXPECT_EQ(FromTopLeft(*g.cells[3]), (Vec2{225, 8}));
    // The fourth active cell wraps to the second row: y = 8 + 50 + 5 = 63.
    EXPECT_EQ(FromTopLeft(*g.cells[4]), (Vec2{5, 63}));
    EXPECT_EQ(g.cells[4]->Size(), (Vec2{100, 50}));

    // Reactivating the cell moves the others along at the next layout phase, without any
    // explicit rebuild.
    g.cells[1]->gameObject().SetActive(true);
    w.engine.Step();
    EXPECT_EQ(FromTopLeft(*g.cells[1]), (Vec2{115, 8}));
    // Now the fifth active cell, it moves to the second column of the second row: x = 5 + 100 + 10
    // = 115.
    EXPECT_EQ(FromTopLeft(*g.cells[4]), (Vec2{115, 63}));
}

TEST(GridLayout, StartCornerAndFixedColumns) {
    UiWorld w;
    Grid g(w, 3);
    g.grid.SetPadding({});
    g.grid.SetSpacing({});
    g.grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g.grid.SetConstraintCount(2);
    // Filling starts at the right, so the first cell has x = 100, the second x = 0, and the third
    // wraps back to x = 100 one row down.
    g.grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    // Exactly two columns by two rows of 100 x 50 cells, so no spare room can shift the result.
    g.container.SetSizeDelta({200, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(g.container);
    EXPECT_EQ(FromTopLeft(*g.cells[0]), (Vec2{100, 0}));
    EXPECT_EQ(FromTopLeft(*g.cells[1]), (Vec2{0, 0}));
    EXPECT_EQ(FromTopLeft(*g.cells[2]), (Vec2{100, 50}));
}

TEST(ContentSizeFitter, GrowsTheGridWithItsChildren) {
    UiWorld w;
    Grid g(w, 7);
    auto& fitter = g.container.gameObject().AddComponent<ContentSizeFitter>();
    // Only the height is fitted; the width stays fixed and decides how many cells go in a row.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    w.engine.Step();
    // Three rows: 8 + 3 x 50 + 2 x 5 + 0.
    EXPECT_FLOAT_EQ(g.container.Size().y, 168);
    EXPECT_FLOAT_EQ(g.container.Size().x, 340) << "horizontal is left alone";
    // Three active cells remain and fill one row: 8 + 50 = 58, so the fitter shrinks the container
    // as well as growing it.
    for (int i = 3; i < 7; ++i) g.cells[i]->gameObject().SetActive(false);
    w.engine.Step();
    EXPECT_FLOAT_EQ(g.container.Size().y, 58);
}

TEST(BoxLayout, HorizontalSharesSpareRoomByFlexibility) {
    UiWorld w;
    RectTransform& row =
        w.AddRect(*w.canvasObject, "Row", {0, 1}, {0, 1}, {0, 0}, {300, 60}, {0, 1});
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({10, 10, 5, 5});
    // With forced expansion off, spare width goes only to children that ask for it through a
    // flexible width, and the items keep their preferred height of 20 in the 50 left inside the
    // padding.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(
            &w.AddRect(row.gameObject(), "item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    for (RectTransform* item : items) {
        auto& e = item->gameObject().AddComponent<LayoutElement>();
        e.SetPreferredWidth(50);
        e.SetPreferredHeight(20);
    }
    items[2]->gameObject().GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(FromTopLeft(*items[0]), (Vec2{10, 5}));
    // Each item starts after the previous one and the spacing: 10 + 50 + 10 = 70, then 70 + 50 +
    // 10 = 130.
    EXPECT_EQ(FromTopLeft(*items[1]), (Vec2{70, 5}));
    EXPECT_EQ(FromTopLeft(*items[2]), (Vec2{130, 5}));
    // 300 - 20 padding - 20 spacing - 150 preferred = 110 spare, all to the flexible one.
    EXPECT_EQ(items[2]->Size(), (Vec2{160, 20}));
    EXPECT_EQ(items[0]->Size(), (Vec2{50, 20}));
}

TEST(BoxLayout, VerticalWithoutSizeControlAlignsAndFitsItsContent) {
    UiWorld w;
    RectTransform& column =
        w.AddRect(*w.canvasObject, "Col", {0, 1}, {0, 1}, {0, 0}, {200, 0}, {0, 1});
    auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(4);
    // Without size control the layout reads the children's own sizes and only places them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    column.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& a =
        w.AddRect(column.gameObject(), "a", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 30});
    RectTransform& b =
        w.AddRect(column.gameObject(), "b", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 20});
    w.engine.Step();
    // The column starts with no height and is fitted to 30 + 4 + 20 = 54.
    EXPECT_FLOAT_EQ(column.Size().y, 54);
    // Centred across the 200 width: (200 - 100) / 2 = 50 for the first and (200 - 60) / 2 = 70 for
    // the second, which starts at y = 30 + 4 = 34.
    EXPECT_EQ(FromTopLeft(a), (Vec2{50, 0}));
    EXPECT_EQ(FromTopLeft(b), (Vec2{70, 34}));
    EXPECT_EQ(b.Size(), (Vec2{60, 20})) << "sizes are kept";
}

TEST(LazyLayout, OneRebuildPerFrameHoweverManyChanges) {
    UiWorld w;
    Grid g(w, 6);
    // The probe sits on the grid's own object, so a rebuild of the grid asks it for its input too.
    auto& probe = g.container.gameObject().AddComponent<CountingElement>();
    w.engine.Step();
    // The first step lays out the new grid; resetting afterwards leaves only the rebuilds caused
    // by the changes below.
    probe.count = 0;
    for (RectTransform* cell : g.cells) cell->SetSizeDelta({7, 7});
    g.grid.SetSpacing({1, 1});
    g.cells[0]->gameObject().SetActive(false);
    // Six resized cells, a new spacing and a deactivated cell queue the same container, which is
    // held once until the next step.
    EXPECT_EQ(w.ui.QueuedLayoutCount(), 1u) << "all marks land on the one layout root";
    w.engine.Step();
    EXPECT_EQ(probe.count, 1);
    w.engine.StepFrames(3);
    EXPECT_EQ(probe.count, 1) << "nothing changed: no rebuild";
}

}  // namespace
}  // namespace eng
