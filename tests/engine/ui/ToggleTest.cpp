// Toggles and toggle groups: a group keeps one toggle on, clicks flip toggles, value-changed
// runs only on changes, and the check mark shows the state.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

struct Tabs {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<UIImage*> marks;
    std::vector<std::vector<bool>> changes;  // per toggle, the values reported

    Tabs(UiWorld& w, int count) {
        GameObject& bar = w.AddBox("Bar", 300, 400, 600, 100).gameObject();
        group = &bar.AddComponent<ToggleGroup>();
        changes.resize(count);
        for (int i = 0; i < count; ++i) {
            GameObject& tab = w.AddBox(bar, "Tab", 100 + 200.0f * i, 50, 180, 80).gameObject();
            tab.AddComponent<UIImage>();
            Toggle& t = tab.AddComponent<Toggle>();
            UIImage& mark =
                w.AddBox(tab, "Check", 90, 40, 20, 20).gameObject().AddComponent<UIImage>();
            mark.SetRaycastTarget(false);
            t.SetOnGraphic(&mark);
            t.SetGroup(group);
            t.onValueChanged.AddListener([this, i](bool on) { changes[i].push_back(on); });
            toggles.push_back(&t);
            marks.push_back(&mark);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (const Toggle* t : toggles) on.push_back(t->IsOn());
        return on;
    }
};

TEST(ToggleGroup, KeepsExactlyOneOn) {
    UiWorld w;
    Tabs tabs(w, 3);
    w.engine.Step();  // the group starts: with none on, the first goes on
    EXPECT_EQ(tabs.States(), (std::vector<bool>{true, false, false}));

    tabs.toggles[2]->SetIsOn(true);
    EXPECT_EQ(tabs.States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tabs.changes[0], (std::vector<bool>{true, false}));
    EXPECT_EQ(tabs.changes[2], (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(tabs.marks[2]->RendererColor().a, 1);
    EXPECT_FLOAT_EQ(tabs.marks[0]->RendererColor().a, 0);

    // The toggle that is on cannot be switched off by itself, by code or by a tap...
    tabs.toggles[2]->SetIsOn(false);
    w.Tap({500, 400});
    EXPECT_EQ(tabs.States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tabs.changes[2], (std::vector<bool>{true})) << "no change, no event";
    // ...but a tap on another one switches over.
    w.Tap({300, 400});
    EXPECT_EQ(tabs.States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tabs.group->FirstActiveToggle(), tabs.toggles[1]);
}

TEST(ToggleGroup, AllowSwitchOffAndSilentChanges) {
    UiWorld w;
    Tabs tabs(w, 2);
    tabs.group->SetAllowSwitchOff(true);
    w.engine.Step();
    EXPECT_EQ(tabs.States(), (std::vector<bool>{false, false}));
    w.Tap({100, 400});
    w.Tap({100, 400});
    EXPECT_EQ(tabs.States(), (std::vector<bool>{false, false}));
    EXPECT_EQ(tabs.changes[0], (std::vector<bool>{true, false}));

    tabs.toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(tabs.toggles[1]->IsOn());
    EXPECT_TRUE(tabs.changes[1].empty());
    // A toggle outside any group flips both ways.
    tabs.toggles[1]->SetGroup(nullptr);
    tabs.toggles[0]->SetIsOn(true);
    EXPECT_EQ(tabs.States(), (std::vector<bool>{true, true}));
    w.Tap({300, 400});
    EXPECT_FALSE(tabs.toggles[1]->IsOn());
    EXPECT_EQ(tabs.changes[1], (std::vector<bool>{false}));
}

}  // namespace
}  // namespace eng
