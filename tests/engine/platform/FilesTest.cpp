/*
 * Runs the file functions against real folders and files, with a fresh TempDir in each test so
 * that no test sees another's files. Failures are provoked from the system itself: a missing path,
 * a pipe, a folder in the way of a rename, a size limit. The checks cover what is left on disk as
 * well as the returned Status or Result, since a failed write must keep the old content and leave
 * no temporary. The size limit applies to a whole process, so that case runs in a child process.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Keeps the order of the input, so comparing its result with a list also checks the order
// ListFiles returns.
std::vector<std::string> Names(const std::vector<fs::path>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.filename().string());
    return names;
}

TEST(Files, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path file = dir / "Data.sav";
    // The zero bytes would cut the data short if it were ever handled as a terminated string.
    const std::vector<std::uint8_t> bytes{0, 1, 255, 0, 42};

    ASSERT_TRUE(WriteFileAtomic(file, bytes));
    EXPECT_EQ(ReadFile(file).value_or({}), bytes);

    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("shorter")));
    EXPECT_EQ(ReadTextFile(file).value_or(""), "shorter");
    // An empty extension lists files of every name, so a leftover temporary would show up as a
    // second entry.
    EXPECT_EQ(Names(ListFiles(dir.Path(), "")), std::vector<std::string>{"Data.sav"});
}

TEST(Files, ReadFailsWithPathAndReasonForWhatIsNotARegularFile) {
    TempDir dir;
    ASSERT_TRUE(CreateFolder(dir / "folder"));
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // must not block the read

    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing", "No such file or directory"},
        {"folder", "not a regular file"},
        {"pipe", "not a regular file"},
    };
    for (const auto& c : cases) {
        const auto bytes = ReadFile(dir / c.name);
        ASSERT_FALSE(bytes) << c.name;
        EXPECT_NE(bytes.error().find((dir / c.name).string()), std::string::npos) << bytes.error();
        EXPECT_NE(bytes.error().find(c.reason), std::string::npos) << bytes.error();
        EXPECT_FALSE(ReadTextFile(dir / c.name)) << c.name;
    }
}

TEST(Files, FailedAtomicWriteKeepsOldContentAndRemovesTemporary) {
    TempDir dir;
    // The rename cannot replace a folder: the write must fail after the temporary exists.
    dir.Write("target/kept.txt", "old");
    const Status written = WriteFileAtomic(dir / "target", std::string_view("new"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "cannot write " + (dir / "target").string() + ": Is a directory");
    EXPECT_EQ(ReadTextFile(dir / "target/kept.txt").value_or(""), "old");
    std::error_code ec;
    // Counts every entry, folders included, which ListFiles would leave out; the one expected is
    // "target". If the folder could not be opened, the error_code overload gives an end iterator,
    // and the count of 0 fails the check without throwing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path(), ec), fs::directory_iterator()), 1)
        << "a temporary file was left behind";

    const Status noFolder = WriteFileAtomic(dir / "no-such-folder/file", std::string_view("x"));
    ASSERT_FALSE(noFolder);
    EXPECT_NE(noFolder.error().find("No such file or directory"), std::string::npos);
}

// Each failure the system can be made to give here carries the kind of its errno, whichever
// operation met it (the errno table itself: ResultTest).
TEST(Files, AFailedOperationCarriesTheKindOfItsErrno) {
    TempDir dir;
    dir.Write("target/kept.txt", "old");
    dir.Write("plain", "a file");
    const struct {
        const char* what;
        // Held as a function so that the operation runs inside the loop, after the possibleHere
        // check and under its trace. The lambdas refer to dir, which outlives the table.
        std::function<Status()> run;
        ErrorKind kind;
        bool possibleHere = true;
    } cases[] = {
        {"a missing file read", [&] { return Status(ReadFile(dir / "missing").failure()); },
         ErrorKind::kNotFound},
        {"a write into a missing folder",
         [&] { return WriteFileAtomic(dir / "no-such-folder/file", std::string_view("x")); },
         ErrorKind::kNotFound},
        // sysfs takes no new files, whoever asks (even root): EACCES, or EROFS where it is
        // mounted read-only.
        {"a write where no file may be made",
         [] { return WriteFileAtomic("/sys/numbloom-test", std::string_view("x")); },
         ErrorKind::kRefused, IsFolder("/sys")},
        {"a write over a folder (EISDIR)",
         [&] { return WriteFileAtomic(dir / "target", std::string_view("new")); }, ErrorKind::kIo},
        {"a folder below a file (ENOTDIR)", [&] { return CreateFolder(dir / "plain/sub"); },
         ErrorKind::kIo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.possibleHere) continue;
        const Status status = c.run();
        ASSERT_FALSE(status);
        EXPECT_EQ(status.kind(), c.kind) << ErrorKindName(status.kind()) << " instead of "
                                         << ErrorKindName(c.kind) << ": " << status.error();
    }
}

// Writes more than a file-size limit allows (SIGXFSZ ignored, so the write fails with EFBIG
// instead of ending the process) and prints the failure's kind; for a child process.
int WriteOverAFileSizeLimit(const fs::path& path) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit tiny = before;
    // Only the soft limit drops; the hard limit stays as it was, so the process may raise the soft
    // one again without privileges. The 20 bytes written below exceed the 4 allowed.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const Status written = WriteFileAtomic(path, std::string_view("more than four bytes"));
    // A write that succeeds gives exit code 1, which fails the parent's expectation of 0.
    if (written) return 1;
    ::setrlimit(RLIMIT_FSIZE, &before);  // the report itself is written to a file
    std::fprintf(stderr, "kind: %s\n", std::string(ErrorKindName(written.kind())).c_str());
    return 0;
}

TEST(Files, AWriteOverTheFileSizeLimitIsTooLarge) {
    TempDir dir;
    // The child takes the ignored signal and the lowered limit with it when it ends. _Exit runs no
    // destructors, so the child does not clean up dir while the parent still needs it, and stderr
    // is unbuffered, so the printed kind is not lost.
    EXPECT_EXIT(std::_Exit(WriteOverAFileSizeLimit(dir / "big")), ::testing::ExitedWithCode(0),
                "kind: too large");
    EXPECT_FALSE(Exists(dir / "big"));
}

TEST(Files, ListFilesMatchesExtensionDirectlyInFolder) {
    TempDir dir;
    dir.Write("b.png", "");
    dir.Write("a.PNG", "");
    dir.Write("c.jpg", "");
    dir.Write("0_12", "");
    // Files in subfolders must stay out of both listings.
    dir.Write("sub/d.png", "");
    ASSERT_TRUE(CreateFolder(dir / "e.png"));  // a folder, not a file

    // The extension matches in either case, and the result is sorted by name: b.png was written
    // first but comes second.
    EXPECT_EQ(Names(ListFiles(dir.Path(), ".png")), (std::vector<std::string>{"a.PNG", "b.png"}));
    EXPECT_EQ(Names(ListFiles(dir.Path(), "")),
              (std::vector<std::string>{"0_12", "a.PNG", "b.png", "c.jpg"}));
    EXPECT_EQ(ListFiles(dir.Path(), ".png").front(), dir / "a.PNG");
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(ListFiles(dir / "missing", ".png").empty());
}

TEST(Files, RemoveAndCreateFolders) {
    TempDir dir;
    // One call creates all three levels.
    ASSERT_TRUE(CreateFolder(dir / "My Work/deep/er"));
    EXPECT_TRUE(CreateFolder(dir / "My Work"));  // already there
    dir.Write("My Work/0_12", "jpeg");
    dir.Write("My Work/deep/x", "");
    dir.Write("outside/keep", "");
    // RemoveFolder has to delete this link itself and not follow it into "outside".
    fs::create_directory_symlink(dir / "outside", dir / "My Work/link");

    const Status notAFile = RemoveFile(dir / "My Work");  // a folder is not removed as a file
    ASSERT_FALSE(notAFile);
    EXPECT_EQ(notAFile.error(), "cannot remove " + (dir / "My Work").string() + ": it is a folder");
    EXPECT_TRUE(RemoveFile(dir / "My Work/0_12"));
    EXPECT_FALSE(Exists(dir / "My Work/0_12"));
    EXPECT_TRUE(RemoveFile(dir / "My Work/0_12"));  // nothing there: nothing to do

    EXPECT_FALSE(RemoveFolder(dir / "outside/keep"));  // a file is not removed as a folder
    dir.Write("blocker", "");
    // The parent is a file, so no folder can be made below it; the error must name the requested
    // path.
    const Status blocked = CreateFolder(dir / "blocker/sub");
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.error().find((dir / "blocker/sub").string()), std::string::npos);
    EXPECT_TRUE(RemoveFolder(dir / "My Work"));
    EXPECT_FALSE(Exists(dir / "My Work"));
    EXPECT_TRUE(IsFile(dir / "outside/keep")) << "a symlinked folder's target was removed";
    // Removing a folder that is already gone succeeds, as RemoveFile does for a missing file.
    EXPECT_TRUE(RemoveFolder(dir / "My Work"));
}

}  // namespace
}  // namespace eng
