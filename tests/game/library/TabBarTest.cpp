// The category bar: a tab is in view when it lies inside the bar's 600-unit window.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/library/CustomToggle.h"

namespace nb {
namespace {

TEST(TabBarTest, ATabIsVisibleInsideTheWindowFromTheScrolledOffPart) {
    eng::Engine engine;
    eng::GameObject& bar = engine.CreateObject("Bar");
    auto& container = bar.ReplaceTransform<eng::RectTransform>();
    eng::GameObject& tab = bar.CreateChild("Tab");
    auto& rect = tab.ReplaceTransform<eng::RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetSizeDelta({150, 46});
    struct Case {
        float scrolled, tabX;
        bool visible;
    };
    // The tab reaches 75 units to each side of tabX, and a bar scrolled to -300 shows its units
    // 300 to 900. So a tab at 530 covers 455 to 605: past the right end at scroll 0, inside at
    // -300. One at 250 starts at 175, before 300. The last pair fixes the right end: 599.9 is in,
    // exactly 600 is out.
    for (const Case& c : {Case{0, 93, true}, Case{0, 530, false}, Case{-300, 530, true},
                          Case{-300, 250, false}, Case{0, 524.9f, true}, Case{0, 525, false}}) {
        SCOPED_TRACE(std::to_string(c.scrolled) + " / " + std::to_string(c.tabX));
        container.SetAnchoredPosition({c.scrolled, 0});
        rect.SetAnchoredPosition({c.tabX, 0});
        EXPECT_EQ(CustomToggle::IsVisible(container, rect), c.visible);
    }
}

}  // namespace
}  // namespace nb
