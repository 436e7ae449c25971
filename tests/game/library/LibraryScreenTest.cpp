// The library screen from its start: artwork states, My Work and its note, tiles, links,
// deleting.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/graphics/ThumbnailGraphic.h"
#include "game/graphics/TileThumbnail.h"
#include "game/library/MyWorkEntry.h"
#include "game/library/PictureTile.h"
#include "game/library/ProgressBadge.h"
#include "game/library/WorkDetailPanel.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/ProgressFile.h"
#include "picture/LoadWorker.h"
#include "tests/game/library/LibraryWorld.h"

namespace nb {
namespace {

using testing::WorkNames;
using Records = std::vector<ProgressRecord>;

// Category 0: cat, fox, owl (special, painted image), a link tile, fish, turtle.
constexpr const char* kCatalogue = R"({
  "CategoriesList": [
    { "CategoryName": "Animals", "coloringImage": [
        { "FilePath": "cat" }, { "FilePath": "fox" },
        { "FilePath": "owl", "isSpecial": true, "SpecialImage": "Painted/owl.png" },
        { "Ads": true, "URL": "https://numbloom.example/games/petal-match",
          "AdsImage": "Tiles/petal-match.png" },
        { "FilePath": "fish" }, { "FilePath": "turtle" } ] },
    { "CategoryName": "Empty", "coloringImage": [] }
  ]
})";

eng::Image Artwork(int width = 96, int height = 128) {
    return eng::Image(width, height, {200, 120, 40, 255});
}

// The tile attached to image id i of page c, or nullptr.
PictureTile* TileOf(const LibraryController& m, int c, int i) {
    eng::GameObject& page = m.pagesParent->gameObject().GetChild(static_cast<std::size_t>(c));
    if (page.ChildCount() <= static_cast<std::size_t>(i) + 1) return nullptr;
    eng::GameObject& placeholder = page.GetChild(static_cast<std::size_t>(i) + 1);
    return placeholder.ChildCount() ? placeholder.GetChild(0).GetComponent<PictureTile>() : nullptr;
}

TEST(LibraryScreen, ArtworkFilesDecideEachPicturesStateAndMyWork) {
    testing::LibraryWorld world(kCatalogue);
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 0, Artwork()));  // cat: both files: in progress
    ASSERT_TRUE(files.WriteFinished(0, 0, Artwork()));
    ASSERT_TRUE(files.WriteFinished(0, 1, Artwork()));    // fox: completed
    ASSERT_TRUE(files.WriteFinishedMarker(0, 2));         // owl: completed special
    ASSERT_TRUE(files.WriteUnfinished(0, 3, Artwork()));  // the link tile's ids: ignored
    ASSERT_TRUE(eng::WriteFileAtomic(files.UnfinishedPath(0, 4),
                                     std::vector<std::uint8_t>{1, 2, 3}));  // fish: not an image
    LibraryController& m = world.Open();

    const auto& animals = m.levelDatas.at(0);
    struct Expect {
        int image;
        bool modified, completed, texture;
    };
    for (const Expect& e :
         {Expect{0, true, false, true}, Expect{1, false, true, true}, Expect{2, false, true, true},
          Expect{4, false, false, false}, Expect{5, false, false, false}}) {
        SCOPED_TRACE(e.image);
        const LibraryEntry& d = *animals.at(static_cast<std::size_t>(e.image));
        EXPECT_EQ(d.modified, e.modified);
        EXPECT_EQ(d.completed, e.completed);
        EXPECT_EQ(d.texture != nullptr, e.texture);
    }
    EXPECT_EQ(WorkNames(m), (std::vector<std::string>{"Work_0_0", "Work_0_1", "Work_0_2"}));
    // The completed special picture shows its painted image, not an artwork file.
    EXPECT_EQ(m.Artwork().count("0_2_c"), 0u);
    EXPECT_EQ(animals[2]->resourcesPath, "Special/owl");
    // The link tile: no path, no state, its own picture.
    EXPECT_TRUE(animals[3]->ads);
    EXPECT_TRUE(animals[3]->resourcesPath.empty());
    EXPECT_FALSE(animals[3]->modified);
    // The file that is no image stays where it is.
    EXPECT_TRUE(eng::Exists(files.UnfinishedPath(0, 4)));
    // Artwork is decoded no larger than the tiles need (the files are 96 x 128 here).
    EXPECT_LE(m.Artwork().at("0_0")->Width(), 96);
    // The empty category has a tab and a page without children; My Pictures comes last.
    EXPECT_EQ(m.categoryScroll->Content()->gameObject().ChildCount(), 3u);  // and My Pictures
    EXPECT_EQ(m.pagesParent->gameObject().GetChild(1).ChildCount(), 0u);
}

