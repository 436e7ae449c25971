#pragma once
// A colouring controller with a real palette row, on a headless engine with tweens and the
// interface system. The controller's object stays inactive so that its own start-up never
// runs; tests drive the restore pass through InitialImage.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/render/Material.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/PaletteButton.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/PaletteRow.h"
#include "game/library/AppContext.h"
#include "picture/ShapesData.h"

namespace nb::testing {

// A picture whose regions have the given colour indices (ids in order); three colours.
inline std::shared_ptr<ShapesData> Picture(const std::vector<std::int32_t>& colours) {
    auto p = std::make_shared<ShapesData>();
    p->imageWidth = 100;
    p->imageHeight = 100;
    p->colors = {{0.95f, 0.9f, 0.6f, 1}, {0.1f, 0.1f, 0.3f, 1}, {0.2f, 0.7f, 0.3f, 1}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Shape s;
        s.id = static_cast<std::int32_t>(i);
        s.colorIndex = colours[i];
        s.bounds = Shape::ShapeBounds(0, 0, 10, 10);
        s.vertices = {{0, 0}, {10, 0}, {0, 10}};
        s.triangles = {0, 1, 2};
        p->shapes.push_back(s);
    }
    return p;
}

class PaletteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.SetServices(&services);
        auto font = fonts.LoadSystemFont(eng::system_fonts::kDejaVuSansBold);
        canvas = &engine.CreateObject("Canvas");
        canvas->ReplaceTransform<eng::RectTransform>();
        canvas->AddComponent<eng::Canvas>();
        controller = &engine.CreateObject("Controller");
        controller->SetActive(false);
        test = &controller->AddComponent<nb::ColoringController>();
        test->app = &app;
        row = &BuildPaletteRow(*canvas, font.value(), *test);
    }
    // Runs the restore pass for picture with the given regions already filled.
    void Open(std::shared_ptr<ShapesData> picture, std::vector<std::int32_t> filled) {
        app.choice.picture = std::move(picture);
        test->currentHistory.shapesID = std::move(filled);
        test->InitialImage();
    }
    // Runs frames covering at least seconds of time.
    void Run(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f) + 2); }

    PaletteEntry& Entry(std::size_t k) { return test->paletteEntries.at(k); }
    eng::GameObject& Button(std::size_t k) { return Entry(k).button->gameObject(); }
    // Button k's selection ring.
    eng::GameObject& Ring(std::size_t k) { return *ButtonPart(Button(k), kRingName); }
    float Scale(std::size_t k) { return Entry(k).button->transform().LocalScale().x; }

    AppContext app;  // outlives the engine's objects, which point into it
    eng::Engine engine;
    eng::TweenSystem tweens{engine};
    eng::UISystem ui{engine};
    eng::Services services;
    eng::FontLibrary fonts;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* controller = nullptr;
    nb::ColoringController* test = nullptr;
    eng::RectTransform* row = nullptr;
};

}  // namespace nb::testing
