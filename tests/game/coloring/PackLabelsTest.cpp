// Every picture of the built-in pack at the full view of a portrait phone window and a
// landscape desktop one: each region whose inscribed circle is 24 screen pixels or more
// across shows its number, and the named pictures show the share of numbers a player
// needs to start colouring without zooming.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/coloring/ColoringController.h"
#include "game/graphics/NumberLabels.h"
#include "game/graphics/RegionNumbers.h"
#include "tests/game/coloring/ScreenWorld.h"

namespace nb {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(NB_SOURCE_DIR) / "assets";

// The resource path of every picture the catalogue names: "Special/<file>" for a special
// picture or one of a special category, "<category>/<file>" for the others.
std::vector<std::string> PackPictures() {
    std::vector<std::string> pictures;
    std::ifstream in(kAssets / "catalogue.json");
    const auto catalogue = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (catalogue.is_discarded()) return pictures;
    for (const auto& category : catalogue.value("CategoriesList", nlohmann::json::array())) {
        const bool specialCategory = category.value("isSpecial", false);
        for (const auto& image : category.value("coloringImage", nlohmann::json::array())) {
            if (!image.contains("FilePath")) continue;
            const std::string folder = specialCategory || image.value("isSpecial", false)
                                           ? std::string("Special")
                                           : category.value("CategoryName", std::string());
            pictures.push_back(folder + "/" + image.value("FilePath", std::string()));
        }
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