TEST(LibraryScreen, ASpecialPictureInProgressShowsItsArtworkAndTheSpecialMark) {
    testing::LibraryWorld world(kCatalogue);
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 2, Artwork()));
    LibraryController& m = world.Open();
    PictureTile* owl = TileOf(m, 0, 2);
    ASSERT_NE(owl, nullptr);
    EXPECT_EQ(owl->textureIndicator->GetTexture(), m.Artwork().at("0_2").get());
    EXPECT_TRUE(owl->textureIndicator->gameObject().ActiveSelf());
    EXPECT_TRUE(owl->specialIndicator->ActiveSelf());
    EXPECT_FALSE(owl->completedIndicator->ActiveSelf());
}

TEST(LibraryScreen, ArtworkIsDecodedAtTheTilesSizeNotTheFilesSize) {
    testing::LibraryWorld world(kCatalogue);
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 0, Artwork(768, 1024)));
    LibraryController& m = world.Open();
    const eng::Texture& shown = *m.Artwork().at("0_0");
    EXPECT_LT(shown.Width(), 768);
    EXPECT_GE(shown.Width(), static_cast<int>(m.ArtworkDecodeSize.x));
}

TEST(LibraryScreen, AMissingMyWorkFolderIsCreated) {
    testing::LibraryWorld world(kCatalogue);
    world.Open();
    EXPECT_TRUE(std::filesystem::is_directory(ArtworkFiles(world.DataFolder()).Folder()));
    EXPECT_TRUE(WorkNames(*world.Library()).empty());
}

TEST(LibraryScreen, TilesDrawThumbnailsAndLinkTilesOpenTheirLink) {
    testing::LibraryWorld world(kCatalogue);
    LibraryController& m = world.Open();
    world.engine.StepFrames(30);  // the loader reads the pictures in view
    PictureTile* cat = TileOf(m, 0, 0);
    ASSERT_NE(cat, nullptr);
    EXPECT_FALSE(cat->isLoading);
    ASSERT_EQ(cat->pictureCreator->gameObject().ChildCount(), 1u);
    EXPECT_EQ(cat->pictureCreator->gameObject().GetChild(0).Name(), TileThumbnail::kImageName);
    PictureTile* link = TileOf(m, 0, 3);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->pictureCreator->gameObject().ChildCount(), 0u);
    EXPECT_FALSE(link->loadingIndicator->ActiveSelf());
    EXPECT_TRUE(link->adsIndicator->ActiveSelf());
    link->Act();
    EXPECT_EQ(world.Links().Opened(),
              (std::vector<std::string>{"https://numbloom.example/games/petal-match"}));
}

TEST(LibraryScreen, DeleteImageDropsTheMatchingEntryAndResetsTheTile) {
    testing::LibraryWorld world(kCatalogue);
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteFinished(0, 1, Artwork()));
    LibraryController& m = world.Open();
    world.engine.StepFrames(5);
    ASSERT_TRUE(TileOf(m, 0, 1)->completedIndicator->ActiveSelf());
    world.app.choice.categoryId = 0;
    world.app.choice.imageId = 1;
    m.ShowSharePanel(nullptr, true);
    ASSERT_TRUE(m.sharePanel->gameObject().ActiveSelf());
    world.engine.StepFrames(2);
    world.Tap("Canvas/Panel/Card/Delete");
    world.Tap("Canvas/Panel/ConfirmClear/Card/Delete");
    EXPECT_FALSE(eng::Exists(files.FinishedPath(0, 1)));
    EXPECT_TRUE(WorkNames(m).empty());
    EXPECT_FALSE(m.levelDatas[0][1]->completed);
    EXPECT_FALSE(TileOf(m, 0, 1)->completedIndicator->ActiveSelf());
    EXPECT_FALSE(TileOf(m, 0, 1)->textureIndicator->gameObject().ActiveSelf());
    EXPECT_FALSE(m.sharePanel->gameObject().ActiveSelf());
    // The progress file is written even when there was none.
    EXPECT_EQ(ProgressFile::Read(ProgressFile::PathIn(world.DataFolder())).status,
              ProgressRead::Status::Read);
}

