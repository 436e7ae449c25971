// Taps on the colouring screen through the real pointer path: pointer samples go through the
// event system, its raycast finds the input area over the picture, and the input area tells
// a tap (filled) from a drag (nothing filled).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/library/AppContext.h"
#include "game/screens/ColoringScreen.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

// A 400 x 100 picture of four 100 x 100 squares side by side, all of colour 0.
std::shared_ptr<ShapesData> FourSquares() {
    auto p = std::make_shared<ShapesData>();
    p->imageWidth = 400;
    p->imageHeight = 100;
    p->colors = {{0.9f, 0.3f, 0.3f, 1}};
    for (std::int32_t i = 0; i < 4; ++i) {
        Shape s;
        s.id = i;
        s.colorIndex = 0;
        s.bounds = Shape::ShapeBounds(i * 100, 0, i * 100 + 99, 99);
        s.vertices = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        s.numberX = i * 100 + 50;
        s.numberY = 50;
        s.numberSize = 40;
        p->shapes.push_back(s);
    }
    return p;
}

class TapAreaTest : public ::testing::Test {
  protected:
    TapAreaTest() {
        EXPECT_TRUE(eng::CreateFolder(dir / "assets").ok());
        services = eng::Services::ForTests(dir / "assets", dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(270, 480).value();
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get());
        // The frame's pointer samples reach the event system in the pointer-events phase,
        // as the input's would.
        feed = engine.AddFrameHook(eng::FramePhase::PointerEvents, [this] {
            if (pending.empty()) return;
            ui->Events().Process(pending);
            pending.clear();
        });
        EXPECT_TRUE(screen.LoadFonts().ok());
        engine.RegisterScreen(std::string(ColoringScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
        app.choice.picture = picture;
        EXPECT_TRUE(engine.LoadScreen(std::string(ColoringScreen::kName)));
        engine.StepFrames(2);
    }

    // One frame with one pointer sample.
    void Send(eng::Vec2 at, bool pressed, bool released) {
        pending.push_back({0, at, pressed, released, false, !released, {}});
        engine.Step();
    }
    // Presses over region id's label, moves sideways by dx and back in steps of at most 5
    // pixels (a frame each) and releases where it went down, over the same region.
    void Gesture(std::int32_t id, float dx) {
        eng::Vec2 at;
        ASSERT_TRUE(engine.FindObjectOfType<nb::ColoringController>()->RegionScreenPoint(id, at));
        Send(at, true, false);
        const int steps = static_cast<int>(std::ceil(std::abs(dx) / 5));
        for (int i = 1; i <= 2 * steps; ++i) {
            const int out = i <= steps ? i : 2 * steps - i;
            Send({at.x + dx * static_cast<float>(out) / static_cast<float>(steps), at.y}, false,
                 false);
        }
        Send(at, false, true);
    }

    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    AppContext app;  // outlives the engine's objects, which point into it
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    std::vector<eng::PointerSample> pending;
    eng::Connection feed;
    eng::FontLibrary fonts;
    ColoringScreen screen{fonts};
    std::shared_ptr<ShapesData> picture = FourSquares();
};

TEST_F(TapAreaTest, ATapFillsTheRegionAndADragFillsNothing) {
    ASSERT_NE(engine.FindObjectOfType<nb::ColoringController>(), nullptr);
    const nb::ColoringController& test = *engine.FindObjectOfType<nb::ColoringController>();
    // The furthest the pointer went from where it went down, in screen pixels; the event
    // system starts a drag past 10 pixels, but up to 20 it is still a tap.
    struct Case {
        std::int32_t region;
        float dx;
        bool fills;
    } cases[] = {{0, 0, true}, {1, 15, true}, {2, -30, false}, {3, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << " moved " << c.dx);
        Gesture(c.region, c.dx);
        EXPECT_EQ(picture->shapes[static_cast<std::size_t>(c.region)].Colored, c.fills);
    }
    EXPECT_EQ(test.currentHistory.shapesID, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(test.uncoloredShape, 2);
}

}  // namespace
}  // namespace nb
