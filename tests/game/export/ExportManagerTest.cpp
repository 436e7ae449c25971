// ExportManager and the My Work panel's save and share: file names from a fixed clock, gallery
// numbering, shares that leave one PNG and no other file touched, and the failure paths.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/export/ExportManager.h"
#include "game/library/WorkDetailPanel.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

namespace fs = std::filesystem;

// Runs ExportManager with a clock the tests set and with services that record toasts and shares
// instead of showing them. Saving writes a PNG into the album folder; sharing writes one into the
// data folder and then hands its path to the share sheet. Tests compare the files on disk with the
// recorded calls, for successes and for failures. The last test takes the same route from
// WorkDetailPanel, which passes the picture it shows to the manager.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from zero, so March 2024 is stored as 124 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form does not throw: a folder that cannot be opened gives an empty list.
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified, so names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

class ExportManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services = eng::Services::ForTests(dir.Path(), dir.Path());
        engine = std::make_unique<eng::Engine>();
        engine->SetServices(services.get());
        manager = &engine->CreateObject("SSManager").AddComponent<ExportManager>();
        // The lambda reads the fixture's now at each call, so a test moves time on by assigning to
        // it.
        manager->clock = [this] { return now; };
    }
    // Ends the engine while now and picture still exist. Left to member order, those two would be
    // destroyed first, because they are declared after the engine.
    void TearDown() override { engine.reset(); }

    // The same folder that tests fill through dir.Write("data/...").
    fs::path Data() const { return fs::path(services->dataFolder->Path()); }
    fs::path Album() const { return dir / "pictures" / "My Art"; }
    const eng::RecordingShareSheet& Sheet() const {
        // The cast is valid because Services::ForTests supplies the recording version; with any
        // other share sheet it would be undefined behaviour. The toast cast below depends on the
        // same thing.
        return static_cast<const eng::RecordingShareSheet&>(*services->shareSheet);
    }
    const std::vector<std::string>& Toasts() const {
        return static_cast<const eng::RecordingToast&>(*services->toast).Shown();
    }

    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    std::unique_ptr<eng::Engine> engine;
    ExportManager* manager = nullptr;
    std::tm now = At(2024, 3, 5, 17, 42, 9);
    eng::Image picture{4, 3, {200, 40, 40, 255}};
};

TEST(ExportManagerNames, FormatsFromTheClock) {
    // The share name puts the date first and uses a 24-hour time with colons. The gallery name
    // puts the time first, on a 12-hour clock with no morning or afternoon mark, and has no
    // extension.
    EXPECT_EQ(ExportManager::ShareName(At(2024, 3, 5, 17, 42, 9)),
              "05-03-2024_17:42:09_My Shared Art.png");
    EXPECT_EQ(ExportManager::GalleryName(At(2024, 3, 5, 17, 42, 9)), "My Art 05-42-09_05-03-24");
    // 12 hours apart, same 12-hour name: the gallery has to number them.
    EXPECT_EQ(ExportManager::GalleryName(At(2024, 3, 5, 5, 42, 9)),
              ExportManager::GalleryName(At(2024, 3, 5, 17, 42, 9)));
    // Midnight is written as 12 on the 12-hour clock, not as 00.
    EXPECT_EQ(ExportManager::GalleryName(At(2024, 3, 5, 0, 0, 0)), "My Art 12-00-00_05-03-24");
}

TEST_F(ExportManagerTest, MovesToThePersistentRootWhenItWakes) {
    // SetUp created the object elsewhere in the scene and no test code moves it, so the manager
    // changes its own parent.
    EXPECT_EQ(manager->gameObject().Parent(), &engine->PersistentRoot());
}

TEST_F(ExportManagerTest, GallerySavesNeverReplaceAnImage) {
    // The clock stands still, so all three saves ask for the same name. The second becomes " (2)"
    // and the third " (3)".
    for (int i = 0; i < 3; ++i) manager->SaveToGallery(picture);
    // The unnumbered file was saved first but sorts last, because a space comes before a dot.
    EXPECT_EQ(Names(Album()), (std::vector<std::string>{"My Art 05-42-09_05-03-24 (2).png",
                                                        "My Art 05-42-09_05-03-24 (3).png",
                                                        "My Art 05-42-09_05-03-24.png"}));
    EXPECT_EQ(Toasts(), (std::vector<std::string>(3, "Photo Saved")));
}

TEST_F(ExportManagerTest, FailedGallerySaveShowsTheFailureToast) {
    // A file where the album should be: the folder cannot be made.
    dir.Write("pictures/My Art", "x");
    manager->SaveToGallery(picture);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Could not save the picture"}));
}

