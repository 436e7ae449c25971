// LoadManager: shared reads, the four-load limit and its queue, cancelling, unloading and
// low memory, driven frame by frame through a real engine and real reader threads.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/data/LoadManager.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

// Drives a LoadManager component inside a real engine, with pictures read from a temporary folder
// by reader threads. Tests ask for entries with Load, step the engine until the expected callbacks
// have arrived, then look at the manager's active operations, its waiting operations and its
// recency list. Callbacks made by Record append to calls and callFrames, which show the order and
// the frame of each answer. The engine must be stepped for loads to finish, and the short sleeps
// between steps give the readers time to work.
class LoadManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto bytes = testing::SmallPictureBytes();
        // Files p0 to p29 hold the same valid picture, so tests can ask for many distinct ids
        // without caring about content.
        for (int i = 0; i < 30; ++i)
            dir.Write("assets/Cat/p" + std::to_string(i), std::string(bytes.begin(), bytes.end()));
        services = eng::Services::ForTests(dir / "assets", dir.Path());
        engine = std::make_unique<eng::Engine>();
        engine->SetServices(services.get());
        // Added after the engine has its services, since the manager subscribes to the low-memory
        // notice they hold.
        manager = &engine->CreateObject("Loader").AddComponent<LoadManager>();
    }

    // An entry with no picture yet, so Load has to read it. Each call makes a new object: two
    // calls with the same number share an id but not their levelFileData.
    std::shared_ptr<LibraryEntry> Entry(int i) {
        auto e = std::make_shared<LibraryEntry>();
        e->id = "p" + std::to_string(i);
        e->resourcesPath = "Cat/" + e->id;
        return e;
    }
    // An entry that already holds a picture. An empty ShapesData is enough, because Load starts no
    // read for it.
    std::shared_ptr<LibraryEntry> ReadEntry(int i) {
        auto e = Entry(i);
        e->levelFileData = std::make_shared<ShapesData>();
        return e;
    }

    // A callback that records every call as "id:success".
    LoadManager::LoadComplete Record(const std::string& name) {
        return [this, name](const std::shared_ptr<LibraryEntry>& level, bool success) {
            // Record("a") on p0 adds "a:p0:ok" or "a:p0:failed". The frame number goes into
            // callFrames at the same index.
            calls.push_back(name + ":" + level->id + ":" + (success ? "ok" : "failed"));
            callFrames.push_back(engine->clock().FrameCount());
        };
    }

    // Runs frames until pred holds (the reader threads need real time too).
    bool RunUntil(const std::function<bool()>& pred) {
        // The condition is tested before each step, so no further frame runs once it holds. Tests
        // rely on this to inspect the manager in the very frame where a callback arrived.
        for (int frame = 0; frame < 5000 && !pred(); ++frame) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    // Used after the expected callbacks have come, to give a repeated or unwanted one a chance to
    // show up.
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Front is the least recently asked picture, back the most recent.
    std::vector<std::string> QueueIds() const {
        std::vector<std::string> ids;
        for (auto& l : manager->loadedLevelsQueue) ids.push_back(l->id);
        return ids;
    }

    eng::MemoryLog log;
    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    std::unique_ptr<eng::Engine> engine;  // after services: goes first
    // Owned by its game object in the engine; the pointer dangles once that object is destroyed.
    LoadManager* manager = nullptr;
    std::vector<std::string> calls;
    std::vector<std::int64_t> callFrames;
};

TEST_F(LoadManagerTest, IdsCountUpAndAReadPictureReturnsZeroWithoutCallback) {
    auto read = ReadEntry(0);
    auto other = Entry(1);
    manager->Load(other, Record("first"));
    EXPECT_EQ(manager->Load(read, Record("never")), 0);  // consumed id 2
    EXPECT_EQ(manager->Load(Entry(2), Record("third")), 3);
    // The picture that was already read joins the recency list too, although it got no operation
    // and no callback.
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"p1", "p0", "p2"}));
    EXPECT_EQ(manager->Load(other, Record("again")), 4);
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"p0", "p2", "p1"}));  // most recent last
    // Three answers are due: "first", "third" and "again". The ask that returned 0 gets none.
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
    RunFrames(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "never:p0:ok"), 0);
}

