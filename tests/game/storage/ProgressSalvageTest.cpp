// Damaged progress files: the whole records are salvaged, and the damaged file is kept
// aside only once the salvaged records are written in its place.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "game/storage/ProgressFile.h"
#include "game/storage/ProgressJson.h"
#include "game/storage/ProgressSalvage.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

using Records = std::vector<ProgressRecord>;

const Records kThree = {{0, 3, {12, 7, 40}}, {2, 0, {5}}, {1, 1, {}}};

// The writer's own text of kThree with `from` replaced by `to` (which must occur).
std::string Spoilt(const std::string& from, const std::string& to) {
    std::string text = ProgressJson::ToJson(kThree, true);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ProgressSalvage, KeepsEveryWholeRecordAndCountsTheRest) {
    const std::string whole = ProgressJson::ToJson(kThree, true);
    const std::string secondRecordCut = whole.substr(0, whole.find("5\n"));
    struct Case {
        const char* name;
        std::string text;
        Records kept;
        std::size_t dropped;
    } cases[] = {
        {"two bytes missing at the end", whole.substr(0, whole.size() - 2), kThree, 0},
        {"cut inside the second record", secondRecordCut, {kThree[0]}, 1},
        {"cut inside a member name",
         whole.substr(0, whole.find("CategoryID\": 2") + 4),
         {kThree[0]},
         1},
        {"a malformed record between sound ones",
         Spoilt("\"ImageID\": 0", "\"ImageID\": x0"),
         {kThree[0], kThree[2]},
         1},
        {"a record of the wrong types",
         Spoilt("\"ImageID\": 0", "\"ImageID\": \"0\""),
         {kThree[0], kThree[2]},
         1},
        {"a record whose closing brace is gone",
         Spoilt("            ]\n        },", "]\n,"),
         {kThree[1], kThree[2]},
         1},
        {"stray text between records", Spoilt("        },", "        }, 17, "), kThree, 1},
        {"braces inside a member name",
         Spoilt("\"ShapesID\": [\n                5", "\"Shapes{}\": 1, \"ShapesID\": [5"), kThree,
         0},
        {"an escaped quote and a brace inside a string",
         Spoilt("\"ImageID\": 0", R"("Note": "say \"}\" here", "ImageID": 0)"), kThree, 0},
        {"a string ending in an escaped backslash",
         Spoilt("\"ImageID\": 0", R"("Path": "C:\\", "Odd{": 1, "ImageID": 0)"), kThree, 0},
        {"no Items at all", "garbage", {}, 0},
        {"an empty file", "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SalvagedProgress salvaged = SalvageProgress(c.text);
        EXPECT_EQ(salvaged.records, c.kept);
        EXPECT_EQ(salvaged.dropped, c.dropped);
    }
}

TEST(ProgressSalvage, ReadHandsOutTheSalvagedRecordsOfADamagedFile) {
    eng::testing::TempDir dir;
    const auto path = dir / "Data.sav";
    const std::string whole = ProgressJson::ToJson(kThree, true);
    dir.Write("Data.sav", whole.substr(0, whole.find("5\n")));
    const ProgressRead read = ProgressFile::Read(path);
    EXPECT_EQ(read.status, ProgressRead::Status::Unreadable);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(read.records, Records{kThree[0]});
    EXPECT_EQ(read.dropped, 1u);
}

TEST(ProgressSalvage, ReplaceDamagedKeepsTheOldFileBesideTheNewOne) {
    eng::testing::TempDir dir;
    const auto path = dir / "Data.sav";
    dir.Write("Data.sav", "damaged");
    dir.Write("Data.sav.unreadable", "kept earlier");
    const auto aside = ProgressFile::ReplaceDamaged(path, {kThree[1]});
    ASSERT_TRUE(aside.ok()) << aside.error();
    EXPECT_EQ(*aside, dir / "Data.sav.unreadable-2");
    EXPECT_EQ(eng::ReadTextFile(*aside).value_or(""), "damaged");
    EXPECT_EQ(eng::ReadTextFile(dir / "Data.sav.unreadable").value_or(""), "kept earlier");
    EXPECT_EQ(ProgressFile::Read(path).records, Records{kThree[1]});
}

// 0 when ReplaceDamaged failed with every write limited to a few bytes; for a child process.
int ReplaceOnAFullDisk(const std::filesystem::path& path) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny{};
    tiny.rlim_cur = tiny.rlim_max = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    return ProgressFile::ReplaceDamaged(path, kThree).ok() ? 1 : 0;
}

// On a full disk the salvaged records cannot be written: the damaged file must stay where it
// was, and no second copy of it may be left. The child process limits its file size to a
// few bytes, which fails every write of the progress text as a full disk would.
TEST(ProgressSalvage, AFailedWriteLeavesTheDamagedFileWhereItWas) {
    eng::testing::TempDir dir;
    const auto path = dir / "Data.sav";
    dir.Write("Data.sav", "damaged");
    EXPECT_EXIT(std::_Exit(ReplaceOnAFullDisk(path)), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(eng::ReadTextFile(path).value_or(""), "damaged");
    EXPECT_EQ(eng::ListFiles(dir.Path(), ""), std::vector<std::filesystem::path>{path});
}

}  // namespace
}  // namespace nb
