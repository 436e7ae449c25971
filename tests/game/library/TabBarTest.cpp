// The category bar: the selected tab is brought into view, whoever selects it, and a tap
// on the bar while it glides stops it and selects the tab under the finger.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/library/MenuToggle.h"
#include "tests/game/library/LibraryWorld.h"

namespace nb {
namespace {

using Span = MenuToggle::Span;

TEST(TabBar, ShiftToShowMovesATabInWithItsNeighbourPeekingOut) {
    // A 540-unit view over 1800 units of content; tabs are 150 wide, the margin 75.
    const Span view{0, 540};
    struct Case {
        const char* what;
        Span tab, content;
        float shift;
    };
    for (const Case& c : {
             Case{"in view", {200, 350}, {-100, 1700}, 0},
             Case{"touching both edges of its room", {0, 150}, {0, 1800}, 0},
             Case{"cut by the right edge", {450, 600}, {0, 1800}, -135},
             Case{"beyond the right edge", {1000, 1150}, {0, 1800}, -685},
             Case{"cut by the left edge", {-50, 100}, {-500, 1300}, 125},
             Case{"the last one: no more than the content's end", {1600, 1750}, {0, 1770}, -1230},
             Case{"the first one: no more than the content's start",
                  {-282, -132},
                  {-300, 1500},
                  300},
             Case{
                 "content narrower than the view rests at its start", {-100, 50}, {-118, 300}, 118},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(MenuToggle::ShiftToShow(c.tab, view, c.content, 75), c.shift);
    }
    // A view hardly wider than a tab: the margin shrinks so that the tab fits.
    EXPECT_FLOAT_EQ(MenuToggle::ShiftToShow({300, 450}, {0, 170}, {0, 1800}, 75), -290);
}

// Ten categories and My Pictures: a bar of 1786 units, wider than a phone and a desktop.
constexpr const char* kCatalogue = R"({ "CategoriesList": [
  { "CategoryName": "Animals", "coloringImage": [] }, { "CategoryName": "Food", "coloringImage": [] },
  { "CategoryName": "Places", "coloringImage": [] }, { "CategoryName": "Nature", "coloringImage": [] },
  { "CategoryName": "Mandalas", "coloringImage": [] },
  { "CategoryName": "Patterns", "coloringImage": [] },
  { "CategoryName": "Glow", "coloringImage": [] }, { "CategoryName": "Sea", "coloringImage": [] },
  { "CategoryName": "Birds", "coloringImage": [] }, { "CategoryName": "Space", "coloringImage": [] }
] })";
constexpr int kMyPicturesTab = 10;

class Bar {
  public:
    explicit Bar(testing::LibraryWorld& world) : world_(world), m_(world.Open()) {}

    eng::RectTransform& Tab(int k) const {
        return *m_.categoryScroll->Content()
                    ->gameObject()
                    .GetChild(static_cast<std::size_t>(k))
                    .GetComponent<eng::RectTransform>();
    }
    // The extent of rect on the screen, in pixels.
    static Span OnScreen(const eng::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {corners[0].x, corners[2].x};
    }
    Span View() const { return OnScreen(m_.categoryScroll->ViewRect()); }
    bool WhollyInView(int k) const {
        const Span tab = OnScreen(Tab(k)), view = View();
        return tab.min >= view.min - 0.5f && tab.max <= view.max + 0.5f;
    }
    eng::Vec2 Centre(int k) const {
        const auto corners = Tab(k).WorldCorners();
        return (corners[0].xy() + corners[2].xy()) / 2;
    }
    float ContentX() const { return m_.categoryScroll->Content()->AnchoredPosition().x; }
    // The tab wholly in view whose centre is nearest the middle of the bar.
    int Middle() const {
        const Span view = View();
        const float middle = (view.min + view.max) / 2;
        int best = -1;
        for (int k = 0; k <= kMyPicturesTab; ++k)
            if (WhollyInView(k) &&
                (best < 0 || std::abs(Centre(k).x - middle) < std::abs(Centre(best).x - middle)))
                best = k;
        return best;
    }
    int Selected() const { return m_.selectedPage; }

    // A fling from right to left along the bar: the finger lifts at speed.
    void Fling() {
        eng::Vec2 at = Centre(2);
        world_.input.PushFingerDown(1, at);
        world_.engine.Step();
        for (int s = 0; s < 4; ++s) {
            const eng::Vec2 next = at - eng::Vec2{60, 0};
            world_.input.PushFingerMove(1, next, at);
            at = next;
            world_.engine.Step();
        }
        world_.input.PushFingerUp(1, at);
        world_.engine.Step();
    }
    // A tap on tab k as it is now, right of its centre by dx, the finger held down for a few
    // frames as a player's is; returns how far the bar moved under the finger.
    float TapHeld(int k, float dx = 0) {
        const eng::Vec2 at = Centre(k) + eng::Vec2{dx, 0};
        world_.input.PushFingerDown(1, at);
        world_.engine.Step();
        const float pressed = ContentX();
        world_.engine.StepFrames(5);
        const float moved = ContentX() - pressed;
        world_.input.PushFingerUp(1, at);
        world_.engine.StepFrames(2);
        return moved;
    }

