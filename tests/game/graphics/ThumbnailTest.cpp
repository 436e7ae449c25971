// Picture thumbnails: the tile's child graphic, white regions over black or a gradient.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/graphics/ThumbnailGraphic.h"
#include "game/graphics/TileThumbnail.h"
#include "tests/engine/ui/UiWorld.h"
#include "tests/game/graphics/GraphicsFixtures.h"

namespace nb {
namespace {

using eng::testing::UiWorld;

// Each call builds its own ShapesData, so entries from two calls never share a picture object.
LibraryEntry Picture(bool special) {
    LibraryEntry level;
    level.levelFileData = std::make_shared<ShapesData>(testing::CanvasPicture());
    level.special = special;
    return level;
}

TEST(ThumbnailTest, OneChildGraphicMadeOnFirstUseAndReused) {
    UiWorld w;
    auto& creator =
        w.AddBox("Thumb", 300, 400, 300, 400).gameObject().AddComponent<TileThumbnail>();
    creator.Clear();  // never set up: nothing happens
    // An entry with only the link flag set must leave the tile without a child, so the count stays
    // 0 until a real picture arrives.
    LibraryEntry link;
    link.ads = true;
    creator.Setup(link);
    EXPECT_EQ(creator.gameObject().ChildCount(), 0u);
    creator.Setup(Picture(false));
    ASSERT_EQ(creator.gameObject().ChildCount(), 1u);
    // Kept to compare after the next Setup: a different, special picture has to reuse this very
    // component, not replace it with a new one.
    ThumbnailGraphic* first = creator.pictureImages;
    EXPECT_EQ(creator.gameObject().GetChild(0).Name(), "picture_image");
    creator.Setup(Picture(true));
    EXPECT_EQ(creator.gameObject().ChildCount(), 1u);
    EXPECT_EQ(creator.pictureImages, first);
}

// Setup takes the picture and Rebuild makes the vertices, so each look at the mesh comes after a
// Rebuild.
TEST(ThumbnailTest, RegionsAreWhiteOverBlackOrOverAGradientThatChangesAtEverySetup) {
    UiWorld w;
    auto& image =
        w.AddBox("Image", 300, 400, 300, 400).gameObject().AddComponent<ThumbnailGraphic>();
    const auto picture = std::make_shared<ShapesData>(testing::CanvasPicture());
    image.Setup(picture, false);
    image.Rebuild();
    const auto& plain = image.Mesh().Vertices();
    // The backing takes vertices 0 to 3, the three regions the next 3 + 4 + 3, so indices 4 to 13
    // must be white and fringes start at 14.
    const std::size_t regionsEnd = 4u + 3 + 4 + 3;  // the edge fringes follow
    ASSERT_GT(plain.size(), regionsEnd);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(plain[static_cast<std::size_t>(k)].color, (eng::Color32{0, 0, 0, 255}));
    // Filled regions are white too: a thumbnail shows no progress.
    for (std::size_t k = 4; k < regionsEnd; ++k)
        EXPECT_EQ(plain[k].color, (eng::Color32{255, 255, 255, 255}));

    image.Setup(picture, true);
    // A copy, since the next Setup changes the member.
    const auto first = image.gradient;
    image.Rebuild();
    for (int k = 0; k < 4; ++k) {
        const eng::Color32 c = image.Mesh().Vertices()[static_cast<std::size_t>(k)].color;
        EXPECT_EQ(c.a, 255);
        // The largest channel decides: {255, 90, 0} would pass, {200, 200, 200} would not.
        EXPECT_EQ(std::max({c.r, c.g, c.b}), 255);  // value 1: bright
    }
    image.Setup(picture, true);
    // No Rebuild comes between, so Setup itself must pick the new colours. Differing sums mean at
    // least one of these three channels changed.
    EXPECT_NE(first[0].r + first[1].g + first[2].b,
              image.gradient[0].r + image.gradient[1].g + image.gradient[2].b);

    // The mesh still holds the special picture built above, so Rebuild must also drop old
    // vertices.
    image.Setup(std::make_shared<ShapesData>(), true);  // no shapes: no backing either
    image.Rebuild();
    EXPECT_TRUE(image.Mesh().Vertices().empty());
    image.Clear();
    EXPECT_FALSE(image.Enabled());
}

}  // namespace
}  // namespace nb
