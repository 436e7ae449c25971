// The palette's inks by contrast ratio: the formula on known pairs, and over every colour of
// every picture of the built-in pack the number stays readable, the selection ring stands
// out from both the swatch and the bar, and the level's drained part keeps the colour's hue.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/coloring/PaletteInk.h"
#include "game/coloring/PaletteRow.h"
#include "picture/LoadWorker.h"

namespace nb {
namespace {

namespace fs = std::filesystem;

TEST(PaletteInkTest, ContrastIsTheRatioOfRelativeLuminances) {
    const eng::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    struct Case {
        eng::Color a, b;
        float ratio;
    } cases[] = {
        {black, white, 21.0f},
        {white, black, 21.0f},
        {white, white, 1.0f},
        {{0.4667f, 0.4667f, 0.4667f, 1}, white, 4.48f},  // #777777, just short of 4.5
        {{1, 0, 0, 1}, white, 4.0f},
        {{0, 0, 1, 1}, black, 2.44f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f)
            << c.a.r << " " << c.a.g << " " << c.a.b << " on " << c.b.r;
    // Pure blue is dark to the eye: it takes white ink; a saturated yellow takes black.
    EXPECT_EQ(NumberInk({0, 0, 1, 1}), white);
    EXPECT_EQ(NumberInk({1, 0.85f, 0, 1}), black);
}

// How far a colour is from grey: its largest channel less its smallest.
float Chroma(eng::Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

// Every picture of the pack: the files two folders down that have no extension.
std::vector<fs::path> PackPictures() {
    std::vector<fs::path> pictures;
    const fs::path assets = fs::path(NB_SOURCE_DIR) / "assets";
    for (const auto& folder : fs::directory_iterator(assets)) {
        if (!folder.is_directory() || folder.path().filename() == "sources") continue;
        for (const auto& file : fs::directory_iterator(folder.path()))
            if (file.is_regular_file() && !file.path().has_extension())
                pictures.push_back(file.path());
    }
    return pictures;
}

TEST(PaletteInkTest, EveryPackColourGetsReadableInkAVisibleRingAndAHuedDrainedLevel) {
    const eng::Color bar = PaletteRowLook{}.background;
    EXPECT_GE(ContrastRatio(kRingInk, bar), 3.0f) << "the ring is lost on the bar";

    std::vector<std::string> problems;
    int colours = 0;
    for (const fs::path& path : PackPictures()) {
        std::ifstream in(path, std::ios::binary);
        auto read = ReadPicture(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                          std::istreambuf_iterator<char>()));
        if (!read) {
            problems.push_back(path.string() + ": " + read.error());
            continue;
        }
        const std::string name =
            path.parent_path().filename().string() + "/" + path.filename().string();
        for (std::size_t k = 0; k < (*read)->colors.size(); ++k) {
            const eng::Color swatch = (*read)->colors[k];
            ++colours;
            const float ink = ContrastRatio(NumberInk(swatch), swatch);
            if (ink < 4.5f)
                problems.push_back(name + " colour " + std::to_string(k + 1) + ": number at " +
                                   std::to_string(ink));
            // The ring's band or its gap, whichever meets the swatch's eye, stands out.
            const float ring =
                std::max(ContrastRatio(kRingInk, swatch), ContrastRatio(kRingGap, swatch));
            if (ring < 3.0f)
                problems.push_back(name + " colour " + std::to_string(k + 1) + ": ring at " +
                                   std::to_string(ring));
            // The drained part of the level keeps the colour's hue (lightened, never grey)
            // and the number stays readable on it.
            const eng::Color drained = DrainedInk(swatch);
            if (Chroma(drained) < 0.4f * Chroma(swatch) - 1e-4f)
                problems.push_back(name + " colour " + std::to_string(k + 1) +
                                   ": drained to chroma " + std::to_string(Chroma(drained)) +
                                   " of " + std::to_string(Chroma(swatch)));
            const float onDrained = ContrastRatio(NumberInk(swatch), drained);
            if (onDrained < kDrainedInkContrast)
                problems.push_back(name + " colour " + std::to_string(k + 1) +
                                   ": number on the drained level at " + std::to_string(onDrained));
            if (RelativeLuminance(drained) < RelativeLuminance(swatch))
                problems.push_back(name + " colour " + std::to_string(k + 1) +
                                   ": drained darker than the colour");
        }
    }
    EXPECT_GT(colours, 100) << "the pack was not found";
    std::string list;
    for (const std::string& p : problems) list += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << list;
}

}  // namespace
}  // namespace nb