// Restart and Delete of a pack picture, tapped in its panel (opened from My Work), ask
// first: Cancel and the back key keep the artwork and every record; confirmed, only the
// picture's own record and artwork go.
TEST(LibraryScreen, RestartAndDeleteOfAPackPictureAskFirst) {
    testing::LibraryWorld world(kCatalogue);
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 1, Artwork()));
    ASSERT_TRUE(files.WriteUnfinished(0, 4, Artwork()));
    const auto progress = ProgressFile::PathIn(world.DataFolder());
    // Beside the two pictures: a record of the same category and one of the same image id.
    const Records saved = {{0, 1, {3, 4}}, {0, 5, {1}}, {1, 1, {2}}, {0, 4, {7}}};
    ASSERT_TRUE(ProgressFile::Write(progress, saved));
    LibraryController& m = world.Open();
    world.Tap("Canvas/Safe/Menu/MyWork");
    world.engine.StepFrames(30);
    auto open = [&](const char* entry) {
        world.Tap(std::string("Canvas/Safe/Strip/Tab/MyWork/List/Viewport/Content/") + entry);
        world.engine.StepFrames(2);
        ASSERT_TRUE(m.sharePanel->gameObject().ActiveSelf());
    };
    auto kept = [&] {
        EXPECT_EQ(ProgressFile::Read(progress).records, saved);
        EXPECT_TRUE(eng::Exists(files.UnfinishedPath(0, 1)));
        EXPECT_TRUE(m.sharePanel->gameObject().ActiveSelf());
    };
    open("Work_0_1");
    struct Question {
        const char* button;
        const char* dialog;
    };
    for (const Question q : {Question{"Restart", "ConfirmRestart"}, {"Delete", "ConfirmClear"}}) {
        SCOPED_TRACE(q.button);
        const std::string dialog = std::string("Canvas/Panel/") + q.dialog;
        world.Tap(std::string("Canvas/Panel/Card/") + q.button);
        ASSERT_TRUE(world.Shown(dialog + "/Card/" + q.button));
        EXPECT_FALSE(world.Shown("Canvas/Panel/ConfirmDelete"));  // kept for one's own pictures
        world.Tap(dialog + "/Card/Cancel");
        EXPECT_FALSE(world.Shown(dialog));
        kept();
        world.Tap(std::string("Canvas/Panel/Card/") + q.button);
        world.input.PushBackKey(true);
        world.engine.Step();
        world.input.PushBackKey(false);
        world.engine.StepFrames(2);
        EXPECT_FALSE(world.Shown(dialog));
        kept();
    }

    world.Tap("Canvas/Panel/Card/Delete");
    world.Tap("Canvas/Panel/ConfirmClear/Card/Delete");
    EXPECT_FALSE(eng::Exists(files.UnfinishedPath(0, 1)));
    EXPECT_EQ(ProgressFile::Read(progress).records,
              (Records{{0, 5, {1}}, {1, 1, {2}}, {0, 4, {7}}}));
    EXPECT_EQ(WorkNames(m), std::vector<std::string>{"Work_0_4"});
    EXPECT_FALSE(m.sharePanel->gameObject().ActiveSelf());

    world.engine.StepFrames(2);
    open("Work_0_4");
    world.Tap("Canvas/Panel/Card/Restart");
    world.Tap("Canvas/Panel/ConfirmRestart/Card/Restart");
    EXPECT_FALSE(eng::Exists(files.UnfinishedPath(0, 4)));
    EXPECT_EQ(ProgressFile::Read(progress).records, (Records{{0, 5, {1}}, {1, 1, {2}}}));
    EXPECT_TRUE(WorkNames(m).empty());
}

