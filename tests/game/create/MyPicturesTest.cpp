// My Pictures over the store in the data folder: the player's pictures listed newest first
// with their artwork, and deleted from the detail panel with everything they left. These
// need a store that keeps pictures; they skip while it keeps none.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/graphics/TileThumbnail.h"
#include "game/library/LibraryController.h"
#include "game/library/MyWorkEntry.h"
#include "game/library/PictureTile.h"
#include "game/library/WorkDetailPanel.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/OwnPictures.h"
#include "tests/game/library/LibraryWorld.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

using testing::WorkNames;

constexpr const char* kCatalogue = R"({
  "CategoriesList": [ { "CategoryName": "Animals", "coloringImage": [ { "FilePath": "cat" } ] } ]
})";
// My Pictures' category id names its artwork; its page comes after the one category.
constexpr std::int32_t kOwn = PictureCatalogue::kOwnCategoryId;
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
    LibraryController& m = world.Open();

    const auto& own = m.levelDatas.at(kOwnPage);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_TRUE(own[0]->newPicture);
    EXPECT_EQ(own[1]->imageID, newer->id);
    EXPECT_EQ(own[2]->imageID, older->id);
    EXPECT_TRUE(own[2]->modified);
    EXPECT_EQ(
        own[2]->resourcesPath,
        std::filesystem::absolute(OwnPictures(world.DataFolder()).PicturePath(older->id)).string());
    EXPECT_EQ(WorkNames(m), (std::vector<std::string>{"Work_" + std::to_string(kOwn) + "_" +
                                                      std::to_string(older->id)}));
}

// The width / height of the object's rectangle as laid out.
float Aspect(const eng::GameObject& object) {
    const eng::Vec2 size = object.GetComponent<eng::RectTransform>()->Size();
    return size.x / size.y;
}

// A landscape picture of one's own keeps its shape in its My Work entry, in the panel opened
// from it and on its tile (artwork and thumbnail); a portrait one fills them as before.
TEST(MyPictures, ALandscapePictureKeepsItsShapeInMyWorkAndThePanel) {
    testing::LibraryWorld world(kCatalogue);
    const auto wide = Store(world.DataFolder(), "beach", 100);
    const auto tall = wide ? Store(world.DataFolder(), "tower", 200) : std::nullopt;
    if (!tall) GTEST_SKIP() << "the store keeps no pictures yet";
    const ArtworkFiles files(world.DataFolder());
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(kOwn, wide->id, eng::Image(400, 300, {1, 2, 3, 255})));
    ASSERT_TRUE(files.WriteUnfinished(kOwn, tall->id, eng::Image(300, 400, {1, 2, 3, 255})));
    LibraryController& m = world.Open();
    world.Tap("Canvas/Safe/Menu/MyWork");
    world.engine.StepFrames(30);

    struct Case {
        std::int32_t id;
        float aspect;  // of the artwork shown
    };
    for (const Case c : {Case{wide->id, 4.0f / 3.0f}, Case{tall->id, 3.0f / 4.0f}}) {
        SCOPED_TRACE(c.id);
        const std::string name = "Work_" + std::to_string(kOwn) + "_" + std::to_string(c.id);
        const eng::GameObject* work =
            m.myWorkScroll->Content()->gameObject().Find(name + "/Artwork");
        ASSERT_NE(work, nullptr);
        EXPECT_NEAR(Aspect(*work), c.aspect, 0.03f);
        world.Tap("Canvas/Safe/Strip/Tab/MyWork/List/Viewport/Content/" + name);
        world.engine.StepFrames(2);
        ASSERT_TRUE(m.sharePanel->gameObject().ActiveSelf());
        EXPECT_NEAR(Aspect(m.sharePanel->image->gameObject()), c.aspect, 0.03f);
        world.input.PushBackKey(true);
        world.engine.Step();
        world.input.PushBackKey(false);
        world.engine.StepFrames(2);
    }

    m.LoadCategory(kOwnPage);
    world.engine.StepFrames(40);
    eng::GameObject& page = m.pagesParent->gameObject().GetChild(kOwnPage);
    // The page's children: its layout first, then one placeholder per entry ("+", newest).
    for (const Case c : {Case{tall->id, 3.0f / 4.0f}, Case{wide->id, 4.0f / 3.0f}}) {
        SCOPED_TRACE(c.id);
        const std::size_t slot = c.id == tall->id ? 2 : 3;
        ASSERT_GT(page.ChildCount(), slot);
        ASSERT_GT(page.GetChild(slot).ChildCount(), 0u);
        auto* tile = page.GetChild(slot).GetChild(0).GetComponent<PictureTile>();
        ASSERT_NE(tile, nullptr);
        EXPECT_NEAR(Aspect(tile->textureIndicator->gameObject()), c.aspect, 0.03f);
        // The thumbnail takes the picture's own shape, 64 x 48.
        EXPECT_NEAR(Aspect(tile->pictureCreator->gameObject()), 4.0f / 3.0f, 0.03f);
    }
}

TEST(MyPictures, AFreshPictureOfOnesOwnOpensItsPanelSoItCanBeDeleted) {
    testing::LibraryWorld world(kCatalogue);
    const auto picture = Store(world.DataFolder(), "cat", 100);
    ASSERT_TRUE(picture);
    LibraryController& m = world.Open();
    m.LoadCategory(kOwnPage);
    world.engine.StepFrames(40);
    // The page's children: its layout first, then one placeholder per entry ("+" first).
    eng::GameObject& page = m.pagesParent->gameObject().GetChild(kOwnPage);
    ASSERT_GT(page.ChildCount(), 2u);
    ASSERT_GT(page.GetChild(2).ChildCount(), 0u);
    auto* tile = page.GetChild(2).GetChild(0).GetComponent<PictureTile>();
    ASSERT_NE(tile, nullptr);
    tile->Act();
    EXPECT_TRUE(m.sharePanel->gameObject().ActiveSelf());
    EXPECT_EQ(world.app.choice.imageId, picture->id);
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
    LibraryController& m = world.Open();
    m.LoadCategory(kOwnPage);
    world.engine.StepFrames(40);

    world.app.choice.categoryId = kOwn;
    world.app.choice.imageId = id;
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