  private:
    testing::LibraryWorld& world_;
    LibraryController& m_;
};

TEST(TabBar, TheSelectedTabIsInViewWhenTheLibraryOpensOnIt) {
    struct Case {
        int width, height;
        std::int32_t category;  // the one chosen last
        int tab;
    };
    for (const Case& c :
         {Case{540, 960, PictureCatalogue::kOwnCategoryId, kMyPicturesTab}, Case{540, 960, 6, 6},
          Case{1280, 800, PictureCatalogue::kOwnCategoryId, kMyPicturesTab}, Case{1280, 800, 8, 8},
          Case{540, 960, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", tab " +
                     std::to_string(c.tab));
        testing::LibraryWorld world(kCatalogue, c.width, c.height);
        world.app.choice.categoryId = c.category;
        Bar bar(world);
        EXPECT_EQ(bar.Selected(), c.tab);
        EXPECT_TRUE(bar.WhollyInView(c.tab));
        if (c.tab == 0) {
            EXPECT_FLOAT_EQ(bar.ContentX(), 0);  // nothing to scroll for
        }
    }
}

TEST(TabBar, TheSelectedTabStaysInViewWhenTheWindowNarrows) {
    testing::LibraryWorld world(kCatalogue, 1280, 800);
    world.app.choice.categoryId = 7;
    Bar bar(world);
    ASSERT_TRUE(bar.WhollyInView(7));
    world.ui->SetRenderer(nullptr);  // the screen keeps the size it is given
    world.ui->SetScreenSize(540, 960);
    world.input.SetScreenSize(540, 960);
    world.engine.StepFrames(3);
    EXPECT_TRUE(bar.WhollyInView(7));
}

TEST(TabBar, ATapWhileTheBarGlidesStopsItAndSelectsTheTabUnderTheFinger) {
    {
        SCOPED_TRACE("the glide of a fling");
        testing::LibraryWorld world(kCatalogue);
        Bar bar(world);
        bar.Fling();
        const float released = bar.ContentX();
        world.engine.StepFrames(3);
        ASSERT_LT(bar.ContentX(), released - 30) << "it glides on";
        const int middle = bar.Middle();
        ASSERT_GT(middle, 0);
        EXPECT_FLOAT_EQ(bar.TapHeld(middle), 0);
        EXPECT_EQ(bar.Selected(), middle);
        EXPECT_TRUE(bar.WhollyInView(middle));
    }
    {
        SCOPED_TRACE("the glide that brings a tapped tab into view");
        testing::LibraryWorld world(kCatalogue, 1280, 800);
        Bar bar(world);
        const int cut = 7;  // "Sea", cut by the bar's right edge
        ASSERT_FALSE(bar.WhollyInView(cut));
        const float before = bar.ContentX();
        bar.TapHeld(cut);
        EXPECT_EQ(bar.Selected(), cut);
        world.engine.StepFrames(40);
        EXPECT_TRUE(bar.WhollyInView(cut));
        EXPECT_LT(bar.ContentX(), before);

        // Back to the start, then tap the cut tab and, while the bar glides, its neighbour
        // near the edge the glide moves away: a bar gliding on under the held finger would
        // bring the gap or the cut tab under it, and the tap would be lost.
        world.Tap("Canvas/Safe/Strip/Tab/Library/Tabs/Viewport/Content/Tab_0");
        world.engine.StepFrames(40);
        ASSERT_FALSE(bar.WhollyInView(cut));
        const eng::Vec2 at = bar.Centre(cut);
        world.input.PushFingerDown(1, at);
        world.engine.Step();
        world.input.PushFingerUp(1, at);
        world.engine.StepFrames(2);
        ASSERT_EQ(bar.Selected(), cut);
        const int glow = cut - 1;
        ASSERT_TRUE(bar.WhollyInView(glow));
        const float nearItsRightEdge = (Bar::OnScreen(bar.Tab(glow)).max - bar.Centre(glow).x) - 10;
        EXPECT_FLOAT_EQ(bar.TapHeld(glow, nearItsRightEdge), 0);
        EXPECT_EQ(bar.Selected(), glow);
    }
}

}  // namespace
}  // namespace nb