// A picture in progress shows how far it is, from its record over its picture, on its tile,
// its My Work entry and its panel; a finished one, or one whose record is missing, shows
// none, and neither does a picture once its colouring is deleted.
TEST(LibraryScreen, APictureInProgressShowsHowFarItIsWhereverItIsShown) {
    testing::LibraryWorld world(kCatalogue);
    const auto cat = eng::ReadFile(std::filesystem::path(NB_SOURCE_DIR) / "assets/Animals/cat");
    ASSERT_TRUE(cat);
    const auto picture = ReadPicture(*cat);
    ASSERT_TRUE(picture) << picture.error();
    // A quarter of the cat's regions filled, one of them listed twice, and an id of none.
    std::vector<std::int32_t> colourable;
    for (const Shape& shape : (*picture)->shapes)
        if (shape.colorIndex >= 0) colourable.push_back(shape.id);
    ASSERT_GE(colourable.size(), 8u);
    const auto regions = static_cast<std::int32_t>(colourable.size());
    std::vector<std::int32_t> ids(colourable.begin(), colourable.begin() + regions / 4);
    ids.push_back(ids.front());
    ids.push_back(100000);
    const PictureProgress expected{regions / 4, regions};

    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 0, Artwork()));  // cat: in progress
    ASSERT_TRUE(files.WriteFinished(0, 1, Artwork()));    // fox: finished
    ASSERT_TRUE(files.WriteUnfinished(0, 4, Artwork()));  // fish: in progress, no record
    ASSERT_TRUE(ProgressFile::Write(ProgressFile::PathIn(world.DataFolder()),
                                    {{0, 1, {0, 1}}, {0, 0, ids}, {4, 0, {1}}}));
    LibraryController& m = world.Open();
    world.engine.StepFrames(5);

    const ProgressBadge* badge = TileOf(m, 0, 0)->progressBadge;
    ASSERT_TRUE(badge->gameObject().ActiveSelf());
    EXPECT_EQ(badge->Shown(), expected);
    EXPECT_EQ(badge->label->GetText(), expected.PercentText());
    EXPECT_FLOAT_EQ(badge->ring->FillAmount(), expected.Share());
    for (const int other : {1, 4, 5}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(TileOf(m, 0, other)->progressBadge->gameObject().ActiveSelf());
    }

    world.Tap("Canvas/Safe/Menu/MyWork");
    world.engine.StepFrames(30);
    const std::string works = "Canvas/Safe/Strip/Tab/MyWork/List/Viewport/Content/";
    EXPECT_TRUE(world.Shown(works + "Work_0_0/Progress"));
    EXPECT_FALSE(world.Shown(works + "Work_0_1/Progress"));
    EXPECT_FALSE(world.Shown(works + "Work_0_4/Progress"));

    world.Tap(works + "Work_0_1");
    ASSERT_TRUE(world.Shown("Canvas/Panel/Card/Save"));
    EXPECT_FALSE(world.Shown("Canvas/Panel/Card/Progress"));
    world.Tap("Canvas/Panel/Card/Close");
    world.Tap(works + "Work_0_0");
    ASSERT_TRUE(world.Shown("Canvas/Panel/Card/Progress"));
    EXPECT_EQ(m.sharePanel->progress->label->GetText(), expected.DetailText());

    world.Tap("Canvas/Panel/Card/Delete");
    world.Tap("Canvas/Panel/ConfirmClear/Card/Delete");
    EXPECT_FALSE(TileOf(m, 0, 0)->progressBadge->gameObject().ActiveSelf());
    EXPECT_EQ(m.ProgressOf(0, 0), std::nullopt);
}

TEST(LibraryScreen, DeleteImageWithoutAMatchingEntryStillResetsAndCloses) {
    testing::LibraryWorld world(kCatalogue);
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 0, Artwork()));
    LibraryController& m = world.Open();
    m.sharePanel->gameObject().SetActive(true);
    world.app.choice.categoryId = 0;
    world.app.choice.imageId = 5;
    m.DeleteImage(false);
    EXPECT_EQ(WorkNames(m), std::vector<std::string>{"Work_0_0"});
    EXPECT_FALSE(m.sharePanel->gameObject().ActiveSelf());
}

