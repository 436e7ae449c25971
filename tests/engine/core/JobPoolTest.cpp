// The job pool: every job runs once on at most the pool's threads, a cancel reaches the
// body, progress and values reach the owner only through its handle, closing the pool with
// jobs queued and running ends them all, and loops share a pool, even from its own jobs.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/JobPool.h"
#include "engine/core/ParallelFor.h"

namespace eng {
namespace {

// A gate that jobs wait at until the test opens it.
class Gate {
  public:
    void Open() {
        {
            std::lock_guard guard(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void Pass() {
        std::unique_lock guard(lock_);
        opened_.wait(guard, [&] { return open_; });
    }

  private:
    std::mutex lock_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Polls like the frame loop until the job gave its value (at most 10 s).
template <class T>
std::optional<T> PollUntilDone(Job<T>& job) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::optional<T> value = job.Poll()) return value;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

TEST(JobPool, RunsEveryJobOnceOnAtMostItsThreads) {
    JobPool pool(3);
    std::mutex lock;
    std::set<std::thread::id> threads;  // that ran a body
    std::atomic<int> posted{0};
    std::vector<Job<int>> jobs;
    for (int i = 0; i < 40; ++i) {
        jobs.push_back(pool.Start([&, i](JobContext&) {
            {
                std::lock_guard guard(lock);
                threads.insert(std::this_thread::get_id());
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return i * i;
        }));
        pool.Post([&] { ++posted; });
    }
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(jobs[static_cast<size_t>(i)].Wait(), i * i);
        EXPECT_FALSE(jobs[static_cast<size_t>(i)].Valid());  // the value was taken
    }
    while (posted < 40) std::this_thread::yield();
    EXPECT_GE(threads.size(), 1u);
    EXPECT_LE(threads.size(), 3u);
    EXPECT_EQ(pool.Size(), 3);
    EXPECT_GE(JobPool().Size(), 1);  // one per usable core
}

TEST(JobPool, ACancelReachesTheRunningBodyAndOneStillQueued) {
    JobPool pool(1);
    std::atomic<bool> started{false};
    Job<int> running = pool.Start([&](JobContext& context) {
        started = true;
        int rounds = 0;
        while (!context.Cancelled()) {
            ++rounds;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return rounds;
    });
    Job<bool> queued = pool.Start([](JobContext& context) { return context.Cancelled(); });
    while (!started) std::this_thread::yield();
    EXPECT_FALSE(running.Cancelled());
    queued.Cancel();
    running.Cancel();
    EXPECT_TRUE(running.Cancelled());
    EXPECT_GE(running.Wait(), 0);  // it returned instead of looping on
    EXPECT_TRUE(queued.Wait());    // it ran, and saw the cancel at once
}

TEST(JobPool, ProgressReachesTheOwnerAndNeverGoesBack) {
    JobPool pool(1);
    Gate reported, finish;
    Job<int> job = pool.Start([&](JobContext& context) {
        context.ReportProgress(0.25f);
        context.ReportProgress(0.6f);
        context.ReportProgress(0.3f);  // behind: ignored
        reported.Open();
        finish.Pass();
        context.ReportProgress(7.0f);  // clamped
        return 1;
    });
    EXPECT_FLOAT_EQ(Job<int>().Progress(), 0.0f);
    reported.Pass();
    EXPECT_FLOAT_EQ(job.Progress(), 0.6f);
    EXPECT_FALSE(job.Finished());
    EXPECT_FALSE(job.Poll());  // nothing before the body has returned
    EXPECT_TRUE(job.Valid());
    finish.Open();
    EXPECT_EQ(PollUntilDone(job), 1);
}

// A value, or a failure, comes out of Poll on the owner's thread, once.
TEST(JobPool, ValuesAndFailuresArriveOnlyThroughTheOwnersPoll) {
    JobPool pool(2);
    const std::thread::id owner = std::this_thread::get_id();
    Job<std::thread::id> where = pool.Start([](JobContext&) { return std::this_thread::get_id(); });
    const std::optional<std::thread::id> ranOn = PollUntilDone(where);
    ASSERT_TRUE(ranOn);
    EXPECT_NE(*ranOn, owner);    // the body ran on a pool thread
    EXPECT_FALSE(where.Poll());  // given once

    Job<int> failing = pool.Start([](JobContext&) -> int { throw std::runtime_error("no disk"); });
    while (!failing.Finished()) std::this_thread::yield();
    try {
        failing.Poll();
        ADD_FAILURE() << "the failure was not handed over";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no disk");
    }
    EXPECT_FALSE(failing.Valid());
    // The pool thread that ran the failing body is still there to run more.
    EXPECT_EQ(pool.Start([](JobContext&) { return 5; }).Wait(), 5);
}

TEST(JobPool, ClosingWithJobsInFlightCancelsAndEndsThemAll) {
    std::vector<Job<bool>> jobs;
    std::atomic<int> started{0};
    std::weak_ptr<int> dropped;
    {
        JobPool pool(2);
        for (int i = 0; i < 2; ++i) {
            jobs.push_back(pool.Start([&](JobContext& context) {
                ++started;
                while (!context.Cancelled()) std::this_thread::yield();
                return true;
            }));
        }
        for (int i = 0; i < 6; ++i)
            jobs.push_back(pool.Start([](JobContext& context) { return context.Cancelled(); }));
        // A handle dropped while its body runs: what the body holds goes with it.
        auto held = std::make_shared<int>(3);
        dropped = held;
        pool.Start([held = std::move(held)](JobContext& context) {
            while (!context.Cancelled()) std::this_thread::yield();
            return *held;
        });
        while (started < 2) std::this_thread::yield();
    }
    EXPECT_TRUE(dropped.expired());
    for (Job<bool>& job : jobs) {
        ASSERT_TRUE(job.Finished());
        EXPECT_TRUE(job.Wait());  // every one saw the cancel
    }
}

TEST(ParallelForOnAPool, VisitsEveryIndexOnceWithWorkersInRange) {
    JobPool pool(4);
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        std::vector<std::atomic<int>> visits(1000);
        std::atomic<bool> badWorker{false};
        ParallelFor(Workers(threads, &pool), visits.size(), 7,
                    [&](int worker, size_t begin, size_t end) {
                        if (worker < 0 || worker >= threads) badWorker = true;
                        for (size_t i = begin; i < end; ++i) ++visits[i];
                    });
        EXPECT_FALSE(badWorker);
        for (size_t i = 0; i < visits.size(); ++i) ASSERT_EQ(visits[i], 1) << i;
    }
    std::atomic<int> running{0};
    EXPECT_THROW(ParallelFor(Workers(4, &pool), 1000, 1,
                             [&](int, size_t begin, size_t) {
                                 ++running;
                                 if (begin == 10) throw std::runtime_error("no");
                                 --running;
                             }),
                 std::runtime_error);
    EXPECT_EQ(running, 1);  // only the failed chunk never finished
}

// Loops run from the pool's own jobs, with every thread of the pool taken: the caller does
// the work its helpers cannot start, and no loop waits for a helper that never started.
TEST(ParallelForOnAPool, LoopsInsideThePoolsJobsFinishWhenEveryThreadIsBusy) {
    for (const int size : {1, 2}) {
        SCOPED_TRACE(size);
        JobPool pool(size);
        std::vector<Job<long>> jobs;
        for (int j = 0; j < 2 * size; ++j) {
            jobs.push_back(pool.Start([&pool](JobContext&) {
                std::atomic<long> sum{0};
                ParallelFor(Workers(4, &pool), 500, 3, [&](int, size_t begin, size_t end) {
                    for (size_t i = begin; i < end; ++i) sum += static_cast<long>(i);
                });
                return sum.load();
            }));
        }
        for (Job<long>& job : jobs) EXPECT_EQ(PollUntilDone(job), 500L * 499 / 2);
    }
}

}  // namespace
}  // namespace eng