TEST_F(LoadManagerTest, TwoAsksForOnePictureShareOneRead) {
    auto e = Entry(0);
    const auto a = manager->Load(e, Record("a"));
    const auto b = manager->Load(e, [&](const std::shared_ptr<LibraryEntry>& level, bool ok) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(level->levelFileData);  // set before any callback runs
        calls.push_back("b");
    });
    EXPECT_NE(a, b);
    // The second ask got its own id but joined the operation already running for p0.
    EXPECT_EQ(manager->activeLoadingOperations.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:p0:ok", "b"}));
    EXPECT_TRUE(manager->activeLoadingOperations.empty());
    RunFrames(3);
    EXPECT_EQ(calls.size(), 2u);  // each once
}

TEST_F(LoadManagerTest, CancellingOneOfTwoKeepsTheRead) {
    auto e = Entry(0);
    const auto a = manager->Load(e, Record("a"));
    manager->Load(e, Record("b"));
    // Cancel takes the picture's id and the number Load returned, so it removes one ask and leaves
    // the other waiting on the same read.
    manager->Cancel("p0", a);
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:p0:ok"}));
}

TEST_F(LoadManagerTest, CancellingTheOnlyAskDropsTheLoadRunningOrQueued) {
    // Four running and one queued.
    std::vector<std::shared_ptr<LibraryEntry>> e;
    std::vector<std::int32_t> ids;
    // Five different pictures against a limit of four: p0 to p3 start at once and p4 waits.
    for (int i = 0; i < 5; ++i) {
        e.push_back(Entry(i));
        ids.push_back(manager->Load(e[i], Record("c")));
    }
    ASSERT_EQ(manager->activeLoadingOperations.size(), 4u);
    ASSERT_EQ(manager->queuedLoadingOperations.size(), 1u);
    manager->Cancel("p4", ids[4]);  // queued: no reader to stop
    EXPECT_TRUE(manager->queuedLoadingOperations.empty());
    // Here -1 is passed in place of the ask's own number, and p0's load still ends.
    manager->Cancel("p0", -1);  // running: its reader is stopped and the slot freed
    EXPECT_EQ(manager->activeLoadingOperations.size(), 3u);
    // p1, p2 and p3 remain. The count is checked again after extra frames, so a late callback for
    // p0 or p4 would be caught.
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
    RunFrames(3);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(e[0]->levelFileData);
    EXPECT_FALSE(e[4]->levelFileData);

    // A later ask starts a fresh read.
    manager->Load(e[0], Record("again"));
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(calls.back(), "again:p0:ok");
}

TEST_F(LoadManagerTest, AtMostFourReadsAndOneFinishPerFrame) {
    for (int i = 0; i < 5; ++i) manager->Load(Entry(i), Record("l"));
    EXPECT_EQ(manager->activeLoadingOperations.size(), 4u);
    ASSERT_EQ(manager->queuedLoadingOperations.size(), 1u);
    EXPECT_EQ(manager->queuedLoadingOperations.front()->levelData->id, "p4");
    // A waiting operation has no loader yet; it gets one when a slot frees.
    EXPECT_FALSE(manager->queuedLoadingOperations.front()->levelFileLoader);

    ASSERT_TRUE(RunUntil([&] { return calls.size() == 1; }));
    EXPECT_TRUE(manager->queuedLoadingOperations.empty());  // the fifth took the slot
    // One load finished and p4 started within the same step, so the count is back at four with p4
    // last.
    ASSERT_EQ(manager->activeLoadingOperations.size(), 4u);
    EXPECT_EQ(manager->activeLoadingOperations.back()->levelData->id, "p4");

    ASSERT_TRUE(RunUntil([&] { return calls.size() == 5; }));
    // Two callbacks in one frame would record equal frame numbers, so strictly rising numbers
    // prove one finish per frame.
    for (size_t i = 1; i < callFrames.size(); ++i) EXPECT_GT(callFrames[i], callFrames[i - 1]);
}

