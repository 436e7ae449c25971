// The picture compiler's guarantees on small drawn fixtures: the invariants the game relies
// on, regions that match the source pixel for pixel, holes, anti-aliased edges, transparent
// areas, absorbed specks, the outline gap and an exact read-back.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/Check.h"
#include "content/Compiler.h"
#include "content/MeshContains.h"
#include "picture/LoadWorker.h"
#include "picture/PictureFile.h"
#include "tests/content/ContentFixtures.h"
#include "tests/picture/PictureFixtures.h"

namespace {

using namespace content::testing;

eng::Color32 PaletteColour(const nb::ShapesData& p, int index) {
    return eng::Color32::From(p.colors[static_cast<size_t>(index)]);
}

// Rounding, not truncation: palette channels are stored as whole 0..255 values.
eng::Color32 Rounded(const eng::Color& c) {
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), 255};
}

std::vector<const nb::Shape*> ShapesAt(const nb::ShapesData& p, float x, float y) {
    std::vector<const nb::Shape*> hits;
    for (const nb::Shape& s : p.shapes) {
        if (content::ShapeContains(s, x, y)) hits.push_back(&s);
    }
    return hits;
}

// Every source pixel well inside a flat area (its 7 x 7 neighbourhood is one colour) lies
// in exactly one shape, and that shape has the pixel's colour (or none, for transparency).
void ExpectRegionsMatchSource(const eng::Image& image, const nb::ShapesData& p) {
    int failures = 0;
    for (int row = 3; row + 3 < image.height && failures < 5; ++row) {
        for (int x = 3; x + 3 < image.width && failures < 5; ++x) {
            const eng::Color32 c = image.At(x, row);
            bool flat = true;
            for (int dy = -3; dy <= 3 && flat; ++dy)
                for (int dx = -3; dx <= 3 && flat; ++dx) flat = image.At(x + dx, row + dy) == c;
            if (!flat) continue;
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(image.height - row) - 0.5f;
            const auto hits = ShapesAt(p, px, py);
            if (hits.size() != 1) {
                ADD_FAILURE() << "pixel (" << x << ", " << row << ") lies in " << hits.size()
                              << " shapes";
                ++failures;
                continue;
            }
            const nb::Shape& s = *hits[0];
            if (c.a == 0) {
                if (s.colorIndex >= 0) {
                    ADD_FAILURE() << "transparent pixel (" << x << ", " << row << ") has colour";
                    ++failures;
                }
            } else if (s.colorIndex < 0 ||
                       Rounded(p.colors[static_cast<size_t>(s.colorIndex)]) != c) {
                ADD_FAILURE() << "pixel (" << x << ", " << row << ") has the wrong colour";
                ++failures;
            }
        }
    }
}

