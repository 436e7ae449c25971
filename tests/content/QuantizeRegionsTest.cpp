// Quantising colours and absorbing small regions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

std::vector<std::string> Rows(const content::IndexedImage& img) {
    std::vector<std::string> rows;
    for (int y = 0; y < img.height; ++y) {
        std::string row;
        for (int x = 0; x < img.width; ++x) {
            const std::int16_t i = img.At(x, y);
            row += i < 0 ? '.' : static_cast<char>('0' + i);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Regions, ASmallRegionDissolvesPixelByPixelIntoItsNearestNeighbours) {
    // The band of 2s (24 pixels) is too small. Its top row is nearest the 0s, its bottom
    // row the 1s; its middle row is as near to both and goes to 1, the colour nearer 2.
    const std::string zeros(8, '0'), twos(8, '2'), ones(8, '1');
    content::IndexedImage img =
        FromRows({zeros, zeros, zeros, zeros, twos, twos, twos, ones, ones, ones, ones}, 3);
    const content::DissolveStats stats = content::DissolveSmallRegions(img, {25, 0});
    EXPECT_EQ(Rows(img), (std::vector<std::string>{zeros, zeros, zeros, zeros, zeros, ones, ones,
                                                   ones, ones, ones, ones}));
    EXPECT_EQ(stats.small, 1);
    EXPECT_EQ(stats.regionsAfter, 2);
}

TEST(Regions, ARegionOfExactlyTheSmallestSizeStays) {
    // A 4 x 3 block of 1s (12 pixels) amid 0s: the limit is the fewest pixels a region keeps.
    struct Case {
        int minRegion;
        bool stays;
    };
    for (const Case c : {Case{12, true}, Case{13, false}}) {
        SCOPED_TRACE(c.minRegion);
        content::IndexedImage img = FromRows({"000000", "011110", "011110", "011110", "000000"}, 2);
        const content::DissolveStats stats = content::DissolveSmallRegions(img, {c.minRegion, 0});
        EXPECT_EQ(img.At(2, 2) == 1, c.stays);
        EXPECT_EQ(stats.small, c.stays ? 0 : 1);
    }
}

TEST(Regions, DissolvingTheSmallLetsTheRestGrowAndJoin) {
    // Only the lone 2 is small: it sits between two runs of 1s and takes their colour (nearer
    // its own than 0), joining them into one region.
    content::IndexedImage img = FromRows(
        {
            "0000000",
            "1112111",
            "0000000",
        },
        3);
    const content::DissolveStats stats = content::DissolveSmallRegions(img, {2, 0});
    EXPECT_EQ(Rows(img), (std::vector<std::string>{"0000000", "1111111", "0000000"}));
    EXPECT_EQ(stats.regionsBefore, 5);
    EXPECT_EQ(stats.regionsAfter, 3);
}

TEST(Regions, SliversNarrowerThanTheLimitDissolveWhateverTheirSize) {
    // Bands of 1s two and three pixels high, as long as the image, between 0s and 2s.
    struct Case {
        int bandRows;
        double minWidth;
        bool dissolved;
    };
    for (const Case c : {Case{2, 2.5, true}, Case{3, 2.5, false}, Case{3, 3.5, true}}) {
        SCOPED_TRACE(std::to_string(c.bandRows) + " rows, limit " + std::to_string(c.minWidth));
        std::vector<std::string> rows(8, std::string(40, '0'));
        for (int r = 0; r < c.bandRows; ++r) rows.push_back(std::string(40, '1'));
        for (int r = 0; r < 8; ++r) rows.push_back(std::string(40, '2'));
        content::IndexedImage img = FromRows(rows, 3);
        const content::DissolveStats stats = content::DissolveSmallRegions(img, {1, c.minWidth});
        EXPECT_EQ(stats.slivers, c.dissolved ? 1 : 0);
        EXPECT_EQ(img.At(20, 8) == 1, !c.dissolved);
    }
}

TEST(Regions, WidthsMeasureTheWidestPartAndCountThePictureEdge) {
    // A 5-wide block with a 1-wide tail: 5. The 0s around it touch the picture's edge on
    // every side, which bounds them to 3.
    const content::IndexedImage img = FromRows(
        {
            "0000000000000",
            "0111110000000",
            "0111111111110",
            "0111110000000",
            "0111110000000",
            "0111110000000",
            "0000000000000",
        },
        2);
    std::vector<int> labels;
    const int count = content::LabelRegions(img, labels);
    const std::vector<float> widths = content::RegionWidths(labels, count, img.width, img.height);
    EXPECT_FLOAT_EQ(widths[static_cast<size_t>(labels[2 * 13 + 3])], 5);
    EXPECT_FLOAT_EQ(widths[static_cast<size_t>(labels[0])], 3);
}

TEST(Regions, ATransparentNeighbourLosesATieToAColouredOne) {
    // The 2 is next to transparency and to 1s.
    content::IndexedImage img = FromRows({"....", "1211", "1111"}, 3);
    content::DissolveSmallRegions(img, {2, 0});
    EXPECT_EQ(img.At(1, 1), 1);
}

TEST(Regions, WhenNothingWouldStayTheLargestRegionDoes) {
    content::IndexedImage img = FromRows({"0011", "0111"}, 2);
    content::DissolveSmallRegions(img, {100, 0});
    EXPECT_EQ(Rows(img), (std::vector<std::string>{"1111", "1111"}));
}

// A w x h image of 0s with a block of 1s at (x0, y0) of bw x bh.
content::IndexedImage Block(int w, int h, int x0, int y0, int bw, int bh) {
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '0'));
    for (int y = y0; y < y0 + bh; ++y)
        for (int x = x0; x < x0 + bw; ++x)
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '1';
    return FromRows(rows, 2);
}

