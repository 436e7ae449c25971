/*
 * Checks that LocateObject turns an object's path into the centre of that object in screen pixels,
 * or into an error that says why it cannot. The fixture builds a screen with a placed panel, an
 * inactive object and one without a RectTransform. It loads that screen and steps one frame, so
 * both tests begin with the layout done.
 */
#include "game/shell/ObjectLocator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nb {
namespace {

// A 300 x 400 screen and a screen-space canvas 600 units wide (2 units per pixel).
class ObjectLocator : public ::testing::Test {
  protected:
    ObjectLocator() {
        ui.SetScreenSize(300, 400);
        engine.RegisterScreen("Test", [](eng::GameObject& root) {
            eng::GameObject& canvas = root.CreateChild("Canvas");
            canvas.ReplaceTransform<eng::RectTransform>();
            canvas.AddComponent<eng::Canvas>();
            eng::GameObject& panel = canvas.CreateChild("Panel");
            auto& rect = panel.ReplaceTransform<eng::RectTransform>();
            // 100 x 60 units with its lower-left corner 40, 100 units from the canvas's.
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetPivot({0, 0});
            rect.SetAnchoredPosition({40, 100});
            rect.SetSizeDelta({100, 60});
            canvas.CreateChild("Hidden").ReplaceTransform<eng::RectTransform>();
            canvas.Find("Hidden")->SetActive(false);
            root.CreateChild("Plain");
        });
        engine.LoadScreen("Test");
        engine.Step();
    }

    eng::Engine engine;
    // Takes the engine by reference, so it must be declared after it.
    eng::UISystem ui{engine};
};

TEST_F(ObjectLocator, CentreInScreenPixels) {
    const eng::Result<eng::Vec2> found = LocateObject(engine, "Canvas/Panel");
    ASSERT_TRUE(found) << found.error();
    // The panel's centre is at 40 + 50 = 90 and 100 + 30 = 130 units. At 2 units per pixel that is
    // (45, 65), with y counted up from the bottom.
    EXPECT_NEAR(found->x, (40 + 50) / 2.0f, 1e-3);
    EXPECT_NEAR(found->y, (100 + 30) / 2.0f, 1e-3);
}

TEST_F(ObjectLocator, FailuresSayWhy) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Canvas/Nope", "no object at 'Canvas/Nope' on the screen 'Test'"},
        {"Canvas/Hidden", "'Canvas/Hidden' is not active"},
        {"Plain", "'Plain' is not an interface object"},
    };
    for (const Case& c : cases) {
        const eng::Result<eng::Vec2> found = LocateObject(engine, c.path);
        ASSERT_FALSE(found) << c.path;
        // Finding the text at position 0 means the error starts with it; more may follow.
        EXPECT_EQ(found.error().rfind(c.error, 0), 0u) << found.error();
    }
}

}  // namespace
}  // namespace nb
