// How far a picture is: regions counted from the picture, filled ones from a record's ids,
// and the percentage a tile and the panel print.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/storage/PictureProgress.h"

namespace nb {
namespace {

// Five regions; region 3 takes no colour.
ShapesData FiveRegions() {
    ShapesData picture;
    picture.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    for (std::int32_t id = 0; id < 5; ++id) {
        Shape shape;
        shape.id = id;
        // Ids 0 to 4 get colours 0, 1, 0, -1 and 0, so four regions can be filled and the total
        // expected in each case below is 4.
        shape.colorIndex = id == 3 ? -1 : id % 2;
        picture.shapes.push_back(shape);
    }
    return picture;
}

TEST(PictureProgress, CountsEachColouredRegionOnceAndNothingElse) {
    const ShapesData picture = FiveRegions();
    struct Case {
        const char* what;
        std::vector<std::int32_t> ids;
        std::int32_t filled;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"in fill order", {4, 0, 2}, 3},
        {"an id listed twice", {1, 1, 0}, 2},
        {"ids past the last region, or negative", {0, 5, 99, -1}, 1},
        {"a region that takes no colour", {3, 2}, 1},
        {"every region", {0, 1, 2, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The total comes from the picture, whatever the ids say. Of {0, 5, 99, -1} just 0 names a
        // region, so that case gives 1 of 4.
        EXPECT_EQ(CountProgress(picture, c.ids), (PictureProgress{c.filled, 4}));
    }
}

TEST(PictureProgress, PercentNeverReadsUntouchedOrDoneBeforeItIs) {
    struct Case {
        PictureProgress progress;
        int percent;
        float share;
    };
    // 1 of 178 is 0.56 percent and reads 1, while 177 of 178 is 99.4 and reads 99. With no regions
    // at all, the share is 0 instead of the result of dividing by zero.
    const Case cases[] = {
        {{0, 178}, 0, 0},   {{1, 178}, 1, 1.0f / 178},      {{75, 178}, 42, 75.0f / 178},
        {{1, 2}, 50, 0.5f}, {{177, 178}, 99, 177.0f / 178}, {{178, 178}, 100, 1},
        {{0, 0}, 0, 0},  // a picture without regions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress.DetailText());
        EXPECT_EQ(c.progress.Percent(), c.percent);
        EXPECT_FLOAT_EQ(c.progress.Share(), c.share);
    }
    EXPECT_EQ((PictureProgress{75, 178}).PercentText(), "42%");
    EXPECT_EQ((PictureProgress{75, 178}).DetailText(), "42% \u00b7 75 of 178 regions");
    // A total of 1 takes the singular "region".
    EXPECT_EQ((PictureProgress{0, 1}).DetailText(), "0% \u00b7 0 of 1 region");
}

}  // namespace
}  // namespace nb
