// The toast on the library screen: a save from the My Work panel shows its message on the
// screen for the toast's length, a new message replaces the one on show, and a screen that
// goes hands the toast back.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/screens/ToastOverlay.h"
#include "game/storage/SSManager.h"
#include "game/storage/ShareManager.h"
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
    world.engine.PersistentRoot().CreateChild("SSManager").AddComponent<SSManager>();
    GameManager& m = world.Open();
    auto* toast = m.gameObject().Find("Toast")->GetComponent<ToastOverlay>();
    ASSERT_NE(toast, nullptr);
    ASSERT_FALSE(toast->Box->gameObject().ActiveSelf());

    // A save from the panel: "Photo Saved" for about 2 s.
    eng::Texture art(eng::Image(30, 40, {200, 40, 40, 255}));
    m.sharePanel->SetImage(&art, 0, 0, true);
    m.sharePanel->Save();
    EXPECT_TRUE(toast->Box->gameObject().ActiveSelf());
    EXPECT_EQ(toast->Message->GetText(), "Photo Saved");
    world.engine.StepFrames(Frames(eng::Toast::Seconds(eng::Toast::Length::kShort)));
    EXPECT_TRUE(toast->Box->gameObject().ActiveSelf());
    world.engine.StepFrames(Frames(2 * ToastOverlay::kFadeSeconds) + 2);
    EXPECT_FALSE(toast->Box->gameObject().ActiveSelf());

    // A long one stays about 3.5 s; a new message mid-way starts its time afresh.
    world.services->toast->Show("first", eng::Toast::Length::kLong);
    world.engine.StepFrames(Frames(3.0f));
    world.services->toast->Show("second", eng::Toast::Length::kShort);
    EXPECT_EQ(toast->Showing(), "second");
    world.engine.StepFrames(Frames(2.0f));
    EXPECT_TRUE(toast->Box->gameObject().ActiveSelf());
    world.engine.StepFrames(Frames(0.5f));
    EXPECT_FALSE(toast->Box->gameObject().ActiveSelf());

    // The screen goes: the toast only logs again.
    world.engine.Destroy(toast->gameObject());
    world.engine.Step();
    EXPECT_FALSE(world.services->toast->onShow);
}

}  // namespace
}  // namespace nb