TEST_F(LoadManagerTest, UnloadsTheLeastRecentlyAskedUnlessItIsLoading) {
    std::vector<std::shared_ptr<LibraryEntry>> e;
    for (int i = 0; i < 25; ++i) {
        e.push_back(ReadEntry(i));
        manager->Load(e[i], Record("x"));
    }
    ASSERT_EQ(manager->loadedLevelsQueue.size(), 25u);
    auto extra = ReadEntry(25);
    // The list is full at 25. The new ask pushes out p0 at the front, which loses its picture; the
    // entry object itself lives on in e.
    manager->Load(extra, Record("x"));
    EXPECT_EQ(manager->loadedLevelsQueue.size(), 25u);
    EXPECT_FALSE(e[0]->levelFileData);
    EXPECT_EQ(manager->loadedLevelsQueue.front()->id, "p1");
    EXPECT_TRUE(e[1]->levelFileData);

    // Now the least recent one is still being read: nothing goes, the list grows.
    e[0] = Entry(0);
    manager->Cancel("p0", -1);
    // Emptied so that the order can be rebuilt with the unread p0 in front. Entries p1 to p24
    // still hold their pictures, so asking for them starts no reads.
    manager->loadedLevelsQueue.clear();
    manager->Load(e[0], Record("x"));  // loading, least recent
    for (int i = 1; i < 25; ++i) manager->Load(e[i], Record("x"));
    manager->Load(ReadEntry(26), Record("x"));
    // No frame has run since p0 was asked for, so it is still loading. The manager does not skip
    // past it to unload p1, and the list goes to 26 instead.
    EXPECT_EQ(manager->loadedLevelsQueue.size(), 26u);
    EXPECT_EQ(manager->loadedLevelsQueue.front()->id, "p0");
}

TEST_F(LoadManagerTest, LowMemoryLowersTheLimitAndUnloads) {
    std::vector<std::shared_ptr<LibraryEntry>> e;
    for (int i = 0; i < 10; ++i) {
        e.push_back(ReadEntry(i));
        manager->Load(e[i], Record("x"));
    }
    services->lowMemory.Notify();
    EXPECT_EQ(manager->maxLoadedLevels, 8);
    EXPECT_TRUE(log.Contains("Low memory, setting maxLoadedLevels to 8 (Num loaded levels == 10)"));
    // Ten pictures give a new limit of 8, and unloading goes on to 7, one below it. The three
    // oldest, p0 to p2, lose their pictures.
    EXPECT_EQ(manager->loadedLevelsQueue.size(), 7u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(static_cast<bool>(e[i]->levelFileData), i >= 3) << i;

    // With two pictures listed, the next notice brings the limit down to 1.
    manager->loadedLevelsQueue.resize(2);
    services->lowMemory.Notify();
    EXPECT_EQ(manager->maxLoadedLevels, 1);
}

TEST_F(LoadManagerTest, AMissingPictureFailsOnceAndIsReadAfreshNextTime) {
    auto missing = std::make_shared<LibraryEntry>();
    missing->id = "gone";
    missing->resourcesPath = "Cat/gone";
    manager->Load(missing, Record("m"));
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls[0], "m:gone:failed");
    EXPECT_EQ(
        log.Count("[LevelLoadManager] Error loading level btyes file from resources. Id: gone"), 1);
    EXPECT_FALSE(missing->levelFileData);
    // The failure leaves nothing behind that blocks the entry: a second ask opens a new operation
    // at once.
    manager->Load(missing, Record("m2"));
    EXPECT_EQ(manager->activeLoadingOperations.size(), 1u);
}

TEST_F(LoadManagerTest, APictureThatFailsValidationIsNeverPublished) {
    ShapesData hostile = testing::SmallPicture();
    // Four vertices allow indices 0 to 3. The file still parses, so the refusal has to come from
    // the check on the values.
    hostile.shapes[1].triangles[5] = 9;  // past the shape's four vertices
    const auto bytes = WritePictureFile(hostile);
    dir.Write("assets/Cat/hostile", std::string(bytes.begin(), bytes.end()));
    auto entry = Entry(0);
    entry->id = "hostile";
    entry->resourcesPath = "Cat/hostile";
    manager->Load(entry, Record("h"));
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls[0], "h:hostile:failed");
    EXPECT_FALSE(entry->levelFileData);
    EXPECT_EQ(log.Count("shape 1: index 5 is 9, not below the vertex count 4"), 1);
}

TEST_F(LoadManagerTest, EachLoaderHearsLowMemoryUntilItIsDestroyed) {
    auto& second = engine->CreateObject("Second").AddComponent<LoadManager>();
    EXPECT_EQ(services->lowMemory.SubscriberCount(), 2u);
    // Both loaders go, so manager must not be used after this point.
    engine->DestroyImmediate(manager->gameObject());
    engine->DestroyImmediate(second.gameObject());
    EXPECT_EQ(services->lowMemory.SubscriberCount(), 0u);  // registrations end with them
}

}  // namespace
}  // namespace nb
