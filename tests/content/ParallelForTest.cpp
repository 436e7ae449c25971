// Sharing a loop among threads: every index once, worker numbers in range, and failures
// brought back to the caller.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "content/ParallelFor.h"
#include "tests/content/OnCores.h"

namespace {

TEST(ParallelFor, VisitsEveryIndexOnceInChunksOfTheGivenSize) {
    const struct {
        int workers;
        // 100 by 7 ends in a short chunk, 98 to 100; 3 by 1 has fewer chunks than workers; a count
        // of 0 leaves no index to visit.
        size_t count, chunk;
    } cases[] = {{1, 100, 7}, {4, 100, 7}, {8, 3, 1}, {16, 1000, 1}, {3, 10, 0}, {4, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.workers << " workers, " << c.count << " by " << c.chunk);
        // Atomic, as an index handed out twice could be incremented by two workers at once; each
        // counter starts at 0.
        std::vector<std::atomic<int>> visits(c.count);
        std::atomic<bool> badChunk{false}, badWorker{false};
        content::ParallelFor(c.workers, c.count, c.chunk,
                             [&](int worker, size_t begin, size_t end) {
                                 // A chunk size of 0 is expected to act as 1, which also keeps the
                                 // modulo below from dividing by zero.
                                 const size_t chunk = c.chunk == 0 ? 1 : c.chunk;
                                 // The sizes are unsigned, so an end before begin wraps to a huge
                                 // length and is caught too.
                                 if (begin % chunk != 0 || end - begin > chunk || end > c.count)
                                     badChunk = true;
                                 if (worker < 0 || worker >= c.workers) badWorker = true;
                                 for (size_t i = begin; i < end; ++i) ++visits[i];
                             });
        EXPECT_FALSE(badChunk);
        EXPECT_FALSE(badWorker);
        for (size_t i = 0; i < c.count; ++i) ASSERT_EQ(visits[i], 1) << i;
    }
}

TEST(ParallelFor, RethrowsAFailureOnceEveryThreadHasStopped) {
    std::atomic<int> running{0};
    EXPECT_THROW(content::ParallelFor(4, 1000, 1,
                                      [&](int, size_t begin, size_t) {
                                          // Counts chunks in progress: one still running when the
                                          // exception reaches the caller would push the final
                                          // count above 1.
                                          ++running;
                                          // With chunks of one index, exactly one chunk begins at
                                          // 10; its throw skips the decrement.
                                          if (begin == 10) throw std::runtime_error("no");
                                          --running;
                                      }),
                 std::runtime_error);
    EXPECT_EQ(running, 1);  // only the failed chunk never finished
}

TEST(ParallelFor, ZeroThreadsMeansOnePerCore) {
    // The core count varies by machine, so only the lower bound is fixed.
    EXPECT_GE(content::WorkerCount(0), 1);
    EXPECT_EQ(content::WorkerCount(3), 3);
    // Large requests are capped at 256.
    EXPECT_EQ(content::WorkerCount(100000), 256);
}

// A thread kept to a few cores counts those, not the machine's; a count asked for stays.
TEST(ParallelFor, CountsOnlyTheCoresTheThreadMayRunOn) {
    for (const int cores : {1, 2}) {
        SCOPED_TRACE(cores);
        const auto counted = nb::testing::OnCores(cores, [] {
            // Asked inside the lambda because the CPU limit holds only for the thread that runs
            // it.
            return std::vector<int>{content::UsableCores(), content::WorkerCount(0),
                                    content::WorkerCount(3)};
        });
        if (!counted) GTEST_SKIP() << "cannot keep a thread to " << cores << " cores here";
        EXPECT_EQ(*counted, (std::vector<int>{cores, cores, 3}));
    }
}

}  // namespace
