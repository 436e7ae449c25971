// A creation end to end: the compile options of each level, the compile on its worker, the
// picture stored and read back by the game's reader, the result given once; cancelling; and
// a store that cannot be written.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "content/Compiler.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "game/create/PictureCreation.h"
#include "game/create/PictureDetail.h"
#include "picture/LoadWorker.h"
#include "tests/content/OnCores.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

// Flat art: four coloured bands with a disc across them.
eng::Image Drawing(int w, int h) {
    const eng::Color32 bands[] = {
        {230, 60, 50, 255}, {250, 200, 40, 255}, {60, 160, 80, 255}, {50, 90, 200, 255}};
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2, dy = y - h / 2;
            const bool disc = dx * dx + dy * dy < (h / 4) * (h / 4);
            image.Set(x, y, disc ? eng::Color32{250, 250, 250, 255} : bands[x * 4 / w]);
        }
    }
    return image;
}

// Thousands of regions: 16 x 16 cells in colours picked by a hash.
eng::Image Patchwork(int w, int h) {
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t n = static_cast<std::uint32_t>((y / 16) * 977 + (x / 16)) * 2654435761u;
            n ^= n >> 13;
            image.Set(x, y,
                      {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                       static_cast<std::uint8_t>(n >> 16), 255});
        }
    }
    return image;
}

// Polls like the frame loop until the creation answers (at most a minute).
std::optional<eng::Result<OwnPicture>> PollUntilDone(PictureCreation& creation) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto result = creation.Poll()) return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

// The compile leaves one of the cores the game may run on to the main thread, however many
// the machine has: a game kept to two cores compiles on one.
TEST(PictureCreation, LeavesOneUsableCoreToTheScreen) {
    for (const auto& [cores, threads] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}}) {
        SCOPED_TRACE(cores);
        const auto options = testing::OnCores(
            cores, [] { return CompileOptionsFor(PictureDetail::Medium, 2048, 1536).threads; });
        if (!options) GTEST_SKIP() << "cannot keep a thread to " << cores << " cores here";
        EXPECT_EQ(*options, threads);
    }
}

// Each level's colours and smallest region; a small image keeps regions of 16 pixels at
// least, large enough for a number once zoomed in.
TEST(PictureCreation, EachLevelSetsItsColoursAndSmallestRegion) {
    struct Case {
        PictureDetail detail;
        int width, height;
        int colors, minRegion;
    };
    for (const Case& c :
         {Case{PictureDetail::Easy, 2048, 1536, 12, 3932},
          Case{PictureDetail::Medium, 2048, 1536, 20, 1572},
          Case{PictureDetail::Detailed, 2048, 1536, 30, 786},
          Case{PictureDetail::Detailed, 240, 240, 30, 16},
          Case{PictureDetail::Easy, 100, 80, 12, 16}, Case{PictureDetail::Medium, 0, 0, 20, 16}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.detail)) + " at " + std::to_string(c.width) +
                     " x " + std::to_string(c.height));
        const content::CompileOptions options = CompileOptionsFor(c.detail, c.width, c.height);
        EXPECT_EQ(options.colors, c.colors);
        EXPECT_EQ(options.minRegion, c.minRegion);
    }
}

TEST(PictureCreation, CompilesOnAWorkerStoresThePictureAndAnswersOnce) {
    eng::testing::TempDir dir;
    OwnPictures store(dir.Path().string());
    ASSERT_TRUE(store.Load());
    eng::JobPool jobs;
    PictureCreation creation(store, jobs);
    EXPECT_FALSE(creation.Running());
    EXPECT_FALSE(creation.Poll());

    ASSERT_TRUE(creation.Start(Drawing(600, 400), PictureDetail::Medium, "bands"));
    EXPECT_TRUE(creation.Running());
    EXPECT_FALSE(creation.Start(Drawing(100, 100), PictureDetail::Easy, "second"));
    std::optional<eng::Result<OwnPicture>> result = PollUntilDone(creation);
    ASSERT_TRUE(result);
    ASSERT_TRUE(*result) << result->error();
    EXPECT_FALSE(creation.Running());
    EXPECT_FALSE(creation.Poll());  // exactly once

    const OwnPicture& made = **result;
    EXPECT_EQ(made.name, "bands");
    EXPECT_GT(made.createdAt, 1'700'000'000);
    ASSERT_NE(store.Find(made.id), nullptr);  // listed as soon as it is given

    eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(store.PicturePath(made.id));
    ASSERT_TRUE(bytes);
    eng::Result<std::shared_ptr<ShapesData>> picture = ReadPicture(*bytes);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ((*picture)->imageWidth, 600);
    EXPECT_EQ((*picture)->imageHeight, 400);
    EXPECT_GE((*picture)->shapes.size(), 5u);  // four bands, the disc across the middle two
    EXPECT_EQ((*picture)->colors.size(), 5u);

    eng::Result<std::vector<std::uint8_t>> png = eng::ReadFile(store.ThumbnailPath(made.id));
    ASSERT_TRUE(png);
    eng::Result<eng::Image> thumbnail = eng::DecodeImage(*png);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, kOwnThumbnailLongSide);
    EXPECT_EQ(thumbnail->height, 171);

    // Another store of the same folder sees it too.
    OwnPictures reloaded(dir.Path().string());
    ASSERT_TRUE(reloaded.Load());
    ASSERT_EQ(reloaded.Pictures().size(), 1u);
    EXPECT_EQ(reloaded.Pictures()[0].id, made.id);
}

