// Every picture of the built-in pack at the full view of a portrait phone window and a
// landscape desktop one: each region whose inscribed circle is 24 screen pixels or more
// across shows its number, and the named pictures show the share of numbers a player
// needs to start colouring without zooming.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/coloring/ColoringController.h"
#include "game/graphics/NumberLabels.h"
#include "game/graphics/RegionNumbers.h"
#include "game/library/PictureCatalogue.h"
#include "tests/game/coloring/ScreenWorld.h"

namespace nb {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(NB_SOURCE_DIR) / "assets";

// The resource path of every picture the catalogue names, as the library reads it.
std::vector<std::string> PackPictures() {
    std::vector<std::string> pictures;
    std::ifstream in(kAssets / "catalogue.json");
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eng::Engine engine;
    auto& catalogue = engine.CreateObject("Catalogue").AddComponent<PictureCatalogue>();
    if (!catalogue.Parse(json)) return pictures;
    for (std::size_t c = 0; c < catalogue.categoriesList.size(); ++c)
        for (std::size_t i = 0; i < catalogue.categoriesList[c].coloringImage.size(); ++i) {
            std::string path =
                catalogue.PicturePath(static_cast<std::int32_t>(c), static_cast<std::int32_t>(i));
            if (!path.empty()) pictures.push_back(std::move(path));
        }
    return pictures;
}

// The least share of regions numbered at the full view of the portrait window.
const std::map<std::string, double> kLeastShare = {
    {"Animals/cat", 0.5}, {"Sea/jellyfish", 0.5}, {"Mandalas/mandala-7", 0.25}};

class PackLabels : public ::testing::TestWithParam<std::string> {};

TEST_P(PackLabels, RoomyRegionsShowTheirNumbersAtTheFullView) {
    const std::string& picture = GetParam();
    struct Window {
        int width, height;
    };
    for (const Window window : {Window{540, 960}, Window{1280, 800}}) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        testing::ScreenWorld world(kAssets, window.width, window.height);
        nb::ColoringController* test = world.Open(picture);
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->shapesData, nullptr);
        world.engine.StepFrames(2);
        RegionNumbers& labels = *test->numbersText;
        ASSERT_GT(labels.pixelsPerUnit, 0);

        int regions = 0;
        std::vector<std::string> missing;
        for (const Shape& shape : test->shapesData->shapes) {
            if (shape.colorIndex < 0) continue;
            ++regions;
            const float across = 2 * static_cast<float>(shape.numberSize) / kLabelSquarePerRadius *
                                 labels.pixelsPerUnit;
            if (across >= 24 && labels.DrawnHeight(shape) < labels.minScreenHeight)
                missing.push_back(std::to_string(shape.id));
        }
        EXPECT_TRUE(missing.empty())
            << "regions 24 pixels across without a number: " << ::testing::PrintToString(missing);
        const int shown = labels.CountShown(*test->shapesData);
        const auto least = kLeastShare.find(picture);
        if (window.width == 540 && least != kLeastShare.end()) {
            EXPECT_GE(shown, least->second * regions) << shown << " of " << regions;
        }
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pack, PackLabels, ::testing::ValuesIn(PackPictures()), TestName);

}  // namespace
}  // namespace nb
