// Compiling on several threads: the same picture, byte for byte, as on one; and a cancel
// that stops a compile within a moment.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

#include "bench/PhotoSource.h"
#include "content/Compiler.h"
#include "picture/PictureFile.h"
#include "tests/content/ContentFixtures.h"

namespace {

std::vector<std::uint8_t> CompiledBytes(const eng::Image& image, int threads) {
    content::CompileOptions options;
    options.threads = threads;
    auto picture = content::CompilePicture(image, options);
    EXPECT_TRUE(picture) << picture.error();
    return picture ? nb::WritePictureFile(*picture) : std::vector<std::uint8_t>{};
}

TEST(ParallelCompile, GivesTheSamePictureOnAnyNumberOfThreads) {
    for (const eng::Image& image :
         {nb::bench::PhotoLike(400, 300), content::testing::AntiAliasedDisc()}) {
        const std::vector<std::uint8_t> one = CompiledBytes(image, 1);
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(CompiledBytes(image, 4), one);
        EXPECT_EQ(CompiledBytes(image, 0), one);
    }
}

// How soon a cancel lands is measured by bench_compile (BM_CancelLatency); here a cancel set
// while each step runs must end the compile as cancelled, not let it finish.
TEST(ParallelCompile, ACancelDuringAnyStepStopsTheCompile) {
    std::atomic<bool> cancel{true};
    content::CompileOptions options;
    options.cancel = &cancel;
    const auto before = content::CompilePicture(content::testing::RingWithHole(), options);
    ASSERT_FALSE(before);
    EXPECT_EQ(before.kind(), eng::ErrorKind::kCancelled) << before.error();
    EXPECT_EQ(before.error(), "cancelled");

    // Set from another thread a little after each step has begun.
    const eng::Image photo = nb::bench::PhotoLike(2048, 1536);
    const struct {
        const char* stage;
        int delayMs;
    } moments[] = {
        {"quantising", 10}, {"finding regions", 5}, {"tracing", 5}, {"building shapes", 20}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.stage);
        cancel = false;
        std::atomic<bool> reached{false};
        const content::CompileProgress progress = [&](std::string_view stage, double) {
            if (stage == m.stage) reached = true;
        };
        std::thread canceller([&] {
            while (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(m.delayMs));
            cancel = true;
        });
        const auto picture = content::CompilePicture(photo, options, progress);
        reached = true;  // lets the canceller go should the stage never have come
        canceller.join();
        ASSERT_FALSE(picture);
        EXPECT_EQ(picture.kind(), eng::ErrorKind::kCancelled) << picture.error();
    }
}

}  // namespace

namespace {

// A photo at the size a player's image is brought down to compiles into a valid picture.
TEST(ParallelCompile, APhotoAtTheImportSizeCompilesWhole) {
    const auto picture = content::CompilePicture(nb::bench::PhotoLike(2048, 1536), {});
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_GT(picture->shapes.size(), 100u);
}

}  // namespace