TEST_F(ExportManagerTest, TwoSharesLeaveOnlyTheSecondPngAndTouchNothingElse) {
    // These files mark the limits of the clean-up before a share. Files without the .png extension
    // and a PNG in a subfolder must survive, while stale.png, directly in the data folder, must
    // go.
    dir.Write("data/Data.sav", "{\"Items\":[]}");
    dir.Write("data/Artworks/1_2", "art");
    dir.Write("data/1_3", "art without extension");
    dir.Write("data/sub/old.png", "kept: not directly in the folder");
    dir.Write("data/stale.png", "old share");
    manager->ShareYourArt(picture);
    // Fifty-one seconds later, so the second share has its own file name and the first file's
    // removal can be seen.
    now = At(2024, 3, 5, 17, 43, 0);
    manager->ShareYourArt(picture);

    const fs::path second = Data() / "05-03-2024_17:43:00_My Shared Art.png";
    EXPECT_TRUE(eng::IsFile(second));
    EXPECT_FALSE(eng::Exists(Data() / "stale.png"));
    EXPECT_FALSE(eng::Exists(Data() / "05-03-2024_17:42:09_My Shared Art.png"));
    EXPECT_TRUE(eng::IsFile(Data() / "Data.sav"));
    EXPECT_TRUE(eng::IsFile(Data() / "Artworks/1_2"));
    EXPECT_TRUE(eng::IsFile(Data() / "1_3"));
    EXPECT_TRUE(eng::IsFile(Data() / "sub/old.png"));
    ASSERT_EQ(Sheet().Shared().size(), 2u);
    EXPECT_EQ(Sheet().Shared()[1].first, second);
    EXPECT_EQ(Sheet().Shared()[1].second, "Select sharing app");
    // No engine frame has run in this test: both shares were finished inside the call, with no
    // wait left over.
    EXPECT_FALSE(manager->PendingShare());
    // Each written share file is announced by name.
    EXPECT_EQ(Toasts(),
              (std::vector<std::string>{"Ready to share: 05-03-2024_17:42:09_My Shared Art.png",
                                        "Ready to share: 05-03-2024_17:43:00_My Shared Art.png"}));
}

TEST_F(ExportManagerTest, ShareWithoutATextureOrAWritableFolderSharesNothing) {
    // No picture has been handed over yet, so the call ends quietly, without even a failure toast.
    manager->Save_Temporarily();
    EXPECT_TRUE(Sheet().Shared().empty());
    EXPECT_TRUE(Toasts().empty());

    // A folder in the share file's place: the write fails, the failure toast shows.
    ASSERT_TRUE(eng::CreateFolder(Data() / "05-03-2024_17:42:09_My Shared Art.png/x"));
    manager->ShareYourArt(picture);
    EXPECT_TRUE(Sheet().Shared().empty());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Could not share the picture"}));
}

TEST_F(ExportManagerTest, DelayedShareWaitsForTheFileAndGivesUpAfterAboutThreeSeconds) {
    // The file appears after a second: shared then.
    const fs::path late = Data() / "late.png";
    manager->WaitForShare(late);
    // Sixty frames are about one second of engine time, well inside the limit of about three, so
    // the wait is still open and nothing has been shared.
    engine->StepFrames(60);
    EXPECT_TRUE(Sheet().Shared().empty());
    dir.Write("data/late.png", "png");
    // A few frames are enough for the waiting share to notice the file; the test does not depend
    // on the exact one.
    engine->StepFrames(5);
    ASSERT_EQ(Sheet().Shared().size(), 1u);
    EXPECT_EQ(Sheet().Shared()[0].first, late);
    EXPECT_TRUE(Toasts().empty());

    // The file never appears: still waiting at 2.9 s, given up with the toast by 3.1 s.
    manager->WaitForShare(Data() / "never.png");
    // At 60 frames a second, 174 frames are 2.9 s. The 12 more below make 186 frames, or 3.1 s, so
    // the limit is crossed between the two checks.
    engine->StepFrames(174);
    EXPECT_TRUE(manager->PendingShare());
    EXPECT_TRUE(Toasts().empty());
    engine->StepFrames(12);
    EXPECT_FALSE(manager->PendingShare());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Could not share the picture"}));
    // The one share counted here is late.png from the first wait; giving up added none.
    EXPECT_EQ(Sheet().Shared().size(), 1u);
}

TEST_F(ExportManagerTest, PanelSavesAndSharesTheArtworkShown) {
    eng::GameObject& panel = engine->CreateObject("Panel");
    WorkDetailPanel& share = panel.AddComponent<WorkDetailPanel>();
    share.image = &panel.CreateChild("Image").AddComponent<eng::RawImage>();
    eng::GameObject& shareButton = panel.CreateChild("Share");
    eng::GameObject& saveButton = panel.CreateChild("Save");
    eng::GameObject& continueButton = panel.CreateChild("Continue");
    share.shareButton = &shareButton;
    share.saveButton = &saveButton;
    share.continueButton = &continueButton;
    // The panel sends its saves and shares to this manager, so the fixed clock and the recorded
    // services apply to them too.
    share.gallery = manager;
    eng::Texture texture(picture);

    // The last argument chooses the buttons: false shows Continue alone, true shows Share and Save
    // and hides Continue.
    share.SetImage(&texture, 1, 2, false);
    EXPECT_TRUE(continueButton.ActiveSelf());
    EXPECT_FALSE(shareButton.ActiveSelf());
    EXPECT_FALSE(saveButton.ActiveSelf());
    share.SetImage(&texture, 1, 2, true);
    EXPECT_FALSE(continueButton.ActiveSelf());
    EXPECT_TRUE(shareButton.ActiveSelf());
    EXPECT_TRUE(saveButton.ActiveSelf());

    // Both calls act on the picture given to SetImage. The fixed time of 17:42:09 appears as
    // 05-42-09 in the album name and as 17:42:09 in the share name.
    share.Save();
    share.ShareMyArt();
    EXPECT_EQ(Names(Album()), (std::vector<std::string>{"My Art 05-42-09_05-03-24.png"}));
    ASSERT_EQ(Sheet().Shared().size(), 1u);
    EXPECT_EQ(Sheet().Shared()[0].first, Data() / "05-03-2024_17:42:09_My Shared Art.png");
}

}  // namespace
}  // namespace nb
