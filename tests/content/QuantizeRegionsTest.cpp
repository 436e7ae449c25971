// Quantising colours and absorbing small regions.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/Quantize.h"
#include "content/Regions.h"
#include "tests/content/ContentFixtures.h"

namespace {

using namespace content::testing;

bool HasColour(const content::IndexedImage& img, eng::Color32 c) {
    return std::find(img.palette.begin(), img.palette.end(), c) != img.palette.end();
}

TEST(Quantize, FlatArtWithTooManyColoursMergesTheMostAlikeAndKeepsExactColours) {
    // Five stripes; the two reds differ by a shade the eye hardly sees. The wider one wins.
    const eng::Color32 red2{224, 44, 40, 255};
    const eng::Image image = Draw(100, 20, [&](double x, double) {
        return x < 30 ? kRed : x < 40 ? red2 : x < 60 ? kGreen : x < 80 ? kBlue : kWhite;
    });
    const content::QuantizeResult q = content::Quantize(image, 4);
    EXPECT_TRUE(q.flat);
    ASSERT_EQ(q.indexed.palette.size(), 4u);
    for (eng::Color32 c : {kRed, kGreen, kBlue, kWhite}) EXPECT_TRUE(HasColour(q.indexed, c));
    EXPECT_EQ(q.indexed.At(35, 10), q.indexed.At(5, 10));
}

TEST(Quantize, PhotosGetAtMostTheColoursAskedFor) {
    // A smooth two-way gradient with grain: no exact colour repeats over an area.
    const eng::Image image = Draw(96, 96, [](double x, double y) {
        const auto grain =
            static_cast<int>((static_cast<unsigned>(x * 7919 + y * 104729) % 17)) - 8;
        auto c = [&](double v) {
            return static_cast<std::uint8_t>(std::clamp(v + grain, 0.0, 255.0));
        };
        return eng::Color32{c(x * 2.6), c(y * 2.6), c(128), 255};
    });
    for (int colours : {1, 5, 16}) {
        SCOPED_TRACE(colours);
        const content::QuantizeResult q = content::Quantize(image, colours);
        EXPECT_FALSE(q.flat);
        EXPECT_GE(q.indexed.palette.size(), 1u);
        EXPECT_LE(q.indexed.palette.size(), static_cast<size_t>(colours));
        for (std::int16_t i : q.indexed.index) {
            ASSERT_GE(i, 0);
            ASSERT_LT(static_cast<size_t>(i), q.indexed.palette.size());
        }
    }
}

TEST(Quantize, HalfTransparentPixelsFollowTheAlphaThreshold) {
    const eng::Image image = Draw(40, 10, [](double x, double) {
        return x < 10   ? eng::Color32{30, 60, 200, 127}
               : x < 20 ? eng::Color32{30, 60, 200, 128}
                        : kBlue;
    });
    const content::QuantizeResult q = content::Quantize(image, 8);
    EXPECT_EQ(q.indexed.At(5, 5), content::kTransparent);
    EXPECT_GE(q.indexed.At(15, 5), 0);
}

content::IndexedImage FromRows(const std::vector<std::string>& rows, int colours) {
    content::IndexedImage img;
    img.width = static_cast<int>(rows[0].size());
    img.height = static_cast<int>(rows.size());
    for (int c = 0; c < colours; ++c) {
        img.palette.push_back({static_cast<std::uint8_t>(c * 60), 100, 100, 255});
    }
    for (const std::string& r : rows) {
        for (char ch : r)
            img.index.push_back(ch == '.' ? content::kTransparent
                                          : static_cast<std::int16_t>(ch - '0'));
    }
    return img;
}

TEST(Regions, AreFourConnected) {
    // The two 1s touch only at a corner: two regions, not one.
    const content::IndexedImage img = FromRows({"10", "01"}, 2);
    std::vector<int> labels;
    EXPECT_EQ(content::LabelRegions(img, labels), 4);
}

TEST(Regions, SmallRegionsJoinTheNeighbourWithTheLongestBorder) {
    // The 2 x 2 block of 2s borders 0 along three pixel edges and 1 along five.
    const content::IndexedImage img = FromRows(
        {
            "000000",
            "122000",
            "122111",
            "111111",
        },
        3);
    struct Case {
        int minRegion;
        std::int16_t blockBecomes;
    };
    for (const Case c : {Case{4, 2}, Case{5, 1}}) {
        SCOPED_TRACE(c.minRegion);
        content::IndexedImage copy = img;
        content::AbsorbSmallRegions(copy, c.minRegion);
        EXPECT_EQ(copy.At(1, 1), c.blockBecomes);
        EXPECT_EQ(copy.At(2, 2), c.blockBecomes);
    }
}

TEST(Regions, AbsorbingJoinsTheRegionsItConnects) {
    // The 2 in the middle splits the 1s in two; once it is absorbed they are one region of
    // 8 pixels, large enough to stay, while the lone 0-region absorbs nothing.
    content::IndexedImage img = FromRows(
        {
            "0000000",
            "1112111",
            "0000000",
        },
        3);
    const content::AbsorbStats stats = content::AbsorbSmallRegions(img, 7);
    std::vector<int> labels;
    EXPECT_EQ(content::LabelRegions(img, labels), stats.regionsAfter);
    EXPECT_EQ(img.At(3, 1), 1);
    EXPECT_EQ(img.At(0, 1), 1);
    EXPECT_EQ(img.At(0, 0), 0);
}

TEST(Regions, ATransparentNeighbourLosesATieToAColouredOne) {
    content::IndexedImage img = FromRows(
        {
            "....",
            ".22.",
            "1221",
            "1111",
        },
        3);
    // The 2s border transparency and 1 each on four edges.
    content::AbsorbSmallRegions(img, 5);
    EXPECT_EQ(img.At(1, 1), 1);
}

}  // namespace
