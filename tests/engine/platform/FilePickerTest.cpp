// The desktop file chooser: zenity run from its argument list (a stand-in script here), the
// answer delivered only from Poll, a dialog closed without a choice, a chooser that cannot
// start, a second request while one is open, closing an open dialog, and a headless run.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/FilePicker.h"
#include "engine/platform/Files.h"
#include "engine/platform/ThreadedFilePicker.h"
#include "engine/platform/ZenityChooser.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

using testing::TempDir;

// A stand-in for zenity: a script that runs body.
std::filesystem::path FakeZenity(const TempDir& dir, const std::string& body) {
    std::filesystem::path program = dir.Write("zenity", "#!/bin/sh\n" + body + "\n");
    ::chmod(program.c_str(), 0755);
    return program;
}

std::unique_ptr<FilePicker> PickerWith(const std::filesystem::path& program) {
    std::vector<std::unique_ptr<FileChooser>> choosers;
    choosers.push_back(std::make_unique<ZenityChooser>(program));
    return std::make_unique<ThreadedFilePicker>(std::move(choosers));
}

struct Answered {
    bool called = false;
    std::optional<std::string> path;
};

// Polls like the frame loop until the answer came (at most 10 s).
void PollUntilAnswered(FilePicker& picker, const Answered& answered) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answered.called && std::chrono::steady_clock::now() < deadline) {
        picker.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(FilePicker, ZenityAnswersThroughPollOnly) {
    TempDir dir;
    const std::string args = (dir / "args").string();
    const auto program = FakeZenity(
        dir, "printf '%s\\n' \"$@\" > '" + args + "'\nprintf '%s\\n' '/home/me/My Photos/cat.png'");
    auto picker = PickerWith(program);
    Answered answered;
    picker->PickImage([&](std::optional<std::string> path) {
        answered.called = true;
        answered.path = std::move(path);
    });
    // The chooser has finished, but the answer waits for the main thread's Poll.
    while (!Exists(args)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(answered.called);
    PollUntilAnswered(*picker, answered);
    ASSERT_TRUE(answered.called);
    EXPECT_EQ(answered.path, "/home/me/My Photos/cat.png");
    // Each argument arrived whole, spaces and patterns untouched by any shell.
    EXPECT_EQ(ReadTextFile(args).value_or(""),
              "--file-selection\n--title=Choose an image\n"
              "--file-filter=Images | *.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG\n");
}

TEST(FilePicker, ADialogClosedOrAChooserThatFailsAnswersNothing) {
    struct Case {
        const char* script;  // empty: no program at all
        const char* logged;
    };
    const Case cases[] = {
        {"exit 1", nullptr},  // closed without a choice
        {"echo /a/b.png; exit 5", "zenity: ended with status 5"},
        {"", "zenity: cannot start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        MemoryLog log;
        const auto program = *c.script ? FakeZenity(dir, c.script) : dir / "no-such-zenity";
        auto picker = PickerWith(program);
        Answered answered;
        picker->PickImage([&](std::optional<std::string> path) {
            answered.called = true;
            answered.path = std::move(path);
        });
        PollUntilAnswered(*picker, answered);
        ASSERT_TRUE(answered.called);
        EXPECT_FALSE(answered.path);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_TRUE(log.Contains("file picker: no file chooser could be opened"));
        }
    }
}

TEST(FilePicker, OneDialogAtATimeAndClosedWithThePicker) {
    TempDir dir;
    const std::string started = (dir / "started").string();
    const auto program =
        FakeZenity(dir, "touch '" + started + "'\nwhile true; do sleep 0.01; done");
    auto picker = PickerWith(program);
    Answered first, second;
    picker->PickImage([&](std::optional<std::string> path) {
        first.called = true;
        first.path = std::move(path);
    });
    picker->PickImage([&](std::optional<std::string> path) {
        second.called = true;
        second.path = std::move(path);
    });
    PollUntilAnswered(*picker, second);
    EXPECT_TRUE(second.called);
    EXPECT_FALSE(second.path);
    EXPECT_FALSE(first.called);  // still open
    while (!Exists(started)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Destroying the picker ends the dialog instead of waiting for the player (a wait would
    // hang; the bound only turns a hang into a failure).
    const auto before = std::chrono::steady_clock::now();
    picker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
    EXPECT_FALSE(first.called);
}

TEST(FilePicker, AHeadlessRunLogsOneLineAndAnswersNothing) {
    MemoryLog log;
    auto picker = FilePicker::ForDesktop(true);
    Answered answered;
    picker->PickImage([&](std::optional<std::string> path) {
        answered.called = true;
        answered.path = std::move(path);
    });
    EXPECT_FALSE(answered.called);
    picker->Poll();
    EXPECT_TRUE(answered.called);
    EXPECT_FALSE(answered.path);
    EXPECT_EQ(log.Count("file picker:"), 1);
}

}  // namespace
}  // namespace eng
