// Finding regions fast: the raster labelling numbers regions as a flood fill does, and the
// passes over a whole photo give the same result on one thread as on many.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/PhotoSource.h"
#include "content/DistanceField.h"
#include "content/Quantize.h"
#include "content/RegionRules.h"
#include "content/Regions.h"

namespace {

// Regions numbered by a flood fill from each unlabelled pixel in row order.
std::vector<int> FloodFillLabels(const content::IndexedImage& img) {
    const int w = img.width, h = img.height;
    std::vector<int> labels(img.PixelCount(), -1);
    int count = 0;
    for (int start = 0; start < w * h; ++start) {
        if (labels[static_cast<size_t>(start)] >= 0) continue;
        std::vector<int> stack{start};
        labels[static_cast<size_t>(start)] = count;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            for (const int q : {x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, y > 0 ? p - w : -1,
                                y + 1 < h ? p + w : -1}) {
                if (q < 0 || labels[static_cast<size_t>(q)] >= 0) continue;
                if (img.index[static_cast<size_t>(q)] != img.index[static_cast<size_t>(p)])
                    continue;
                labels[static_cast<size_t>(q)] = count;
                stack.push_back(q);
            }
        }
        ++count;
    }
    return labels;
}

TEST(RegionLabels, NumberRegionsByTheirFirstPixelAsAFloodFillDoes) {
    // Random speckle (with transparent pixels) joins and splits regions in every way the
    // scan can meet them: arms that meet below, spirals, one-pixel regions.
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        content::IndexedImage img;
        img.width = 97;
        img.height = 61;
        img.palette = {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
        std::uniform_int_distribution<int> colour(-1, 2);
        for (size_t i = 0; i < img.PixelCount(); ++i)
            img.index.push_back(static_cast<std::int16_t>(colour(random)));
        std::vector<int> labels;
        const int count = content::LabelRegions(img, labels);
        const std::vector<int> expected = FloodFillLabels(img);
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(count, *std::max_element(expected.begin(), expected.end()) + 1);
    }
}

TEST(RegionLabels, ASpiralIsOneRegionNumberedFromItsTopLeft) {
    const std::vector<std::string> rows = {"1111111", "1000001", "1011101",
                                           "1010101", "1010001", "1011111"};
    content::IndexedImage img;
    img.width = 7;
    img.height = static_cast<int>(rows.size());
    img.palette = {{0, 0, 0, 255}, {255, 255, 255, 255}};
    for (const std::string& row : rows)
        for (const char c : row) img.index.push_back(static_cast<std::int16_t>(c - '0'));
    std::vector<int> labels;
    EXPECT_EQ(content::LabelRegions(img, labels), 2);  // the spiral and the path winding in
    EXPECT_EQ(labels, FloodFillLabels(img));
}

// A photo at the import size, quantised, as the compiler hands it to the region passes.
const content::IndexedImage& QuantisedPhoto() {
    static const content::IndexedImage img =
        content::Quantize(nb::bench::PhotoLike(2048, 1536), {24, 4, nullptr}).indexed;
    return img;
}

TEST(RegionPasses, TheSameOnAnyNumberOfThreads) {
    const content::IndexedImage& photo = QuantisedPhoto();
    ASSERT_FALSE(photo.index.empty());
    std::vector<int> labels;
    const int count = content::LabelRegions(photo, labels);
    const int w = photo.width, h = photo.height;

    std::vector<std::uint8_t> edge(labels.size(), 0);
    for (size_t i = 0; i < labels.size(); i += 7) edge[i] = 1;
    const std::vector<float> d1 = content::SquaredDistanceToFeatures(edge, w, h, 1);
    const std::vector<bool> holds1 = content::RegionsHoldingSquare(labels, count, w, h, 9, 1);
    const std::vector<float> widths1 = content::RegionWidths(labels, count, w, h, 1);
    const content::RegionRules rules =
        content::RegionRulesFor(w, h, 5, true, content::LabelRoomRule::kPhoto);
    auto dissolved = [&](int workers) {
        content::IndexedImage img = photo;
        content::DissolveSmallRegions(img, {static_cast<int>(w * h / 2000), rules.minWidth,
                                            rules.labelRoom, rules.thinParts, nullptr, workers});
        return img.index;
    };
    const std::vector<std::int16_t> one = dissolved(1);
    for (const int workers : {3, 8}) {
        SCOPED_TRACE(workers);
        EXPECT_EQ(content::SquaredDistanceToFeatures(edge, w, h, workers), d1);
        EXPECT_EQ(content::RegionsHoldingSquare(labels, count, w, h, 9, workers), holds1);
        EXPECT_EQ(content::RegionWidths(labels, count, w, h, workers), widths1);
        EXPECT_EQ(dissolved(workers), one);
    }
}

}  // namespace
