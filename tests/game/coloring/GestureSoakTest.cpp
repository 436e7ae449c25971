// A seeded storm of gestures over the colouring screen on a picture of the pack, through the
// real input path: taps on region labels and anywhere, drags, palette taps and the back key
// (which saves and, with no library screen to go to, stays). Afterwards the progress file is
// sound and holds exactly the regions that are filled, each once.
//
// The picture is a small grid written for the test, so that the run stays fast under the
// sanitizers. NB_SOAK_GESTURES, NB_SOAK_SEED and NB_SOAK_PICTURE (a picture of the pack,
// e.g. "Animals/cat") override the count, the seed and the picture; scripts/soak runs it
// long that way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/coloring/PaletteEntry.h"
#include "game/storage/ProgressFile.h"
#include "picture/PictureFile.h"
#include "tests/game/coloring/ScreenWorld.h"

namespace nb {
namespace {

unsigned long FromEnvironment(const char* name, unsigned long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : otherwise;
}

// The screen point at the centre of an interface object (as the automation finds it).
std::optional<eng::Vec2> ScreenCentre(const eng::GameObject& object) {
    const auto* rect = object.GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>();
    while (canvas && !canvas->IsRootCanvas() && canvas->gameObject().Parent())
        canvas = canvas->gameObject().Parent()->GetComponentInParent<eng::Canvas>();
    if (!rect || !canvas) return std::nullopt;
    const eng::Camera* camera =
        canvas->Mode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera();
    const auto corners = rect->WorldCorners();
    return eng::RectTransformUtility::WorldToScreen((corners[0] + corners[2]) * 0.5f, camera);
}

// A 300 x 400 picture of 6 x 8 square regions in five colours (first seen in order), every
// eleventh region taking no colour.
ShapesData Grid() {
    ShapesData p;
    p.imageWidth = 300;
    p.imageHeight = 400;
    p.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    for (std::int32_t i = 0; i < 48; ++i) {
        Shape s;
        s.id = i;
        s.colorIndex = i % 11 == 10 ? -1 : i % 5;
        const std::int32_t x = (i % 6) * 50, y = (i / 6) * 50;
        s.bounds = Shape::ShapeBounds(x, y, x + 49, y + 49);
        s.vertices = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        s.numberX = x + 25;
        s.numberY = y + 25;
        s.numberSize = 20;
        p.shapes.push_back(s);
    }
    return p;
}

TEST(GestureSoak, ProgressHoldsExactlyWhatWasFilled) {
    const unsigned long gestures = FromEnvironment("NB_SOAK_GESTURES", 300);
    const unsigned long seed = FromEnvironment("NB_SOAK_SEED", 20261224);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << gestures << " gestures");
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    auto below = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };

    const char* packPicture = std::getenv("NB_SOAK_PICTURE");
    eng::testing::TempDir assets;
    if (!packPicture) {
        const auto bytes = WritePictureFile(Grid());
        assets.Write("Soak/grid", std::string(bytes.begin(), bytes.end()));
    }
    // A small screen: drawing every frame is most of the run's time.
    testing::ScreenWorld world(
        packPicture ? std::filesystem::path(NB_SOURCE_DIR "/assets") : assets.Path(), 135, 240);
    auto anywhere = [&] {
        const auto w = static_cast<float>(world.width), h = static_cast<float>(world.height);
        return eng::Vec2{std::uniform_real_distribution<float>(-10, w + 10)(rng),
                         std::uniform_real_distribution<float>(-10, h + 10)(rng)};
    };
    nb::ColoringController* test = world.Open(packPicture ? packPicture : "Soak/grid");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->shapesData, nullptr);
    const auto& shapes = test->shapesData->shapes;

    ASSERT_FALSE(test->paletteEntries.empty());
    // On past the picture's last region too: a finished picture must shrug gestures off.
    for (unsigned long g = 0; g < gestures; ++g) {
        const std::size_t kind = below(100);
        if (kind < 45) {  // a region's label: fills it when its colour is selected
            eng::Vec2 at;
            if (test->RegionScreenPoint(shapes[below(shapes.size())].id, at)) world.Tap(at);
        } else if (kind < 60) {
            world.Tap(anywhere());
        } else if (kind < 75) {
            world.Swipe(anywhere(), anywhere(), static_cast<int>(1 + below(8)));
        } else if (kind < 98) {  // a palette button, finished ones included
            const auto& entry = test->paletteEntries[below(test->paletteEntries.size())];
            if (entry.button && entry.button->gameObject().ActiveInHierarchy())
                if (auto at = ScreenCentre(entry.button->gameObject())) world.Tap(*at);
        } else {  // back: saves, and stays on the picture as there is nothing to go back to
            world.input.PushBackKey(true);
            world.engine.Step();
            world.input.PushBackKey(false);
            world.engine.StepFrames(3);
        }
    }
    std::set<std::int32_t> filled;
    for (const Shape& s : shapes)
        if (s.Colored) filled.insert(s.id);
    ASSERT_FALSE(filled.empty()) << "the gestures filled nothing";

    test->Back();
    world.engine.StepFrames(3);
    const ProgressRead saved =
        ProgressFile::Read(ProgressFile::PathIn(world.services->dataFolder->Path()));
    ASSERT_EQ(saved.status, ProgressRead::Status::Read) << saved.error;
    ASSERT_EQ(saved.records.size(), 1u);
    const ProgressRecord& record = saved.records.front();
    EXPECT_EQ(record.categoryID, 1);
    EXPECT_EQ(record.imageID, 2);
    EXPECT_EQ(record.shapesID.size(), filled.size()) << "a region recorded twice";
    EXPECT_EQ(std::set<std::int32_t>(record.shapesID.begin(), record.shapesID.end()), filled);
    EXPECT_EQ(record.shapesID, test->currentHistory.shapesID);
}

}  // namespace
}  // namespace nb
