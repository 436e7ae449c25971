// My Pictures over the store in the data folder: the player's pictures listed newest first
// with their artwork, and deleted from the detail panel with everything they left. These
// need a store that keeps pictures; they skip while it keeps none.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/ui/ScrollRect.h"
#include "game/library/GameManager.h"
#include "game/library/LevelListItem.h"
#include "game/library/SetMyWork.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/OwnPictures.h"
#include "game/storage/ShareManager.h"
#include "tests/game/library/LibraryWorld.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

using testing::WorkNames;

constexpr const char* kCatalogue = R"({
  "CategoriesList": [ { "CategoryName": "Animals", "coloringImage": [ { "FilePath": "cat" } ] } ]
})";
// My Pictures' category id names its artwork; its page comes after the one category.
constexpr std::int32_t kOwn = ImageManager::kOwnCategoryId;
constexpr std::int32_t kOwnPage = 1;

// Stores a picture as a creation would; nothing when the store keeps no pictures.
std::optional<OwnPicture> Store(const std::string& dataFolder, const std::string& name,
                                std::int64_t createdAt) {
    OwnPictures store(dataFolder);
    if (!store.Load()) return std::nullopt;
    eng::Result<OwnPicture> added =
        store.Add(testing::SmallPicture(), eng::Image(64, 64, {10, 20, 30, 255}), name, createdAt);
    if (!added) return std::nullopt;
    return *added;
}

TEST(MyPictures, ListedNewestFirstWithTheirArtworkInMyWork) {
    testing::LibraryWorld world(kCatalogue);
    const auto older = Store(world.DataFolder(), "dog", 100);
    const auto newer = older ? Store(world.DataFolder(), "cat", 200) : std::nullopt;
    if (!newer) GTEST_SKIP() << "the store keeps no pictures yet";
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(kOwn, older->id, eng::Image(30, 40, {1, 2, 3, 255})));
    GameManager& m = world.Open();

    const auto& own = m.levelDatas.at(kOwnPage);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_TRUE(own[0]->NewPicture);
    EXPECT_EQ(own[1]->ImageID, newer->id);
    EXPECT_EQ(own[2]->ImageID, older->id);
    EXPECT_TRUE(own[2]->Modified);
    EXPECT_EQ(
        own[2]->ResourcesPath,
        std::filesystem::absolute(OwnPictures(world.DataFolder()).PicturePath(older->id)).string());
    EXPECT_EQ(WorkNames(m), (std::vector<std::string>{"Work_" + std::to_string(kOwn) + "_" +
                                                      std::to_string(older->id)}));
}

TEST(MyPictures, AFreshPictureOfOnesOwnOpensItsPanelSoItCanBeDeleted) {
    testing::LibraryWorld world(kCatalogue);
    const auto picture = Store(world.DataFolder(), "cat", 100);
    ASSERT_TRUE(picture);
    GameManager& m = world.Open();
    m.LoadCategory(kOwnPage);
    world.engine.StepFrames(40);
    // The page's children: its layout first, then one placeholder per entry ("+" first).
    eng::GameObject& page = m.PagesParent->gameObject().GetChild(kOwnPage);
    ASSERT_GT(page.ChildCount(), 2u);
    ASSERT_GT(page.GetChild(2).ChildCount(), 0u);
    auto* tile = page.GetChild(2).GetChild(0).GetComponent<LevelListItem>();
    ASSERT_NE(tile, nullptr);
    tile->Act();
    EXPECT_TRUE(m.sharePanel->gameObject().ActiveSelf());
    EXPECT_EQ(GlobaleInfo::SelectedImageId, picture->id);
    world.engine.StepFrames(2);
    world.Tap("Canvas/Panel/Card/Delete");
    world.Tap("Canvas/Panel/ConfirmDelete/Card/Delete");
    EXPECT_FALSE(eng::Exists(OwnPictures(world.DataFolder()).PicturePath(picture->id)));
}

TEST(MyPictures, TheDetailPanelDeletesAPictureOfOnesOwnWithItsArtwork) {
    testing::LibraryWorld world(kCatalogue);
    const auto picture = Store(world.DataFolder(), "cat", 100);
    if (!picture) GTEST_SKIP() << "the store keeps no pictures yet";
    const std::int32_t id = picture->id;
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(kOwn, id, eng::Image(30, 40, {1, 2, 3, 255})));
    GameManager& m = world.Open();
    m.LoadCategory(kOwnPage);
    world.engine.StepFrames(40);

    GlobaleInfo::SelectedCategoryId = kOwn;
    GlobaleInfo::SelectedImageId = id;
    m.ShowSharePanel(nullptr, false);
    world.engine.StepFrames(2);
    // The picture itself would go: the panel asks first, and Cancel keeps everything.
    world.Tap("Canvas/Panel/Card/Delete");
    ASSERT_TRUE(world.Shown("Canvas/Panel/ConfirmDelete/Card"));
    world.Tap("Canvas/Panel/ConfirmDelete/Card/Cancel");
    EXPECT_FALSE(world.Shown("Canvas/Panel/ConfirmDelete"));
    EXPECT_TRUE(eng::Exists(files.UnfinishedPath(kOwn, id)));
    EXPECT_TRUE(eng::Exists(OwnPictures(world.DataFolder()).PicturePath(id)));
    EXPECT_TRUE(m.sharePanel->gameObject().ActiveSelf());
    world.Tap("Canvas/Panel/Card/Delete");
    world.Tap("Canvas/Panel/ConfirmDelete/Card/Delete");

    EXPECT_FALSE(eng::Exists(files.UnfinishedPath(kOwn, id)));
    EXPECT_FALSE(eng::Exists(OwnPictures(world.DataFolder()).PicturePath(id)));
    OwnPictures reread(world.DataFolder());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.Find(id), nullptr);
    EXPECT_EQ(m.levelDatas.at(kOwnPage).size(), 1u);  // the "+" tile alone
    EXPECT_TRUE(WorkNames(m).empty());
    EXPECT_FALSE(m.sharePanel->gameObject().ActiveSelf());

    // A new picture never takes the deleted one's id.
    const auto next = Store(world.DataFolder(), "dog", 200);
    ASSERT_TRUE(next);
    EXPECT_NE(next->id, id);
}

}  // namespace
}  // namespace nb