TEST(LibraryScreen, DeleteAllImageWorksWithoutAnyFiles) {
    testing::LibraryWorld world(kCatalogue);
    LibraryController& m = world.Open();
    std::filesystem::remove_all(ArtworkFiles(world.DataFolder()).Folder());
    m.DeleteAllImage();
    EXPECT_TRUE(std::filesystem::is_directory(ArtworkFiles(world.DataFolder()).Folder()));
    EXPECT_FALSE(eng::Exists(ProgressFile::PathIn(world.DataFolder())));
}

TEST(LibraryScreen, MyWorksNoteShowsOnlyWhileItListsNothing) {
    constexpr const char* kNote = "Canvas/Safe/Strip/Tab/MyWork/Empty";
    constexpr const char* kEntry = "Canvas/Safe/Strip/Tab/MyWork/List/Viewport/Content/Work_0_1";
    struct Case {
        const char* what;
        bool coloured;  // cat in progress and fox completed, else nothing
        void (*remove)(LibraryController&);
    };
    for (const Case& c : {
             Case{"nothing coloured", false, nullptr},
             Case{"deleted one by one", true,
                  [](LibraryController& m) {
                      for (const std::int32_t i : {0, 1}) {
                          EXPECT_FALSE(m.myWorkEmpty->ActiveSelf()) << "before deleting " << i;
                          m.Choice().categoryId = 0;
                          m.Choice().imageId = i;
                          m.DeleteImage(false);
                      }
                  }},
             Case{"all cleared at once", true, [](LibraryController& m) { m.DeleteAllImage(); }},
         }) {
        SCOPED_TRACE(c.what);
        testing::LibraryWorld world(kCatalogue);
        const ArtworkFiles files(world.DataFolder());
        ASSERT_TRUE(files.EnsureFolder());
        if (c.coloured) {
            ASSERT_TRUE(files.WriteUnfinished(0, 0, Artwork()));
            ASSERT_TRUE(files.WriteFinished(0, 1, Artwork()));
        }
        LibraryController& m = world.Open();
        world.Tap("Canvas/Safe/Menu/MyWork");
        world.engine.StepFrames(30);
        EXPECT_EQ(world.Shown(kNote), !c.coloured);
        EXPECT_EQ(world.Shown(kEntry), c.coloured);
        if (!c.remove) continue;
        c.remove(m);
        world.engine.StepFrames(2);
        EXPECT_TRUE(world.Shown(kNote));
        EXPECT_FALSE(world.Shown(kEntry));
    }
}

// How many placeholders share the first row of page 0.
int FirstRow(const LibraryController& m) {
    const auto& p = m.HandlerOf(0)->Placeholders();
    int n = 0;
    while (n < static_cast<int>(p.size()) &&
           p[static_cast<std::size_t>(n)]->AnchoredPosition().y == p[0]->AnchoredPosition().y)
        ++n;
    return n;
}

TEST(LibraryScreen, AResizedWindowLaysTheLibraryOutAgainWithMoreColumns) {
    testing::LibraryWorld world(kCatalogue, 540, 960);
    LibraryController& m = world.Open();
    EXPECT_EQ(FirstRow(m), 3);
    world.ui->SetRenderer(nullptr);  // the screen keeps the size it is given
    world.ui->SetScreenSize(1280, 800);
    world.input.SetScreenSize(1280, 800);
    world.engine.StepFrames(3);
    EXPECT_EQ(FirstRow(m), 6);  // all six entries of the category in one row
    // The menu pages still stand side by side, one page width apart.
    const float w = m.pagesScroll->GetComponent<eng::RectTransform>()->Size().x;
    EXPECT_FLOAT_EQ(m.myWork->GetComponent<eng::RectTransform>()->AnchoredPosition().x, w);
    EXPECT_NE(TileOf(m, 0, 5), nullptr);
}

}  // namespace
}  // namespace nb
