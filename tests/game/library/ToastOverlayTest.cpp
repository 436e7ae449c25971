// The toast on the library screen: a save from the My Work panel shows its message on the
// screen for the toast's length, a new message replaces the one on show, and a screen that
// goes hands the toast back.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/export/ExportManager.h"
#include "game/library/WorkDetailPanel.h"
#include "game/screens/ToastOverlay.h"
#include "tests/game/library/LibraryWorld.h"

namespace nb {
namespace {

constexpr const char* kCatalogue = R"({
  "CategoriesList": [ { "CategoryName": "Animals", "coloringImage": [ { "FilePath": "cat" } ] } ]
})";

// Frames of 1/60 s for seconds.
int Frames(float seconds) {
    return static_cast<int>(seconds * 60.0f);
}

TEST(ToastOverlayTest, ShowsForTheToastsLengthAndANewMessageReplacesTheOld) {
    testing::LibraryWorld world(kCatalogue);
    world.app.gallery =
        world.engine.PersistentRoot().CreateChild("SSManager").AddComponent<ExportManager>();
    LibraryController& m = world.Open();
    auto* toast = m.gameObject().Find("Toast")->GetComponent<ToastOverlay>();
    ASSERT_NE(toast, nullptr);
    ASSERT_FALSE(toast->box->gameObject().ActiveSelf());

    // A save from the panel: "Photo Saved" for about 2 s.
    eng::Texture art(eng::Image(30, 40, {200, 40, 40, 255}));
    m.sharePanel->SetImage(&art, 0, 0, true);
    m.sharePanel->Save();
    EXPECT_TRUE(toast->box->gameObject().ActiveSelf());
    EXPECT_EQ(toast->messageText->GetText(), "Photo Saved");
    world.engine.StepFrames(Frames(eng::Toast::Seconds(eng::Toast::Length::kShort)));
    EXPECT_TRUE(toast->box->gameObject().ActiveSelf());
    world.engine.StepFrames(Frames(2 * ToastOverlay::kFadeSeconds) + 2);
    EXPECT_FALSE(toast->box->gameObject().ActiveSelf());

    // A long one stays about 3.5 s; a new message mid-way starts its time afresh.
    world.services->toast->Show("first", eng::Toast::Length::kLong);
    world.engine.StepFrames(Frames(3.0f));
    world.services->toast->Show("second", eng::Toast::Length::kShort);
    EXPECT_EQ(toast->Showing(), "second");
    world.engine.StepFrames(Frames(2.0f));
    EXPECT_TRUE(toast->box->gameObject().ActiveSelf());
    world.engine.StepFrames(Frames(0.5f));
    EXPECT_FALSE(toast->box->gameObject().ActiveSelf());

    // The screen goes: the toast only logs again.
    world.engine.Destroy(toast->gameObject());
    world.engine.Step();
    EXPECT_FALSE(world.services->toast->onShow);
}

// A message too long for one line (a share file's name) wraps inside the widest pill, which
// grows to hold its lines; a short one keeps one line in a pill as wide as its text.
TEST(ToastOverlayTest, ALongMessageWrapsInsideATallerPill) {
    testing::LibraryWorld world(kCatalogue);
    LibraryController& m = world.Open();
    auto* toast = m.gameObject().Find("Toast")->GetComponent<ToastOverlay>();
    ASSERT_NE(toast, nullptr);

    world.services->toast->Show("Ready to share: 05-03-2024_17:42:09_My Shared Art.png",
                                eng::Toast::Length::kShort);
    world.engine.Step();
    const eng::Vec2 box = toast->box->Size();
    const eng::Vec2 text = toast->messageText->rectTransform().Size();
    EXPECT_FLOAT_EQ(box.x, ToastOverlay::kMaxWidth);
    EXPECT_GT(box.y, ToastOverlay::kHeight);
    EXPECT_LE(toast->messageText->PreferredHeight(), text.y);
    EXPECT_GT(toast->messageText->PreferredWidth(), text.x);  // one line would not fit

    world.services->toast->Show("Photo Saved", eng::Toast::Length::kShort);
    world.engine.Step();
    EXPECT_LT(toast->box->Size().x, ToastOverlay::kMaxWidth);
    EXPECT_FLOAT_EQ(toast->box->Size().y, ToastOverlay::kHeight);
}

}  // namespace
}  // namespace nb
