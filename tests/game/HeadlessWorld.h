#pragma once
// A game screen's world as the game runs it, for tests: an engine with services (resources
// from a folder, a temporary data folder), a headless renderer, the input system fed with
// finger events as the automation feeds them, tweens, the interface, a font library and the
// app context the screens are built with.
// A test world derives from it, holds its screen and registers the screen's builder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/library/AppContext.h"
#include "tests/engine/platform/TempDir.h"

namespace nb::testing {

class HeadlessWorld {
  public:
    HeadlessWorld(const std::filesystem::path& resources, int screenWidth, int screenHeight)
        : width(screenWidth), height(screenHeight) {
        services = eng::Services::ForTests(resources, dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(width, height).value();
        input.SetScreenSize(width, height);
        inputHook = engine.AddFrameHook(eng::FramePhase::Input, [this] { input.Update(); });
        engine.RegisterSystem<eng::Input>(&input);
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get(), &input);
    }
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Loads the screen's fonts and registers its builder under its name.
    template <class Screen>
    void AddScreen(Screen& screen) {
        EXPECT_TRUE(screen.LoadFonts().ok());
        engine.RegisterScreen(std::string(Screen::kName),
                              [this, &screen](eng::GameObject& root) { screen.Build(root, app); });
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
};

}  // namespace nb::testing
