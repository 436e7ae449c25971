// Showing a picture whole: the largest box of its proportions in an area, and a rect inset
// in its parent placed on that box.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/graphics/PictureLetterbox.h"
#include "tests/engine/ui/UiWorld.h"

namespace nb {
namespace {

TEST(PictureLetterbox, TheLargestBoxOfThePicturesShapeInsideTheArea) {
    struct Case {
        const char* what;
        float aspect;
        eng::Vec2 box;
    };
    const Case cases[] = {
        {"landscape in portrait: full width", 4.0f / 3.0f, {300, 225}},
        {"narrower than the area: full height", 0.5f, {200, 400}},
        {"the area's own shape", 0.75f, {300, 400}},
        {"within 2% of it: the area", 0.76f, {300, 400}},
        {"no shape known: the area", 0, {300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Vec2 box = FitInside({300, 400}, c.aspect);
        EXPECT_FLOAT_EQ(box.x, c.box.x);
        EXPECT_FLOAT_EQ(box.y, c.box.y);
    }
}

// The rect keeps its inset from the parent; fitted again to another shape it takes that one,
// and the box follows the parent when it is laid out larger.
TEST(PictureLetterbox, AnInsetRectIsCentredOnTheFittedBoxAndFollowsItsParent) {
    eng::testing::UiWorld w;
    eng::RectTransform& tile = w.AddBox("Tile", 300, 400, 312, 412);
    eng::RectTransform& art =
        eng::testing::UiWorld::AddRect(tile.gameObject(), "Art", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    art.SetOffsetMin({6, 6});
    art.SetOffsetMax({-6, -6});
    auto expectRect = [&](eng::Vec2 size) {
        EXPECT_NEAR(art.Size().x, size.x, 0.01f);
        EXPECT_NEAR(art.Size().y, size.y, 0.01f);
        const auto corners = art.WorldCorners();
        const auto frame = tile.WorldCorners();
        EXPECT_NEAR(corners[0].x + corners[2].x, frame[0].x + frame[2].x, 0.01f);  // centred
        EXPECT_NEAR(corners[0].y + corners[2].y, frame[0].y + frame[2].y, 0.01f);
    };
    FitToAspect(art, 4.0f / 3.0f);
    expectRect({300, 225});
    FitToAspect(art, 0.5f);
    expectRect({200, 400});
    FitToAspect(art, 0);
    expectRect({300, 400});

    // Without an inset the box keeps its shape exactly when the parent grows.
    art.SetOffsetMin({0, 0});
    art.SetOffsetMax({0, 0});
    FitToAspect(art, 4.0f / 3.0f);
    expectRect({312, 234});
    tile.SetSizeDelta({624, 824});
    expectRect({624, 468});
}

}  // namespace
}  // namespace nb
