// Temporaries of interrupted saves: recognised by WriteFileAtomic's own naming and removed
// when a data folder is opened; nothing else is touched.

#include "engine/platform/StaleTemporaries.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

// A temporary made exactly as WriteFileAtomic makes one, left behind as a kill would.
std::filesystem::path LeftBehind(const std::filesystem::path& folder, const std::string& target) {
    // mkostemp replaces the six X characters in place, so it needs a writable string, and the name
    // returned is the one actually created. It does not create folders: the given one must exist
    // already.
    std::string name = (folder / ("." + target + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(name.data(), 0);
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
    return name;
}

// A name needs a leading dot, a target that is not empty, ".tmp-" and exactly six letters or
// digits. In "..tmp-.tmp-000000" the target is itself ".tmp-", whereas "..tmp-abcdef" leaves no
// target and is refused.
TEST(StaleTemporaries, RecognisesOnlyTheWritersNaming) {
    for (const char* name : {".Data.sav.tmp-a1B2c3", ".0_3_c.tmp-ZZZZZZ", "..tmp-.tmp-000000"})
        EXPECT_TRUE(IsWriteTemporaryName(name)) << name;
    for (const char* name :
         {"Data.sav.tmp-a1B2c3", "..tmp-abcdef", ".Data.sav.tmp-a1B2c", ".Data.sav.tmp-a1B2c3d",
          ".Data.sav.tmp-a1B2c!", ".Data.sav.tmp_a1B2c3", "Data.sav", ".hidden", ""})
        EXPECT_FALSE(IsWriteTemporaryName(name)) << name;
}

TEST(StaleTemporaries, OpeningTheDataFolderRemovesThemAndNothingElse) {
    testing::TempDir dir;
    const auto data = dir / "data";
    const auto work = data / "My Work";
    ASSERT_TRUE(CreateFolder(work / "deeper"));
    // One lies in the data folder itself and one a folder below it, the two levels that are
    // cleaned; "deeper" is a level further down.
    const std::filesystem::path stale[] = {LeftBehind(data, "Data.sav"), LeftBehind(work, "0_3")};
    const std::filesystem::path kept[] = {
        dir.Write("data/Data.sav", "{}"),
        dir.Write("data/.Data.sav.tmp-abc", "not ours"),
        dir.Write("data/My Work/deeper/.x.tmp-abcdef", "too deep to be ours"),
        dir.Write("outside/.y.tmp-abcdef", "a link's target"),
    };
    // The link and the folder made next both have matching names, so they survive only because
    // they are not regular files.
    std::filesystem::create_symlink(dir / "outside/.y.tmp-abcdef", data / ".z.tmp-abcdef");
    ASSERT_TRUE(CreateFolder(data / ".f.tmp-abcdef"));

    MemoryLog log;
    // Constructing the DataFolder does the removal; the log is created before it to catch the
    // message.
    const DataFolder folder(data);
    ASSERT_TRUE(folder.Ready());
    for (const auto& p : stale) EXPECT_FALSE(Exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(IsFile(p)) << p;
    EXPECT_TRUE(Exists(data / ".z.tmp-abcdef"));
    EXPECT_TRUE(IsFolder(data / ".f.tmp-abcdef"));
    EXPECT_EQ(log.Count("Removed 2 temporary files"), 1);

    // The link and the folder are still there but do not count as removed.
    EXPECT_EQ(RemoveStaleTemporaries(data), 0u);  // nothing left to remove
}

}  // namespace
}  // namespace eng
