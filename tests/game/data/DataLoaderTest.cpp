// DataLoader: one picture from the built-in resources through a reader on a job pool, polled.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/JobPool.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/data/DataLoader.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

// Runs DataLoader against a temporary folder that serves as the resource root. The fixture writes
// one good picture and two that must fail, one cut short and one with an impossible value. A test
// calls Start with an entry or a bare path, then polls Check until it stops returning kWorking.
// The outcome is read from three places: the loader's shapesData, the entry's levelFileData and
// the captured log.
std::string AsText(const std::vector<std::uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

class DataLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("Animals/cat.bytes", AsText(testing::SmallPictureBytes()));
        auto cut = testing::SmallPictureBytes();
        // Thirty bytes are too few for the whole picture, so reading stops with "Picture file ends
        // early".
        cut.resize(30);
        dir.Write("Animals/broken.bytes", AsText(cut));
        ShapesData hostile = testing::SmallPicture();
        // The file itself is well formed; it fails later, when the index is compared with the
        // palette size of 2.
        hostile.shapes[0].colorIndex = 2000000000;
        dir.Write("Animals/hostile.bytes", AsText(WritePictureFile(hostile)));
        resources = std::make_unique<eng::Resources>(dir.Path());
    }

    // The entry starts without levelFileData, so a test can tell a published picture from none.
    // The file need not exist: "missing.bytes" still gets the path "Animals/missing.bytes".
    static std::shared_ptr<LibraryEntry> Entry(const std::string& file) {
        auto e = std::make_shared<LibraryEntry>();
        e->id = file;
        e->resourcesPath = "Animals/" + file;
        return e;
    }

    // Polls as the owner does once per frame, until the load reports an end.
    static std::int32_t Poll(DataLoader& loader) {
        // Bounds the wait to 5000 polls, at least five seconds of sleeping. A load that hangs then
        // returns kWorking and fails the caller's comparison instead of blocking the run.
        for (int frame = 0; frame < 5000; ++frame) {
            std::int32_t r = loader.Check();
            if (r != DataLoader::kWorking) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return DataLoader::kWorking;
    }

    eng::JobPool jobs{2};  // outlives the loaders, whose readers run on it
    eng::testing::TempDir dir;
    std::unique_ptr<eng::Resources> resources;
    eng::MemoryLog log;
};

TEST_F(DataLoaderTest, ReadsTheEntryAndPublishesOneSharedPicture) {
    DataLoader loader(*resources, jobs);
    auto entry = Entry("cat.bytes");
    loader.Start(entry);
    ASSERT_EQ(Poll(loader), DataLoader::kDone);
    ASSERT_TRUE(loader.shapesData);
    EXPECT_EQ(entry->levelFileData, loader.shapesData);  // the same object, not a copy
    EXPECT_EQ(loader.shapesData->shapes.size(), 3u);
    EXPECT_FALSE(loader.loadWorker);
    EXPECT_EQ(resources->CachedCount(), 0u);  // the file's bytes were released to the reader
}

TEST_F(DataLoaderTest, BarePathLogsThePathAndLeavesNoEntry) {
    DataLoader loader(*resources, jobs);
    loader.Start(std::string("Animals/cat.bytes"));
    // Checked before the first poll, so the path has to be logged by Start itself and not by the
    // reader.
    EXPECT_TRUE(log.Contains("Animals/cat.bytes"));
    ASSERT_EQ(Poll(loader), DataLoader::kDone);
    // With a bare path there is no entry to publish to, so the picture is reachable through
    // shapesData alone.
    EXPECT_FALSE(loader.levelData);
    EXPECT_TRUE(loader.shapesData);
}

TEST_F(DataLoaderTest, FailuresAreLoggedOnceAndPublishNothing) {
    struct Case {
        const char* file;
        const char* line;
    };
    // The cases fail at three successive stages: finding the file, parsing its bytes, and checking
    // the parsed values.
    const Case cases[] = {
        {"missing.bytes",
         "error: [LevelLoadManager] Error loading level btyes file from resources. Id: "
         "missing.bytes, Resource path: Animals/missing.bytes_bytes"},
        {"broken.bytes",
         "error: [LevelLoadManager] Error loading level file with Id. Error message: Picture "
         "file ends early"},
        {"hostile.bytes",
         "error: [LevelLoadManager] Error loading level file with Id. Error message: Picture "
         "cannot be used: shape 0: colour index 2000000000 is not below the palette size 2"},
    };
    for (const Case& c : cases) {
        // All cases share the fixture's log; without this, the count of one below would include
        // lines from earlier cases.
        log.Clear();
        DataLoader loader(*resources, jobs);
        auto entry = Entry(c.file);
        loader.Start(entry);
        EXPECT_EQ(Poll(loader), DataLoader::kFailed) << c.file;
        EXPECT_FALSE(entry->levelFileData) << c.file;
        EXPECT_FALSE(loader.shapesData) << c.file;
        EXPECT_EQ(log.Count("[LevelLoadManager]"), 1) << c.file;
        EXPECT_TRUE(log.Contains(c.line)) << c.file;
    }
}

// A picture the player made lives in the data folder: an absolute path is read from disk,
// never through the resources (which would refuse it).
TEST_F(DataLoaderTest, AnAbsolutePathIsReadFromDiskOutsideTheResources) {
    // A second folder outside the resource root, so the picture can be found by its absolute path
    // and not by a resource lookup.
    eng::testing::TempDir data;
    data.Write("My Pictures/3", AsText(testing::SmallPictureBytes()));
    const std::string file = (std::filesystem::path(data.Path()) / "My Pictures/3").string();
    DataLoader loader(*resources, jobs);
    auto entry = Entry("3");
    entry->resourcesPath = file;
    loader.Start(entry);
    ASSERT_EQ(Poll(loader), DataLoader::kDone);
    EXPECT_EQ(entry->levelFileData->shapes.size(), 3u);
    EXPECT_FALSE(log.Contains("refused"));

    // The same route with no file at the path: the load ends in kFailed rather than staying at
    // kWorking.
    DataLoader gone(*resources, jobs);
    gone.Start((std::filesystem::path(data.Path()) / "My Pictures/4").string());
    EXPECT_EQ(Poll(gone), DataLoader::kFailed);
    EXPECT_FALSE(gone.shapesData);
}

TEST_F(DataLoaderTest, ACancelledLoadNeverPublishes) {
    DataLoader loader(*resources, jobs);
    auto entry = Entry("cat.bytes");
    loader.Start(entry);
    // Check moves the load forward until a reader exists. loadWorker is tested first, so Check is
    // not called again once the reader is there, and the result cannot be published before Cancel.
    while (!loader.loadWorker && loader.Check() == DataLoader::kWorking)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A weak pointer watches the reader without keeping it alive, so expiry shows that the last
    // owner has let go.
    std::weak_ptr<LoadWorker> reader = loader.loadWorker;
    loader.Cancel();
    EXPECT_EQ(loader.Check(), DataLoader::kFailed);
    EXPECT_FALSE(entry->levelFileData);
    loader.loadWorker.reset();  // the owner drops it; the thread finishes on its own
    for (int i = 0; i < 5000 && !reader.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(reader.expired());
}

}  // namespace
}  // namespace nb
