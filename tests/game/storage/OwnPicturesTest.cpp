// The store of the player's own pictures: ids that survive a reload and are never handed
// out twice, a damaged index kept aside, leftovers of an interrupted creation, and a data
// folder that cannot be written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "game/storage/OwnPictures.h"
#include "picture/LoadWorker.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

// A one-region picture that passes the game's validation.
ShapesData SmallPicture() {
    ShapesData picture;
    picture.imageWidth = 4;
    picture.imageHeight = 4;
    picture.colors = {eng::Color{1, 0, 0, 1}};
    Shape square;
    square.bounds = {0, 0, 3, 3};
    square.vertices = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    picture.shapes.push_back(square);
    return picture;
}

std::vector<std::int32_t> Ids(const OwnPictures& store) {
    std::vector<std::int32_t> ids;
    for (const OwnPicture& p : store.Pictures()) ids.push_back(p.id);
    return ids;
}

class OwnPicturesTest : public ::testing::Test {
  protected:
    OwnPicture MustAdd(OwnPictures& store, const std::string& name, std::int64_t createdAt = 1) {
        eng::Result<OwnPicture> added = store.Add(SmallPicture(), thumbnail_, name, createdAt);
        EXPECT_TRUE(added) << (added ? "" : added.error());
        return added.value_or({});
    }

    eng::testing::TempDir dir_;
    eng::Image thumbnail_{8, 6, {10, 20, 30, 255}};
};

TEST_F(OwnPicturesTest, IdsSurviveAReloadAndAreNeverReusedAfterADelete) {
    {
        OwnPictures store(dir_.Path().string());
        ASSERT_TRUE(store.Load());
        EXPECT_TRUE(store.Pictures().empty());
        EXPECT_EQ(MustAdd(store, "cat", 100).id, 0);
        EXPECT_EQ(MustAdd(store, "bad \xff name", 200).id, 1);
        EXPECT_EQ(MustAdd(store, "dog", 300).id, 2);
        EXPECT_EQ(Ids(store), (std::vector<std::int32_t>{2, 1, 0}));  // newest first
        ASSERT_TRUE(store.Remove(2));
        EXPECT_FALSE(eng::Exists(store.PicturePath(2)));
        EXPECT_FALSE(eng::Exists(store.ThumbnailPath(2)));
        EXPECT_FALSE(store.Remove(2));  // not listed any more
    }
    OwnPictures store(dir_.Path().string());
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(Ids(store), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(store.Find(0)->name, "cat");
    EXPECT_EQ(store.Find(0)->createdAt, 100);
    // The deleted picture's id stays used: its progress and artwork may still be around.
    EXPECT_EQ(MustAdd(store, "owl").id, 3);
    ASSERT_TRUE(store.Remove(3));
    ASSERT_TRUE(store.Remove(1));
    ASSERT_TRUE(store.Remove(0));
    ASSERT_TRUE(store.Load());
    EXPECT_TRUE(store.Pictures().empty());
    EXPECT_EQ(MustAdd(store, "bee").id, 4);

    // What was stored is what the game's reader takes, and the thumbnail decodes.
    eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(store.PicturePath(4));
    ASSERT_TRUE(bytes);
    eng::Result<std::shared_ptr<ShapesData>> read = ReadPicture(*bytes);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ((*read)->shapes.size(), 1u);
    eng::Result<std::vector<std::uint8_t>> png = eng::ReadFile(store.ThumbnailPath(4));
    ASSERT_TRUE(png);
    eng::Result<eng::Image> thumbnail = eng::DecodeImage(*png);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, 8);
}

TEST_F(OwnPicturesTest, ADamagedIndexIsKeptAsideAndNewIdsStartAboveEveryFile) {
    const char* damaged[] = {
        "{\"nextId\": 2, \"pictures\": [",                       // cut short
        "[]",                                                    // not an object
        "{\"pictures\": []}",                                    // no next id
        "{\"nextId\": 2, \"pictures\": [{\"name\": \"cat\"}]}",  // an entry without an id
        "{\"nextId\": 2, \"pictures\": [{\"id\": 1}, {\"id\": 1}]}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        eng::testing::TempDir dir;
        dir.Write("My Pictures/index.json", text);
        dir.Write("My Pictures/1", "picture");
        dir.Write("My Pictures/6.png", "thumbnail");
        OwnPictures store(dir.Path().string());
        const eng::Status loaded = store.Load();
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().find("index.json.damaged"), std::string::npos) << loaded.error();
        EXPECT_TRUE(store.Pictures().empty());
        EXPECT_EQ(eng::ReadTextFile(dir / "My Pictures/index.json.damaged").value_or(""), text);
        // The files of the lost list are kept, and their ids are not given again: not by this
        // store, nor after the game starts again.
        OwnPictures restarted(dir.Path().string());
        ASSERT_TRUE(restarted.Load());
        EXPECT_TRUE(restarted.Pictures().empty());
        EXPECT_TRUE(eng::Exists(dir / "My Pictures/1"));
        EXPECT_TRUE(eng::Exists(dir / "My Pictures/6.png"));
        eng::Result<OwnPicture> added = store.Add(SmallPicture(), thumbnail_, "new", 1);
        ASSERT_TRUE(added);
        EXPECT_EQ(added->id, 7);
        ASSERT_TRUE(store.Load());
        EXPECT_EQ(Ids(store), (std::vector<std::int32_t>{7}));
    }
}

TEST_F(OwnPicturesTest, AnInterruptedCreationLeavesNothingListed) {
    {
        OwnPictures store(dir_.Path().string());
        ASSERT_TRUE(store.Load());
        MustAdd(store, "cat");  // id 0
        MustAdd(store, "dog");  // id 1
    }
    // The game closed while creating id 2: its files are written, the index not yet; an
    // index write was cut off before its rename; and picture 1's file is gone.
    dir_.Write("My Pictures/2", "picture");
    dir_.Write("My Pictures/2.png", "thumbnail");
    dir_.Write("My Pictures/.index.json.tmp-a1B2c3", "{\"nextId\"");
    dir_.Write("My Pictures/.3.tmp-Zz9y8X", "half a picture");
    ASSERT_TRUE(eng::RemoveFile(dir_ / "My Pictures/1"));

    OwnPictures store(dir_.Path().string());
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(Ids(store), (std::vector<std::int32_t>{0}));
    for (const char* leftover : {"2", "2.png", ".index.json.tmp-a1B2c3", ".3.tmp-Zz9y8X"})
        EXPECT_FALSE(eng::Exists(dir_ / "My Pictures" / leftover)) << leftover;
    EXPECT_EQ(MustAdd(store, "owl").id, 2);
}

TEST_F(OwnPicturesTest, AFolderThatCannotBeWrittenStoresAndListsNothing) {
    // A file where the folder should be: nothing can be created inside it.
    dir_.Write("My Pictures", "not a folder");
    OwnPictures store(dir_.Path().string());
    ASSERT_TRUE(store.Load());
    EXPECT_FALSE(store.Add(SmallPicture(), thumbnail_, "cat", 1));
    EXPECT_TRUE(store.Pictures().empty());
    ASSERT_TRUE(eng::RemoveFile(dir_ / "My Pictures"));
    const std::int32_t id = MustAdd(store, "dog").id;
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(Ids(store), (std::vector<std::int32_t>{id}));
}

}  // namespace
}  // namespace nb
