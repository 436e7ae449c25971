// The settings page on the library screen, tapped as a player taps it: the switches show
// and store the preferences and mute the sound player, clear-all deletes only after the
// confirmation, and the rating prompt opens the store through the catalogue's scheme.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/coloring/SoundManager.h"
#include "game/library/PictureTile.h"
#include "game/settings/SettingsPanel.h"
#include "game/shell/ObjectLocator.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/OwnPictures.h"
#include "game/storage/ProgressFile.h"
#include "tests/game/library/LibraryWorld.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

// The category has two pictures so that one can be left unfinished, at (0, 0), and the other
// finished, at (0, 1). The Config values return in the links that the last test expects.
constexpr const char* kCatalogue = R"({
  "Config": { "PrivacyUrl": "https://numbloom.example/privacy",
              "SupportEmail": "help@numbloom.example",
              "ApplicationId": "example.numbloom", "StoreLinkScheme": "market" },
  "CategoriesList": [
    { "CategoryName": "Animals", "coloringImage": [ { "FilePath": "cat" }, { "FilePath": "fox" } ] }
  ]
})";

// Ends in a slash, so the name of a row can be appended as it is.
constexpr const char* kPage = "Canvas/Safe/Strip/Tab/Settings/Column/";

// GoogleTest builds a new fixture for each test, so the world and what the test stores in it start
// afresh. A test first prepares the store, the files and the app context, then calls Open, because
// the page reads them as it starts.
class SettingsPageTest : public ::testing::Test {
  protected:
    // A sound player that outlives screens, as the program makes at start.
    void MakeSoundPlayer() {
        // Hung under the persistent root, so the screen load in Open does not take it away. Call
        // this before Open, which passes the stored sound state on to the player.
        world.app.sound =
            world.engine.PersistentRoot().CreateChild("SoundManager").AddComponent<SoundManager>();
    }
    LibraryController& Open() {
        LibraryController& m = world.Open();
        panel = m.settingsPage->GetComponent<SettingsPanel>();
        EXPECT_NE(panel, nullptr);
        m.Go_Settings();
        // Taps go to a place on the screen, so the page gets time to slide in before a test taps
        // its rows.
        world.engine.StepFrames(30);
        return m;
    }
    void Tap(const std::string& path) { world.Tap(path); }
    bool Active(const std::string& path) const { return world.Shown(path); }
    // The text of the confirmation card's part (its heading or detail).
    std::string ConfirmText(const std::string& part) const {
        // A missing card, part or text gives a placeholder naming the part, so the comparison
        // fails with a readable message and no null is followed. Open must have set the panel
        // before this is called.
        const eng::GameObject* card = panel->confirmPanel->Find("Card");
        const eng::GameObject* object = card ? card->Find(part) : nullptr;
        const auto* text = object ? object->GetComponent<eng::Text>() : nullptr;
        return text ? text->GetText() : "(no " + part + ")";
    }
    eng::SettingsStore& Store() { return *world.services->settings; }

    testing::LibraryWorld world{kCatalogue};
    // Null until Open sets it. It points at a component that belongs to the world's screen, so it
    // is not deleted here.
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPageTest, SwitchesShowTheStoredStateAndTapsStoreItAndMuteAtOnce) {
    MakeSoundPlayer();
    // Makes sure that the player starts unmuted, so that finding it muted after Open is the work
    // of the stored 1.
    ASSERT_TRUE(world.app.sound->soundOn);
    Store().SetInt("Sound", 1);
    Store().SetInt("HightLight", 7);  // anything but 0 is off
    Open();
    EXPECT_FALSE(panel->soundSwitch->IsOn());
    EXPECT_TRUE(panel->vibration->IsOn());
    EXPECT_FALSE(panel->highLight->IsOn());
    EXPECT_FALSE(world.app.sound->soundOn);

    Tap(std::string(kPage) + "Sound");
    EXPECT_TRUE(panel->soundSwitch->IsOn());
    EXPECT_EQ(Store().GetInt("Sound", -1), 0);
    EXPECT_TRUE(world.app.sound->soundOn);
    Tap(std::string(kPage) + "Vibration");
    EXPECT_EQ(Store().GetInt("Vibration", -1), 1);
    Tap(std::string(kPage) + "HighLight");
    // The 7 read as off, so the tap turns the switch on and stores a plain 0 in place of the odd
    // value.
    EXPECT_EQ(Store().GetInt("HightLight", -1), 0);

    // The look follows: the knob of the switch turned off slides to the left.
    world.engine.StepFrames(20);
    // Anchored positions are relative to the parent, so the knobs of two different rows can be
    // compared: the one that is off must lie further left than the one that is on.
    const eng::GameObject* knob = panel->vibration->gameObject().Find("Switch")->Find("Knob");
    const eng::GameObject* onKnob = panel->soundSwitch->gameObject().Find("Switch")->Find("Knob");
    EXPECT_LT(knob->GetComponent<eng::RectTransform>()->AnchoredPosition().x,
              onKnob->GetComponent<eng::RectTransform>()->AnchoredPosition().x);
}

