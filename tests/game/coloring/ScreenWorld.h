#pragma once
// The colouring screen as the game runs it, for tests that drive it through the real input
// path: an engine with services (resources from a folder, a temporary data folder), a
// headless renderer (270 x 480 unless given), the input system fed with finger events as the
// automation feeds them, tweens, the UI, the app context and the screen's builder. Pictures are
// read by the screen itself from the choice's path, through the loader and the reader's
// validation.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/Test.h"
#include "game/library/AppContext.h"
#include "game/screens/ColoringScreen.h"
#include "tests/engine/platform/TempDir.h"

namespace nb::testing {

class ScreenWorld {
  public:
    // resources: the folder pictures are read from; the data folder is a fresh one.
    explicit ScreenWorld(const std::filesystem::path& resources, int screenWidth = 270,
                         int screenHeight = 480)
        : width(screenWidth), height(screenHeight) {
        services = eng::Services::ForTests(resources, dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(width, height).value();
        input.SetScreenSize(width, height);
        inputHook = engine.AddFrameHook(eng::FramePhase::Input, [this] { input.Update(); });
        engine.RegisterSystem<eng::Input>(&input);
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get(), &input);
        EXPECT_TRUE(screen.LoadFonts().ok());
        engine.RegisterScreen(std::string(ColoringScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
        app.choice.categoryId = 1;
        app.choice.imageId = 2;
    }
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    // Opens the screen on the picture at path and steps until it has read it: the controller,
    // or none when the screen did not start.
    nb::Test* Open(const std::string& path) {
        app.choice.path = path;
        EXPECT_TRUE(engine.LoadScreen(std::string(ColoringScreen::kName)));
        for (int i = 0; i < 600 && !Settled(); ++i) engine.Step();
        return Controller();
    }
    // The open screen's controller, or none.
    nb::Test* Controller() const { return engine.FindObjectOfType<nb::Test>(); }
    // The picture is up, or its error panel is.
    bool Settled() const {
        const nb::Test* test = Controller();
        return test && (test->shapesData || (test->ErrorPanel && test->ErrorPanel->ActiveSelf()));
    }

    // One finger down at `from`, moved to `to` over `frames` frames, lifted; then a frame.
    void Swipe(eng::Vec2 from, eng::Vec2 to, int frames) {
        input.PushFingerDown(1, from);
        engine.Step();
        eng::Vec2 at = from;
        for (int f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            const eng::Vec2 next{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            input.PushFingerMove(1, next, at);
            engine.Step();
            at = next;
        }
        input.PushFingerUp(1, at);
        engine.Step();
        engine.Step();
    }
    void Tap(eng::Vec2 at) { Swipe(at, at, 0); }

    const int width;  // the screen, pixels
    const int height;
    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    AppContext app;    // outlives the engine's objects, which point into it
    eng::Input input;  // outlives the engine it is registered with
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Connection inputHook;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    eng::FontLibrary fonts;
    ColoringScreen screen{fonts};
};

}  // namespace nb::testing
