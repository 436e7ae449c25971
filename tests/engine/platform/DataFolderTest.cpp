/*
 * Checks the two steps that lead to a usable data folder. Locate turns an override and an
 * environment lookup into a path, and the constructor then makes that folder and reports the
 * outcome through Ready and the log. The lookup is passed in as a function, so the table of cases
 * runs without changing the environment of the test process.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// An unset variable gives nullopt and one set to "" gives an empty string, so a case can tell the
// two apart. The closure owns the map and stays usable after this call returns.
DataFolder::Environment FakeEnvironment(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataFolder, LocatePrefersOverrideThenXdgThenHome) {
    const std::string cwd = fs::current_path().string();
    struct Case {
        const char* overrideDir;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME: "relative" with HOME
    // "/home/u" gives /home/u/.local/share/numbloom. With neither usable the result is an empty
    // path.
    const Case cases[] = {
        {"/data/nb/", {{"XDG_DATA_HOME", "/xdg"}}, "/data/nb"},
        {"/data//a/./nb", {}, "/data/a/nb"},
        {"rel/dir", {}, cwd + "/rel/dir"},
        {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/numbloom"},
        {"", {{"XDG_DATA_HOME", "/xdg/"}}, "/xdg/numbloom"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/numbloom"},
        {"", {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/numbloom"},
        {"", {{"HOME", "/home/u/"}}, "/home/u/.local/share/numbloom"},
        {"", {{"HOME", ""}}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder::Locate(c.overrideDir, FakeEnvironment(c.env)).string(), c.expected)
            << "override '" << c.overrideDir << "'";
}

TEST(DataFolder, IsCreatedAndGivenWithoutTrailingSlash) {
    TempDir dir;
    const fs::path where =
        DataFolder::Locate("", FakeEnvironment({{"XDG_DATA_HOME", (dir / "xdg/").string()}}));
    DataFolder folder(where);

    EXPECT_TRUE(folder.Ready());
    EXPECT_EQ(folder.Path(), (dir / "xdg/numbloom").string());
    EXPECT_TRUE(WriteFileAtomic(folder.Path() + "/Data.sav", std::string_view("{}")));
    EXPECT_TRUE(CreateFolder(folder.Path() + "/My Work"));
    EXPECT_TRUE(IsFile(dir / "xdg/numbloom/Data.sav"));

    DataFolder again(dir / "xdg/numbloom/");  // an existing folder is used as it is
    EXPECT_EQ(again.Path(), folder.Path());
    EXPECT_TRUE(IsFile(again.Path() + "/Data.sav"));
}

TEST(DataFolder, FolderThatCannotBeMadeIsLogged) {
    TempDir dir;
    dir.Write("file", "");
    MemoryLog log;
    // A regular file stands where the parent folder would have to be, so creation must fail.
    DataFolder underFile(dir / "file/numbloom");
    EXPECT_FALSE(underFile.Ready());
    DataFolder nowhere{fs::path()};
    EXPECT_FALSE(nowhere.Ready());
    EXPECT_EQ(log.Count("[DataFolder]"), 2);
}

}  // namespace
}  // namespace eng