// Three colourings and a progress file are on disk before the page opens. Clear-all is tried
// twice, first cancelled and then confirmed, with the same files checked after each.
TEST_F(SettingsPageTest, ClearAllDeletesOnlyAfterTheConfirmationAndKeepsTheSettings) {
    // A picture of the player's own, partly coloured: its colouring goes, the picture stays.
    OwnPictures own(world.DataFolder());
    ASSERT_TRUE(own.Load());
    const eng::Result<OwnPicture> mine =
        own.Add(testing::SmallPicture(), eng::Image(64, 64, {10, 20, 30, 255}), "dog", 100);
    ASSERT_TRUE(mine) << mine.error();
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(PictureCatalogue::kOwnCategoryId, mine->id,
                                      eng::Image(30, 40, {1, 2, 3, 255})));
    ASSERT_TRUE(files.WriteUnfinished(0, 0, eng::Image(30, 40, {10, 200, 10, 255})));
    ASSERT_TRUE(files.WriteFinished(0, 1, eng::Image(30, 40, {10, 10, 200, 255})));
    const auto progress = ProgressFile::PathIn(world.DataFolder());
    ASSERT_TRUE(eng::WriteFileAtomic(progress, R"({"Items":[]})"));
    LibraryController& m = Open();
    // One entry for each colouring written above: the player's own picture, the unfinished cat and
    // the finished fox.
    ASSERT_EQ(m.myWorkScroll->Content()->gameObject().ChildCount(), 3u);

    // Stored so that there is a setting to lose: the check for 1 after the deletion shows that
    // clear-all spares it.
    Tap(std::string(kPage) + "Vibration");  // off: stored as 1
    Tap(std::string(kPage) + "ClearAll");
    EXPECT_TRUE(Active("Canvas/Confirm/Card/Delete"));
    EXPECT_EQ(ConfirmText("Heading") + " " + ConfirmText("Detail"),
              "Delete all progress and painted pictures? Your own pictures stay.");
    // Opening the card must not delete anything yet; the file goes only when Delete is tapped.
    EXPECT_TRUE(eng::Exists(files.UnfinishedPath(0, 0)));
    Tap("Canvas/Confirm/Card/Cancel");
    EXPECT_FALSE(Active("Canvas/Confirm"));
    EXPECT_TRUE(eng::Exists(files.UnfinishedPath(0, 0)));
    EXPECT_TRUE(eng::Exists(progress));

    Tap(std::string(kPage) + "ClearAll");
    Tap("Canvas/Confirm/Card/Delete");
    EXPECT_FALSE(Active("Canvas/Confirm"));
    EXPECT_FALSE(eng::Exists(files.UnfinishedPath(0, 0)));
    EXPECT_FALSE(eng::Exists(files.FinishedPath(0, 1)));
    EXPECT_FALSE(eng::Exists(progress));
    // The folder itself has to stay, only its colourings go.
    EXPECT_TRUE(std::filesystem::is_directory(files.Folder()));
    // The open screen follows the deletion without being loaded again: the list empties and the
    // fox's tile is no longer marked as completed.
    EXPECT_EQ(m.myWorkScroll->Content()->gameObject().ChildCount(), 0u);
    EXPECT_FALSE(m.levelDatas[0][1]->completed);
    EXPECT_EQ(Store().GetInt("Vibration", -1), 1);
    EXPECT_FALSE(eng::Exists(files.UnfinishedPath(PictureCatalogue::kOwnCategoryId, mine->id)));
    // A second reader loads the list from disk, since the first one still holds what it had in
    // memory before the deletion.
    OwnPictures after(world.DataFolder());
    ASSERT_TRUE(after.Load());
    ASSERT_EQ(after.Pictures().size(), 1u);
    EXPECT_TRUE(eng::Exists(after.PicturePath(mine->id)));
    EXPECT_EQ(m.levelDatas.at(1).size(), 2u);  // the "+" tile and the picture
}

TEST_F(SettingsPageTest, RatingPromptOpensTheStoreThroughTheCataloguesScheme) {
    // Opening the page raises the count from 6 to 7, where the first prompt is due. With 5 here it
    // would reach only 6, and there would be no card to tap.
    world.app.ratingStarts = 6;  // the seventh start of the page in this run
    Open();
    ASSERT_TRUE(Active("Canvas/RateUs/Card/Rate"));
    Tap("Canvas/RateUs/Card/Rate");
    EXPECT_FALSE(Active("Canvas/RateUs"));
    EXPECT_TRUE(Store().HasKey("RateUs"));
    Tap(std::string(kPage) + "Links/Contact");
    Tap(std::string(kPage) + "Links/Privacy");
    // The whole list is compared, so the order of the taps counts and a link opened twice would
    // fail. The store link joins the catalogue's StoreLinkScheme and ApplicationId, and the other
    // two come from SupportEmail and PrivacyUrl.
    EXPECT_EQ(world.Links().Opened(),
              (std::vector<std::string>{"market://details?id=example.numbloom",
                                        "mailto:help@numbloom.example?subject=Subject&body=Message",
                                        "https://numbloom.example/privacy"}));
}

}  // namespace
}  // namespace nb
