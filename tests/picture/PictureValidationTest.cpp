// Validating a read picture: a sound one passes, each breach is named (the first one fails
// the read with it), and the limits sit exactly where the screens need them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "picture/LoadWorker.h"
#include "picture/PictureValidation.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

// Serves as both a legal extreme and a spoiling value: the widest bounds a sound picture may have,
// and a colour index far past the palette.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Builds each accepted picture from the small fixture or from nothing. The edge picture is only
// one pixel high while shape 1 still spans rows 20 to 39, so passing also shows that bounds need
// not lie inside the picture.
TEST(PictureValidation, SoundPicturesPassIncludingTheLimitsThemselves) {
    EXPECT_TRUE(ValidatePicture(testing::SmallPicture()).ok());
    ShapesData edge = testing::SmallPicture();
    edge.imageWidth = kMaxPictureSide;
    edge.imageHeight = 1;
    edge.shapes[1].colorIndex = 1;                                         // the last palette entry
    // Any negative index means no colour, not just the -1 the fixture uses.
    edge.shapes[2].colorIndex = std::numeric_limits<std::int32_t>::min();  // takes no colour
    // Both ends are inclusive, so the width is -1 + 2147483647 + 1 = 2147483647, the largest
    // signed 32-bit value; one more column would not fit.
    edge.shapes[0].bounds = Shape::ShapeBounds(-kIntMax, 0, -1, 0);  // as wide as 32 bits hold
    EXPECT_TRUE(ValidatePicture(edge).ok()) << ValidatePicture(edge).error();
    ShapesData empty;
    // One pixel a side is the smallest legal size, and an empty palette and shape list are no
    // breach.
    empty.imageWidth = empty.imageHeight = 1;
    EXPECT_TRUE(ValidatePicture(empty).ok());
}

TEST(PictureValidation, EachBreachIsNamedAndTheFirstFailsTheRead) {
    struct Case {
        const char* breach;
        std::function<void(ShapesData&)> spoil;
    } cases[] = {
        {"picture size 0 x 48 is not positive", [](ShapesData& p) { p.imageWidth = 0; }},
        {"picture size 64 x -3 is not positive", [](ShapesData& p) { p.imageHeight = -3; }},
        {"picture size 16385 x 48 is larger than 16384 a side",
         [](ShapesData& p) { p.imageWidth = kMaxPictureSide + 1; }},
        {"picture size 23200 x 23200 is larger than 16384 a side",
         [](ShapesData& p) { p.imageWidth = p.imageHeight = 23200; }},
        {"shape 1: colour index 2 is not below the palette size 2",
         [](ShapesData& p) { p.shapes[1].colorIndex = 2; }},
        {"shape 0: colour index 2147483647 is not below the palette size 2",
         [](ShapesData& p) { p.shapes[0].colorIndex = kIntMax; }},
        {"shape 2: colour index 2000000000 is not below the palette size 2",
         [](ShapesData& p) { p.shapes[2].colorIndex = 2000000000; }},
        {"shape 1: bounds are inverted (10..9, 20..39)",
         [](ShapesData& p) { p.shapes[1].bounds.maxX = 9; }},
        // minX -2e9 with a stored width of -1e9: the sum wraps past the lower end.
        {"shape 0: bounds wrap around (-2000000000..1294967295, 7..7)",
         [](ShapesData& p) {
             // The largest x is still above the smallest, so comparing the two would not catch
             // this. The inclusive width is 3294967296, which becomes -1000000000 in 32 bits.
             p.shapes[0].bounds.minX = -2000000000, p.shapes[0].bounds.maxX = 1294967295;
         }},
        {"shape 1: vertex 2 is not a finite point",
         [](ShapesData& p) { p.shapes[1].vertices[2].y = std::nanf(""); }},
        // Long enough for the block-wise passes, with the offender inside a full block.
        {"shape 1: vertex 5 is not a finite point",
         [](ShapesData& p) {
             // The four original vertices stay in front, so the shape's triangle indices remain
             // valid and only vertex 5 is at fault.
             p.shapes[1].vertices.resize(40, {1, 1});
             p.shapes[1].vertices[5].x = -std::numeric_limits<float>::infinity();
         }},
        {"shape 2: index 7 is 3, not below the vertex count 3",
         [](ShapesData& p) {
             // 48 is a multiple of 3, so the count check stays quiet. Index 1 is valid, and 3 is
             // the first value outside three vertices.
             p.shapes[2].triangles.assign(48, 1);
             p.shapes[2].triangles[7] = 3;
         }},
        {"shape 0: index count 4 is not a multiple of 3",
         [](ShapesData& p) { p.shapes[0].triangles.push_back(0); }},
        {"shape 1: index 4 is 4, not below the vertex count 4",
         [](ShapesData& p) { p.shapes[1].triangles[4] = 4; }},
        {"shape 2: index 0 is 65535, not below the vertex count 3",
         [](ShapesData& p) { p.shapes[2].triangles[0] = 65535; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breach);
        // A fresh picture for each case keeps one breach from hiding the next.
        ShapesData p = testing::SmallPicture();
        c.spoil(p);
        const eng::Status status = ValidatePicture(p);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error(), c.breach);

        // The spoiled value must also survive being written and read back, so the same breach has
        // to surface from the whole read.
        const auto read = ReadPicture(WritePictureFile(p));
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().find(c.breach), std::string::npos) << read.error();
    }
}

TEST(PictureValidation, ListsEveryBreachInOrderUpToTheLimit) {
    ShapesData p = testing::SmallPicture();
    p.imageWidth = 0;
    // Four indices break the count rule, and both 7 and 9 are out of range, yet only the first bad
    // index of a shape is listed.
    p.shapes[0].triangles = {0, 1, 7, 9};
    p.shapes[2].colorIndex = 5;
    const std::vector<std::string> all = PictureBreaches(p);
    EXPECT_EQ(all, (std::vector<std::string>{
                       "picture size 0 x 48 is not positive",
                       "shape 0: index count 4 is not a multiple of 3",
                       "shape 0: index 2 is 7, not below the vertex count 3",
                       "shape 2: colour index 5 is not below the palette size 2",
                   }));
    // The limit cuts the list short but keeps its order: picture size first, then shapes by place.
    EXPECT_EQ(PictureBreaches(p, 2), (std::vector<std::string>{all[0], all[1]}));
}

}  // namespace
}  // namespace nb