TEST(PictureCreation, ACancelledCreationStoresNothing) {
    eng::testing::TempDir dir;
    OwnPictures store(dir.Path().string());
    ASSERT_TRUE(store.Load());
    eng::JobPool jobs;
    PictureCreation creation(store, jobs);
    ASSERT_TRUE(creation.Start(Drawing(1600, 1200), PictureDetail::Detailed, "big"));
    creation.Cancel();
    std::optional<eng::Result<OwnPicture>> result = PollUntilDone(creation);
    ASSERT_TRUE(result);
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->kind(), eng::ErrorKind::kCancelled) << result->error();
    EXPECT_TRUE(store.Pictures().empty());
    EXPECT_TRUE(eng::ListFiles(store.Folder(), "").empty());

    // The next creation runs normally.
    ASSERT_TRUE(creation.Start(Drawing(200, 200), PictureDetail::Easy, "small"));
    result = PollUntilDone(creation);
    ASSERT_TRUE(result && *result);
}

TEST(PictureCreation, CancellingStopsTheCompileHalfWay) {
    eng::testing::TempDir dir;
    OwnPictures store(dir.Path().string());
    ASSERT_TRUE(store.Load());
    eng::JobPool jobs;
    PictureCreation creation(store, jobs);
    eng::MemoryLog log;
    ASSERT_TRUE(creation.Start(Patchwork(1024, 768), PictureDetail::Detailed, "patchwork"));
    // Past the colours, into the regions and shapes: a long way from done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    float progress = 0;
    while ((progress = creation.Progress()) < 0.35f && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(progress, 0.35f);
    ASSERT_LT(progress, 1.0f);
    creation.Cancel();
    std::optional<eng::Result<OwnPicture>> result = PollUntilDone(creation);
    ASSERT_TRUE(result);
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->kind(), eng::ErrorKind::kCancelled) << result->error();
    EXPECT_FALSE(log.Contains("own picture: compiled"));  // the compile itself stopped
    EXPECT_TRUE(store.Pictures().empty());
}

TEST(PictureCreation, AStoreThatCannotBeWrittenGivesASentenceAndListsNothing) {
    eng::testing::TempDir dir;
    dir.Write("My Pictures", "a file where the folder should be");
    OwnPictures store(dir.Path().string());
    ASSERT_TRUE(store.Load());
    eng::JobPool jobs;
    PictureCreation creation(store, jobs);
    ASSERT_TRUE(creation.Start(Drawing(200, 200), PictureDetail::Easy, "cat"));
    std::optional<eng::Result<OwnPicture>> result = PollUntilDone(creation);
    ASSERT_TRUE(result);
    ASSERT_FALSE(*result);
    EXPECT_NE(result->error().find("could not be saved"), std::string::npos) << result->error();
    EXPECT_TRUE(store.Pictures().empty());
}

// A store that fails for want of room asks for space; any other failure blames the folder,
// whatever its text says.
TEST(PictureCreation, OnlyAFullDiskAsksForSpace) {
    using enum eng::ErrorKind;
    for (const eng::ErrorKind kind : {kNoSpace, kTooLarge, kRefused, kIo}) {
        SCOPED_TRACE(eng::ErrorKindName(kind));
        const std::string_view sentence = NotStoredSentence(kind);
        EXPECT_EQ(sentence.find("no room left") != std::string_view::npos, kind == kNoSpace)
            << sentence;
        EXPECT_EQ(sentence.find("cannot be written") != std::string_view::npos, kind != kNoSpace)
            << sentence;
    }
}

// Runs a whole creation with every file limited to a few bytes and prints the failure's kind
// and sentence; for a child process (the limit is the process's).
int CreateOverAFileSizeLimit(const std::string& folder) {
    OwnPictures store(folder);
    if (!store.Load()) return 2;
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit tiny = before;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    eng::JobPool jobs;
    PictureCreation creation(store, jobs);
    if (!creation.Start(Drawing(200, 200), PictureDetail::Easy, "cat")) return 3;
    const std::optional<eng::Result<OwnPicture>> result = PollUntilDone(creation);
    if (!result || *result) return 4;
    ::setrlimit(RLIMIT_FSIZE, &before);  // the report itself is written to a file
    std::fprintf(stderr, "%s: %s\n", std::string(eng::ErrorKindName(result->kind())).c_str(),
                 result->error().c_str());
    return 0;
}

// The store's failure reaches the creation with its kind: the file-size limit is no full
// disk, so the sentence blames the folder.
TEST(PictureCreation, TheStoresErrorKindReachesTheResult) {
    eng::testing::TempDir dir;
    EXPECT_EXIT(std::_Exit(CreateOverAFileSizeLimit(dir.Path().string())),
                ::testing::ExitedWithCode(0), "too large: The picture could not be saved");
}

}  // namespace
}  // namespace nb
