/*
 * Runs a real Resources over a temporary folder and checks path refusal, loading, caching and
 * release. Loads go through LoadAsync, whose request is polled until it is done, and through Load,
 * which hands back its result directly; both are expected to use one cache. AssetOf turns an error
 * into null, so checks can compare shared pointers, where equality means the same cached asset and
 * not merely equal bytes. Which local variables are still alive matters, because an asset that
 * somebody holds is not unloaded as unused.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Waits for the loading thread, with a bound far above any real read.
bool WaitDone(const ResourceRequest& request) {
    // The steady clock keeps the bound true even if the system time is changed during the wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.Done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asks once more instead of returning false after the loop, so a request that finishes right
    // at the deadline still counts as done.
    return request.Done();
}

// The asset, or null for an error.
std::shared_ptr<const BinaryAsset> AssetOf(const LoadedAsset& loaded) {
    return loaded.value_or(nullptr);
}

// The request is a local and ends with the call, so afterwards it no longer holds the asset; the
// unloading test relies on that.
std::shared_ptr<const BinaryAsset> LoadAndWait(Resources& resources, std::string_view path) {
    auto request = resources.LoadAsync(path);
    EXPECT_TRUE(WaitDone(*request)) << path;
    return AssetOf(request->Asset());
}

std::string Text(const std::shared_ptr<const BinaryAsset>& asset) {
    return asset ? std::string(asset->bytes.begin(), asset->bytes.end()) : "<none>";
}

const std::string kRefused = "[Resources] Refused resource path outside the resources root: ";

TEST(Resources, PathsThatCouldLeaveTheRootAreRefusedAtOnce) {
    TempDir dir;
    dir.Write("root/a/b", "inside");
    dir.Write("secret", "outside");
    Resources resources(dir / "root");

    struct Case {
        const char* path;
        bool safe;
    };
    // A ".." is refused only as a whole path component: "a/.." is unsafe though it would stay
    // inside the root, while "a..b/c" and "..a/b" merely contain dots. Only "a/b" and "./a/b" name
    // a file that exists, but safety is judged on the text alone.
    const Case cases[] = {
        {"../secret", false},   {"a/../../secret", false},
        {"/etc/passwd", false}, {"", false},
        {"a\\b", false},        {"..", false},
        {"a/..", false},        {"a/b", true},
        {"a..b/c", true},       {"..a/b", true},
        {"./a/b", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
        if (c.safe) continue;
        MemoryLog log;
        auto request = resources.LoadAsync(c.path);
        EXPECT_TRUE(request->Done()) << c.path << ": a refused request must be done at once";
        EXPECT_EQ(AssetOf(request->Asset()), nullptr) << c.path;
        EXPECT_EQ(AssetOf(resources.Load(c.path)), nullptr) << c.path;
        // Two messages are expected, one from LoadAsync and one from Load. The log is created anew
        // for each case, so counts do not add up across paths.
        EXPECT_EQ(log.Count(kRefused + c.path), 2) << c.path;
    }
    EXPECT_EQ(resources.CachedCount(), 0u);
}

TEST(Resources, AsyncLoadDeliversTheWholeFile) {
    TempDir dir;
    // The length must be given because the second byte is zero: without it the string would end
    // after one byte. It is 4 escaped bytes plus 8 for " picture", 12 in all.
    const std::string bytes("\x01\x00\xff\x7f picture", 12);
    dir.Write("root/Animals/cat", bytes);
    Resources resources(dir / "root");

    auto request = resources.LoadAsync("Animals/cat");
    EXPECT_EQ(request->Path(), "Animals/cat");
    ASSERT_TRUE(WaitDone(*request));
    ASSERT_NE(AssetOf(request->Asset()), nullptr);
    EXPECT_EQ(Text(AssetOf(request->Asset())), bytes);
    EXPECT_EQ(AssetOf(request->Asset())->path, "Animals/cat");
}

TEST(Resources, MissingOrNotAFileCompletesWithTheReason) {
    TempDir dir;
    dir.Write("root/Animals/cat", "cat");
    dir.Write("secret", "outside");
    fs::create_symlink(dir / "secret", dir / "root/escape");
    fs::create_symlink(dir / "root/Animals/cat", dir / "root/alias");
    Resources resources(dir / "root");

    // No extension is guessed; folders are not assets; a symlink may not lead outside.
    MemoryLog log;
    // Each row is loaded twice, first by request and then by Load, and both must fail; only the
    // second result is checked for its message.
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"missing", "No such file or directory"},
        {"Animals/cat.bytes", "No such file or directory"},
        {"Animals", "not a regular file"},
        {"escape", "outside the resources root"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadAndWait(resources, c.path), nullptr) << c.path;
        const LoadedAsset loaded = resources.Load(c.path);
        ASSERT_FALSE(loaded) << c.path;
        EXPECT_EQ(loaded.error(), "resource " + std::string(c.path) + ": " + c.reason);
    }
    // Only "escape" is logged as refused, once per load. The other three rows fail without this
    // message, so the total stays 1 x 2.
    EXPECT_EQ(log.Count(kRefused), 2);
    EXPECT_EQ(log.Count(kRefused + "escape"), 2);
    EXPECT_EQ(Text(LoadAndWait(resources, "alias")), "cat");  // a link within the root is fine
    // The one entry is "alias"; the eight failed loads before it left nothing in the cache.
    EXPECT_EQ(resources.CachedCount(), 1u);
}

TEST(Resources, CachedAssetsAreSharedUntilReleased) {
    TempDir dir;
    dir.Write("root/a", "first");
    Resources resources(dir / "root");

    // Two requests queued before either is read share one read.
    auto r1 = resources.LoadAsync("a");
    auto r2 = resources.LoadAsync("a");
    ASSERT_TRUE(WaitDone(*r1) && WaitDone(*r2));
    // This pointer is kept to the end of the test, both to compare identities and to show that the
    // asset outlives its place in the cache.
    auto first = AssetOf(r1->Asset());
    EXPECT_EQ(AssetOf(r2->Asset()), first);

    // A cached path is not read again: the changed file goes unseen, and the request is
    // done at once.
    dir.Write("root/a", "second");
    auto cached = resources.LoadAsync("a");
    EXPECT_TRUE(cached->Done());
    EXPECT_EQ(AssetOf(cached->Asset()), first);
    EXPECT_EQ(AssetOf(resources.Load("a")), first);
    EXPECT_EQ(resources.CachedCount(), 1u);

    resources.Release(first);
    EXPECT_EQ(resources.CachedCount(), 0u);
    auto second = LoadAndWait(resources, "a");
    EXPECT_EQ(Text(second), "second");
    EXPECT_EQ(Text(first), "first") << "a released asset stays valid for its holders";

    // Releasing the stale asset must not evict the newer one of the same path.
    resources.Release(first);
    // Releasing null is allowed and leaves the cache as it is.
    resources.Release(nullptr);
    EXPECT_EQ(AssetOf(resources.Load("a")), second);
}

TEST(Resources, UnloadUnusedDropsOnlyAssetsNobodyHolds) {
    TempDir dir;
    dir.Write("root/held", "held");
    dir.Write("root/dropped", "dropped");
    Resources resources(dir / "root");

    auto held = LoadAndWait(resources, "held");
    auto request = resources.LoadAsync("dropped");
    ASSERT_TRUE(WaitDone(*request));
    auto heldByRequest = resources.LoadAsync("dropped");  // a request holds its asset too
    request.reset();
    // Dropping the first request does not evict anything: the cache itself keeps both assets until
    // UnloadUnused is called.
    EXPECT_EQ(resources.CachedCount(), 2u);

    // Nothing goes yet: "held" has a local pointer and "dropped" still has the second request.
    // Once that is reset, the next call removes "dropped" alone.
    resources.UnloadUnused();
    EXPECT_EQ(resources.CachedCount(), 2u);
    heldByRequest.reset();
    resources.UnloadUnused();
    EXPECT_EQ(resources.CachedCount(), 1u);
    EXPECT_EQ(AssetOf(resources.Load("held")), held);

    held.reset();
    resources.UnloadUnused();
    EXPECT_EQ(resources.CachedCount(), 0u);
}

TEST(Resources, RequestsOutliveTheirResourcesAndEndDone) {
    TempDir dir;
    dir.Write("root/a", "a");
    dir.Write("root/b", "b");
    // Declared outside the block so that the requests are still there after Resources has been
    // destroyed.
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    {
        Resources resources(dir / "root");
        for (int i = 0; i < 200; ++i) requests.push_back(resources.LoadAsync(i % 2 ? "a" : "b"));
    }  // reads in flight finish, queued ones are abandoned
    // How many reads finished depends on timing, so an abandoned request may have no asset and
    // only its Done state is required. Where an asset did arrive, its text must match its index:
    // odd ones asked for "a", even ones for "b".
    for (size_t i = 0; i < requests.size(); ++i) {
        ASSERT_TRUE(requests[i]->Done()) << i;
        if (auto asset = AssetOf(requests[i]->Asset())) {
            EXPECT_EQ(Text(asset), i % 2 ? "a" : "b");
        }
    }
}

}  // namespace
}  // namespace eng