std::set<std::uint32_t> PaletteSet(const nb::ShapesData& p) {
    std::set<std::uint32_t> out;
    for (const eng::Color& c : p.colors) {
        const eng::Color32 q = Rounded(c);
        out.insert((std::uint32_t{q.r} << 16) | (std::uint32_t{q.g} << 8) | q.b);
    }
    return out;
}
std::uint32_t Key(eng::Color32 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

nb::ShapesData Compile(const eng::Image& image, content::CompileOptions options = {}) {
    auto picture = content::CompilePicture(image, options);
    EXPECT_TRUE(picture) << picture.error();
    return picture.value_or(nb::ShapesData{});
}

struct FixtureCase {
    const char* name;
    eng::Image image;
    std::set<std::uint32_t> palette;  // exact source colours expected in the palette
    size_t shapes;
    int transparentShapes;
};

TEST(Compiler, FixturesKeepTheirColoursAndRegionsAndHoldTheInvariants) {
    const FixtureCase cases[] = {
        // the hole is a region of its own; the ring's mesh leaves it open
        {"ring with hole", RingWithHole(), {Key(kWhite), Key(kBlue)}, 3, 0},
        // the edge blends fold into the two flat colours: no third colour
        {"anti-aliased disc", AntiAliasedDisc(), {Key(kRed), Key(kWhite)}, 2, 0},
        // transparent pixels become a region without colour
        {"transparent area", TransparentLeft(), {Key(kGreen), Key(kRed)}, 3, 1},
        // the 3 x 3 dot is under the 16-pixel default and joins the blue around it
        {"tiny dot", TinyDot(), {Key(kBlue), Key(kWhite)}, 2, 0},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const nb::ShapesData p = Compile(c.image);
        EXPECT_EQ(p.imageWidth, c.image.width);
        EXPECT_EQ(p.imageHeight, c.image.height);
        EXPECT_EQ(content::CheckPicture(p), std::vector<std::string>{});
        EXPECT_EQ(PaletteSet(p), c.palette);
        EXPECT_EQ(p.shapes.size(), c.shapes);
        int transparent = 0;
        for (const nb::Shape& s : p.shapes) transparent += s.colorIndex < 0 ? 1 : 0;
        EXPECT_EQ(transparent, c.transparentShapes);
        ExpectRegionsMatchSource(c.image, p);
    }
}

TEST(Compiler, ReadsBackExactlyThroughThePictureFile) {
    const nb::ShapesData p = Compile(RingWithHole());
    auto read = nb::ReadPicture(nb::WritePictureFile(p));
    ASSERT_TRUE(read) << read.error();
    const std::shared_ptr<nb::ShapesData>& back = *read;
    EXPECT_EQ(back->imageWidth, p.imageWidth);
    EXPECT_EQ(back->imageHeight, p.imageHeight);
    ASSERT_EQ(back->colors.size(), p.colors.size());
    for (size_t i = 0; i < p.colors.size(); ++i) EXPECT_EQ(back->colors[i], p.colors[i]);
    ASSERT_EQ(back->shapes.size(), p.shapes.size());
    for (size_t i = 0; i < p.shapes.size(); ++i) {
        SCOPED_TRACE("shape " + std::to_string(i));
        nb::testing::ExpectSameShape(back->shapes[i], p.shapes[i]);
    }
}

TEST(Compiler, OutlineLeavesAGapOfItsWidthBetweenRegions) {
    // The ring's outer edge runs along x = 12; points on it and 1.2 pixels to either side.
    struct Case {
        double outline;
        float x;
        bool covered;
    };
    const Case cases[] = {
        {0, 12.0f, true},  {4, 12.0f, false}, {4, 10.8f, false},
        {4, 13.2f, false}, {4, 9.0f, true},   {4, 15.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("outline " + std::to_string(c.outline) + " at x " + std::to_string(c.x));
        content::CompileOptions options;
        options.outline = c.outline;
        const nb::ShapesData p = Compile(RingWithHole(), options);
        EXPECT_EQ(!ShapesAt(p, c.x, 32.0f).empty(), c.covered);
    }
}

TEST(Compiler, OrdersShapesTopDownAndNumbersColoursByFirstAppearance) {
    // Red on top, then green, then blue: colour numbers follow the reading order.
    const eng::Image image = Draw(30, 60, [](double, double y) {
        return y < 20 ? kRed : y < 40 ? kGreen : kBlue;
    });
    const nb::ShapesData p = Compile(image);
    ASSERT_EQ(p.shapes.size(), 3u);
    EXPECT_EQ(PaletteColour(p, 0), kRed);
    EXPECT_EQ(PaletteColour(p, 1), kGreen);
    EXPECT_EQ(PaletteColour(p, 2), kBlue);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.shapes[static_cast<size_t>(i)].colorIndex, i);
}

TEST(Compiler, LargerRegionsGetLargerNumbers) {
    const nb::ShapesData p = Compile(TinyDot());
    ASSERT_EQ(p.shapes.size(), 2u);
    const bool squareFirst = PaletteColour(p, p.shapes[0].colorIndex) == kWhite;
    const nb::Shape& square = p.shapes[squareFirst ? 0 : 1];
    const nb::Shape& background = p.shapes[squareFirst ? 1 : 0];
    EXPECT_GT(background.numberSize, square.numberSize);
    EXPECT_GE(square.numberSize, 2);
}

TEST(Compiler, DissolvesSliversAndNumbersEveryPieceTheOutlineCuts) {
    // White, with a blue band 4 pixels high (under two outlines of 3) along the top, and two
    // red discs joined by a red bar 2 pixels high, which the outline's shrink cuts.
    const eng::Image image = Draw(120, 80, [](double x, double y) {
        if (y >= 10 && y < 14) return kBlue;
        const bool disc = std::hypot(x - 30, y - 40) <= 18 || std::hypot(x - 90, y - 40) <= 18;
        const bool bar = x >= 30 && x < 90 && y >= 39 && y < 41;
        return disc || bar ? kRed : kWhite;
    });
    content::CompileOptions options;
    options.outline = 3;
    content::CompileStats stats;
    auto compiled = content::CompilePicture(image, options, {}, &stats);
    ASSERT_TRUE(compiled) << compiled.error();
    const nb::ShapesData& p = *compiled;
    EXPECT_EQ(PaletteSet(p), (std::set<std::uint32_t>{Key(kWhite), Key(kRed)}));
    EXPECT_EQ(stats.slivers, 1);
    std::vector<int> redLabelsX;
    for (const nb::Shape& s : p.shapes)
        if (PaletteColour(p, s.colorIndex) == kRed) redLabelsX.push_back(s.numberX);
    ASSERT_EQ(redLabelsX.size(), 2u);
    EXPECT_NE(redLabelsX[0] < 60, redLabelsX[1] < 60);
    EXPECT_EQ(content::CheckLegibility(p), std::vector<std::string>{});
}

TEST(Compiler, RefusesWhatItCannotColour) {
    content::CompileOptions zeroColours;
    zeroColours.colors = 0;
    const struct {
        eng::Image image;
        content::CompileOptions options;
        const char* reason;
    } cases[] = {
        {eng::Image{}, {}, "empty"},
        {eng::Image(8, 8, kClear), {}, "transparent"},
        {RingWithHole(), zeroColours, "--colors"},
    };
    for (const auto& c : cases) {
        const auto picture = content::CompilePicture(c.image, c.options);
        ASSERT_FALSE(picture) << c.reason;
        EXPECT_NE(picture.error().find(c.reason), std::string::npos) << picture.error();
    }
}

TEST(Compiler, ReportsProgressThroughEveryStage) {
    std::vector<std::string> stages;
    ASSERT_TRUE(content::CompilePicture(RingWithHole(), {}, [&](std::string_view stage, double) {
        if (stages.empty() || stages.back() != stage) stages.emplace_back(stage);
    }));
    EXPECT_EQ(stages, (std::vector<std::string>{"quantising", "finding regions", "tracing",
                                                "building shapes"}));
}

}  // namespace
