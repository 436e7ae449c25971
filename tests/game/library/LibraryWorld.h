#pragma once
// The library screen as the game runs it, for tests: an engine with services (the built-in
// resources, a temporary data folder, links that are recorded), a headless renderer, input,
// tweens, the interface, a catalogue parsed from the test's JSON, the app context the screen
// is built with and the screen's builder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/library/AppContext.h"
#include "game/library/GameManager.h"
#include "game/library/ImageManager.h"
#include "game/screens/LibraryScreen.h"
#include "game/shell/ObjectLocator.h"
#include "tests/engine/platform/TempDir.h"

namespace nb::testing {

class LibraryWorld {
  public:
    explicit LibraryWorld(const std::string& catalogueJson, int width = 540, int height = 960) {
        services =
            eng::Services::ForTests(std::filesystem::path(NB_SOURCE_DIR) / "assets", dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(width, height).value();
        input.SetScreenSize(width, height);
        inputHook = engine.AddFrameHook(eng::FramePhase::Input, [this] { input.Update(); });
        engine.RegisterSystem<eng::Input>(&input);
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get(), &input);
        EXPECT_TRUE(screen.LoadFonts().ok());
        engine.RegisterScreen(std::string(LibraryScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
        auto& catalogue = engine.CreateObject("Catalogue").AddComponent<ImageManager>();
        EXPECT_TRUE(catalogue.Parse(catalogueJson).ok());
        app.catalogue = catalogue;
    }
    LibraryWorld(const LibraryWorld&) = delete;
    LibraryWorld& operator=(const LibraryWorld&) = delete;

    const std::string& DataFolder() const { return services->dataFolder->Path(); }

    // Opens the library and steps past its first slide: its controller.
    GameManager& Open() {
        EXPECT_TRUE(engine.LoadScreen(std::string(LibraryScreen::kName)));
        engine.StepFrames(40);
        GameManager* library = Library();
        EXPECT_NE(library, nullptr);
        return *library;
    }
    // The open library's controller, or none.
    GameManager* Library() const { return engine.FindObjectOfType<GameManager>(); }

    // One tap at the centre of the object at path, through the input the game reads.
    void Tap(const std::string& path) {
        const eng::Result<eng::Vec2> at = LocateObject(engine, path);
        ASSERT_TRUE(at) << at.error();
        input.PushFingerDown(1, *at);
        engine.Step();
        input.PushFingerUp(1, *at);
        engine.StepFrames(2);
    }
    // Whether the object at path is shown.
    bool Shown(const std::string& path) const { return LocateObject(engine, path).ok(); }

    eng::RecordingLinks& Links() const {
        return static_cast<eng::RecordingLinks&>(*services->links);
    }

    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    AppContext app;  // outlives the engine's objects, which point into it
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Input input;
    eng::Connection inputHook;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    eng::FontLibrary fonts;
    LibraryScreen screen{fonts};
};

// The names of the My Work entries that are not being destroyed, top to bottom.
inline std::vector<std::string> WorkNames(const GameManager& m) {
    std::vector<std::string> names;
    eng::GameObject& works = m.MyWorkScroll->Content()->gameObject();
    for (std::size_t k = 0; k < works.ChildCount(); ++k)
        if (!works.GetChild(k).IsBeingDestroyed()) names.push_back(works.GetChild(k).Name());
    return names;
}

}  // namespace nb::testing
