#pragma once
// The colouring screen as the game runs it, for tests that drive it through the real input
// path: the headless world (270 x 480 unless given) with the screen's builder. Pictures are
// read by the screen itself from the choice's path, through the loader and the reader's
// validation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"
#include "game/coloring/ColoringController.h"
#include "game/library/AppContext.h"
#include "game/screens/ColoringScreen.h"
#include "tests/game/HeadlessWorld.h"

namespace nb::testing {

class ScreenWorld : public HeadlessWorld {
  public:
    // resources: the folder pictures are read from; the data folder is a fresh one.
    explicit ScreenWorld(const std::filesystem::path& resources, int screenWidth = 270,
                         int screenHeight = 480)
        : HeadlessWorld(resources, screenWidth, screenHeight) {
        AddScreen(screen);
        app.choice.categoryId = 1;
        app.choice.imageId = 2;
    }

    // Opens the screen on the picture at path and steps until it has read it: the controller,
    // or none when the screen did not start.
    nb::ColoringController* Open(const std::string& path) {
        app.choice.path = path;
        EXPECT_TRUE(engine.LoadScreen(std::string(ColoringScreen::kName)));
        for (int i = 0; i < 600 && !Settled(); ++i) engine.Step();
        return Controller();
    }
    // The open screen's controller, or none.
    nb::ColoringController* Controller() const {
        return engine.FindObjectOfType<nb::ColoringController>();
    }
    // The picture is up, or its error panel is.
    bool Settled() const {
        const nb::ColoringController* test = Controller();
        return test && (test->shapesData || (test->errorPanel && test->errorPanel->ActiveSelf()));
    }

    ColoringScreen screen{fonts};
};

}  // namespace nb::testing
