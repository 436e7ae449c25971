// Compiling on several threads: the same picture, byte for byte, as on one; and a cancel
// that stops a compile within a moment.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bench/PhotoSource.h"
#include "content/Compiler.h"
#include "game/data/PictureFile.h"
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

TEST(ParallelCompile, ACancelStopsTheCompileWithinAMoment) {
    // Debug and sanitiser builds run several times slower; the bound is for an optimised one.
#ifdef NDEBUG
    constexpr auto kWithin = std::chrono::milliseconds(100);
#else
    constexpr auto kWithin = std::chrono::milliseconds(500);
#endif
    std::atomic<bool> cancel{true};
    content::CompileOptions options;
    options.cancel = &cancel;
    const auto before = content::CompilePicture(content::testing::RingWithHole(), options);
    ASSERT_FALSE(before);
    EXPECT_EQ(before.error(), content::kCompileCancelled);

    // Set at different moments of a photo's compile, so that it lands in different steps.
    const eng::Image photo = nb::bench::PhotoLike(2048, 1536);
    for (const int afterMs : {5, 60, 150, 250}) {
        SCOPED_TRACE(afterMs);
        cancel = false;
        std::chrono::steady_clock::time_point setAt;
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            setAt = std::chrono::steady_clock::now();
            cancel = true;
        });
        const auto picture = content::CompilePicture(photo, options);
        const auto returnedAt = std::chrono::steady_clock::now();
        canceller.join();
        if (picture) continue;  // finished before the cancel came
        EXPECT_EQ(picture.error(), content::kCompileCancelled);
        EXPECT_LT(returnedAt - setAt, kWithin);
    }
}

}  // namespace
