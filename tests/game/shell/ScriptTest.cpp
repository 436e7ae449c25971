/*
 * Checks how the text of a script becomes a list of commands, and what a bad line or file is told.
 * ParseScript takes the text, a name for its errors and, if wanted, the names of extra commands.
 * It returns the commands with their kind, numbers, text and line, or an error. LoadScript does
 * the same for a file, after checking its size. No command is run here.
 */
#include "game/shell/Script.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

TEST(Script, GoodLinesParse) {
    struct Case {
        const char* line;
        CommandKind kind;
        std::vector<double> numbers;
        std::string text;
    };
    // Blanks around a line are dropped, but those inside a path or a log text stay. A # starts a
    // comment only at the beginning of a line, so "toggle # on" is kept whole. Quotes save the
    // outer blanks of a log text. A wait-scene without seconds gets 10.
    const Case cases[] = {
        {"wait-frames 3", CommandKind::WaitFrames, {3}, ""},
        {"wait-frames 0", CommandKind::WaitFrames, {0}, ""},
        {"wait 0.25", CommandKind::Wait, {0.25}, ""},
        {"tap 10 20.5", CommandKind::Tap, {10, 20.5}, ""},
        {"  drag 1 2 3 4 5  ", CommandKind::Drag, {1, 2, 3, 4, 5}, ""},
        {"pinch 100 200 50 150 10", CommandKind::Pinch, {100, 200, 50, 150, 10}, ""},
        {"wheel 5 6 -2", CommandKind::Wheel, {5, 6, -2}, ""},
        {"key back", CommandKind::Key, {}, "back"},
        {"tap-object Canvas/Panel/Ok Button", CommandKind::TapObject, {}, "Canvas/Panel/Ok Button"},
        {"tap-region 12", CommandKind::TapRegion, {12}, ""},
        {"wait-scene Main", CommandKind::WaitScene, {10}, "Main"},
        {"wait-scene Coloring 2.5", CommandKind::WaitScene, {2.5}, "Coloring"},
        {"screenshot out/shot 1.png", CommandKind::Screenshot, {}, "out/shot 1.png"},
        {"expect-log toggle # on", CommandKind::ExpectLog, {}, "toggle # on"},
        {"expect-log \" spaced \"", CommandKind::ExpectLog, {}, " spaced "},
        {"quit", CommandKind::Quit, {}, ""},
    };
    for (const Case& c : cases) {
        const auto s = ParseScript(c.line, "t.nbs");
        ASSERT_TRUE(s.ok()) << c.line << ": " << s.error();
        ASSERT_EQ(s->commands.size(), 1u) << c.line;
        EXPECT_EQ(s->commands[0].kind, c.kind) << c.line;
        EXPECT_EQ(s->commands[0].numbers, c.numbers) << c.line;
        EXPECT_EQ(s->commands[0].text, c.text) << c.line;
    }
}

TEST(Script, BadLinesNameTheCommandAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // Numbers are checked for range as well as form: a drag needs at least 1 frame, a pinch a
    // distance above 0, a wheel a step other than 0, and a position may not be negative.
    const Case cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"tap 1", "tap: expected X Y, got '1'"},
        {"tap 1 2 3", "tap: expected X Y"},
        {"tap one 2", "tap: expected X Y"},
        {"tap -1 2", "tap: expected X Y"},
        {"wait-frames 1.5", "wait-frames: expected N"},
        {"wait-frames -1", "wait-frames: expected N"},
        {"wait", "wait: expected SECONDS"},
        {"wait nan", "wait: expected SECONDS"},
        {"drag 1 2 3 4 0", "drag: expected X1 Y1 X2 Y2 FRAMES"},
        {"pinch 1 2 0 10 5", "pinch: expected X Y FROM TO FRAMES"},
        {"wheel 1 2 0", "wheel: expected X Y STEPS"},
        {"key enter", "key: expected back"},
        {"tap-object", "tap-object: expected PATH"},
        {"tap-region -3", "tap-region: expected ID"},
        {"wait-scene", "wait-scene: expected NAME [SECONDS]"},
        {"wait-scene Main 0", "wait-scene: expected NAME [SECONDS]"},
        {"screenshot", "screenshot: expected FILE"},
        {"expect-log", "expect-log: expected TEXT"},
        {"expect-log \"\"", "expect-log: expected TEXT"},
        {"quit now", "quit: expected no arguments"},
    };
    for (const Case& c : cases) {
        // The comment, the blank line and the good command come first, so the bad line is the
        // fourth. That shows skipped lines are counted too.
        const auto s = ParseScript(std::string("# header\n\nwait-frames 1\n") + c.line, "t.nbs");
        ASSERT_FALSE(s.ok()) << c.line;
        EXPECT_EQ(s.error().rfind("t.nbs:4: ", 0), 0u) << s.error();
        EXPECT_NE(s.error().find(c.expected), std::string::npos)
            << "error: '" << s.error() << "' expected: '" << c.expected << "'";
    }
}

TEST(Script, CommentsBlankLinesAndLineNumbers) {
    const auto s = ParseScript("# setup\r\n\r\n   # indented comment\nwait 1\r\n\nquit\n", "x");
    ASSERT_TRUE(s.ok()) << s.error();
    ASSERT_EQ(s->commands.size(), 2u);
    // The lines before it are a comment, an empty one and an indented comment. A \r\n ends one
    // line, not two, and its \r does not become part of the number 1.
    EXPECT_EQ(s->commands[0].line, 4);
    EXPECT_EQ(s->commands[1].line, 6);
}

TEST(Script, ExtraCommandsKeepTheirWords) {
    EXPECT_FALSE(ParseScript("select-colour 3", "x").ok());
    // The same line parses once its command is named as an extra. Its arguments stay as words,
    // since the parser cannot know what they mean; "3" is not turned into a number.
    const auto s = ParseScript("select-colour 3 fast", "x", {"select-colour"});
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(s->commands[0].kind, CommandKind::Extra);
    EXPECT_EQ(s->commands[0].words, (std::vector<std::string>{"3", "fast"}));
}

TEST(Script, FailureLineFormat) {
    EXPECT_EQ(Script::Where("s.nbs", 7, "expect-log: no log line contains 'foo'"),
              "s.nbs:7: expect-log: no log line contains 'foo'");
    // No line has been read, so the error carries the path alone.
    EXPECT_EQ(LoadScript("/nonexistent/dir/s.nbs").error(),
              "/nonexistent/dir/s.nbs: cannot read the script");
}

TEST(Script, FilesPastTheSizeLimitAreRefusedWithoutBeingRead) {
    eng::testing::TempDir dir;
    // A file of nothing but line breaks is a valid script without commands, so the size alone
    // decides the outcome.
    const auto path = dir.Write("blank.nbs", std::string(kMaxScriptBytes, '\n'));
    EXPECT_TRUE(LoadScript(path.string()).ok());  // at the limit: read

    // Makes the file one byte longer in place.
    std::filesystem::resize_file(path, kMaxScriptBytes + 1);
    const auto big = LoadScript(path.string());
    ASSERT_FALSE(big.ok());
    EXPECT_EQ(big.error(), path.string() + ": the script is larger than 16 MB");
}

}  // namespace
}  // namespace nb