TEST(Regions, ARegionWithoutRoomForItsNumberDissolves) {
    // A 7 x 20 block holds a 7-pixel square but not an 8-pixel one, whatever its length; the
    // first palette colour is a colour like any other, so a block of 0s amid 1s goes too.
    struct Case {
        double room;
        std::int16_t blockColour;
        bool stays;
    };
    for (const Case c :
         {Case{7, 1, true}, Case{8, 1, false}, Case{7, 0, true}, Case{8, 0, false}}) {
        SCOPED_TRACE("room " + std::to_string(c.room) + ", block of " +
                     std::to_string(c.blockColour));
        content::IndexedImage img = Block(30, 30, 5, 5, 7, 20);
        if (c.blockColour == 0)
            for (std::int16_t& i : img.index) i = static_cast<std::int16_t>(1 - i);
        const content::DissolveStats stats = content::DissolveSmallRegions(img, {1, 0, c.room});
        EXPECT_EQ(img.At(8, 15) == c.blockColour, c.stays);
        EXPECT_EQ(stats.cramped, c.stays ? 0 : 1);
    }
}

TEST(Regions, TheSmallestGoFirstSoThatWhatTheyJoinCanStay) {
    // A ring of 1s too thin for the room rule around a dot of 2s that is too small, amid
    // plenty of 0s: the dot goes first, into the ring, which then is a solid 8 x 8 block
    // with room to stay.
    const std::vector<std::string> flower = {
        "11111111", "11111111", "11222211", "11222211",
        "11222211", "11222211", "11111111", "11111111",
    };
    std::vector<std::string> rows(24, std::string(24, '0'));
    for (size_t y = 0; y < flower.size(); ++y) rows[y + 8].replace(8, 8, flower[y]);
    content::IndexedImage img = FromRows(rows, 3);
    const content::DissolveStats stats = content::DissolveSmallRegions(img, {20, 0, 7});
    EXPECT_EQ(img.At(11, 11), 1);
    EXPECT_EQ(img.At(8, 8), 1);
    EXPECT_EQ(stats.small, 1);
    EXPECT_EQ(stats.cramped, 0);
}

TEST(Regions, ThinPartsOfARegionGoToTheRegionsAroundThem) {
    // A 6 x 6 block of 1s with a tail one pixel high: the tail goes to the 0s, the block
    // stays whole.
    content::IndexedImage img = Block(20, 12, 2, 3, 6, 6);
    for (int x = 8; x < 18; ++x) img.index[static_cast<size_t>(5 * 20 + x)] = 1;
    content::DissolveSmallRegions(img, {1, 0, 0, 3});
    EXPECT_EQ(img.At(12, 5), 0);
    EXPECT_EQ(img.At(2, 3), 1);
    EXPECT_EQ(img.At(7, 8), 1);
}

}  // namespace
