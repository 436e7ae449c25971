#pragma once
// The library screen as the game runs it, for tests: the headless world on the built-in
// resources (with links that are recorded), a catalogue parsed from the test's JSON, the app
// context the screen is built with and the screen's builder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/library/LibraryController.h"
#include "game/library/PictureCatalogue.h"
#include "game/screens/LibraryScreen.h"
#include "game/shell/ObjectLocator.h"
#include "tests/game/HeadlessWorld.h"

namespace nb::testing {

class LibraryWorld : public HeadlessWorld {
  public:
    explicit LibraryWorld(const std::string& catalogueJson, int screenWidth = 540,
                          int screenHeight = 960)
        : HeadlessWorld(std::filesystem::path(NB_SOURCE_DIR) / "assets", screenWidth,
                        screenHeight) {
        AddScreen(screen);
        auto& catalogue = engine.CreateObject("Catalogue").AddComponent<PictureCatalogue>();
        EXPECT_TRUE(catalogue.Parse(catalogueJson).ok());
        app.catalogue = catalogue;
    }

    const std::string& DataFolder() const { return services->dataFolder->Path(); }

    // Opens the library and steps past its first slide: its controller.
    LibraryController& Open() {
        EXPECT_TRUE(engine.LoadScreen(std::string(LibraryScreen::kName)));
        engine.StepFrames(40);
        LibraryController* library = Library();
        EXPECT_NE(library, nullptr);
        return *library;
    }
    // The open library's controller, or none.
    LibraryController* Library() const { return engine.FindObjectOfType<LibraryController>(); }

    // One tap at the centre of the object at path, through the input the game reads.
    void Tap(const std::string& path) {
        const eng::Result<eng::Vec2> at = LocateObject(engine, path);
        ASSERT_TRUE(at) << at.error();
        HeadlessWorld::Tap(*at);
    }
    // Whether the object at path is shown.
    bool Shown(const std::string& path) const { return LocateObject(engine, path).ok(); }

    eng::RecordingLinks& Links() const {
        return static_cast<eng::RecordingLinks&>(*services->links);
    }

    LibraryScreen screen{fonts};
};

// The names of the My Work entries that are not being destroyed, top to bottom.
inline std::vector<std::string> WorkNames(const LibraryController& m) {
    std::vector<std::string> names;
    eng::GameObject& works = m.myWorkScroll->Content()->gameObject();
    for (std::size_t k = 0; k < works.ChildCount(); ++k)
        if (!works.GetChild(k).IsBeingDestroyed()) names.push_back(works.GetChild(k).Name());
    return names;
}

}  // namespace nb::testing
