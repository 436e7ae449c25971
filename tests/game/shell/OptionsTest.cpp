/*
 * Checks how the command line becomes Options: the defaults, the two ways to give a value, and the
 * wording of a refusal. ParseOptions returns either the options or an error, so a test looks at ok
 * before it reads a field. A value is the next argument or the text after an equals sign. Rules
 * that join two options, such as the safe area inside the window, hold whatever the order of the
 * arguments.
 */
#include "game/shell/Options.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

TEST(Options, DefaultsWithNoArguments) {
    const auto p = ParseOptions(std::vector<std::string>{});
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(p->width, 540);
    EXPECT_EQ(p->height, 960);
    EXPECT_FALSE(p->headless);
    // The safe area, frame time and open request are empty when not given, so the caller can tell
    // that from any value.
    EXPECT_FALSE(p->safeArea);
    EXPECT_FALSE(p->frameTime);
    EXPECT_FALSE(p->open);
    EXPECT_TRUE(p->scriptFile.empty());
}

TEST(Options, EveryOptionIsRead) {
    const auto p = ParseOptions(std::vector<std::string>{
        "--data-dir", "/tmp/d", "--size", "300x400", "--safe-area", "0,20,300,360", "--log",
        "run.log", "--headless", "--frame-time", "0.05", "--script", "s.nbs", "--open", "Animals",
        "cat", "--pictures-dir", "/tmp/p"});
    ASSERT_TRUE(p.ok()) << p.error();
    const Options& o = *p;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.width, 300);
    EXPECT_EQ(o.height, 400);
    EXPECT_EQ(o.safeArea, (PixelArea{0, 20, 300, 360}));
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.frameTime, 0.05);
    EXPECT_EQ(o.scriptFile, "s.nbs");
    // This option takes two arguments, the category and then the image.
    EXPECT_EQ(o.open, (OpenRequest{"Animals", "cat"}));
    EXPECT_EQ(o.picturesDir, "/tmp/p");
    EXPECT_TRUE(o.importFile.empty());
    // Parsed on its own because an import and an open request refuse each other. The space in the
    // name does no harm, since the shell's splitting is already done.
    const auto imported = ParseOptions({"--import=my cat.jpg", "--headless"});
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(imported->importFile, "my cat.jpg");
}

TEST(Options, ValueAfterEqualsSign) {
    const auto p = ParseOptions(
        std::vector<std::string>{"--size=200x100", "--help", "--data-dir=/tmp/a=b", "--log=run.log",
                                 "--script=s.nbs", "--frame-time=0.25", "--safe-area=1,2,30,40"});
    ASSERT_TRUE(p.ok()) << p.error();
    const Options& o = *p;
    EXPECT_EQ(o.width, 200);
    EXPECT_EQ(o.height, 100);
    EXPECT_TRUE(o.help);
    EXPECT_EQ(o.dataDir, "/tmp/a=b") << "only the first '=' ends the name";
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_EQ(o.scriptFile, "s.nbs");
    EXPECT_DOUBLE_EQ(*o.frameTime, 0.25);
    EXPECT_EQ(o.safeArea, (PixelArea{1, 2, 30, 40}));
    // An empty value after the sign is a missing one, not the next argument.
    EXPECT_EQ(ParseOptions(std::vector<std::string>{"--log=", "run.log"}).error(),
              "--log: missing FILE");
}

// The safe area is checked against the final size, whichever option comes first.
TEST(Options, SafeAreaMustFitTheWindowGivenLater) {
    EXPECT_TRUE(ParseOptions({"--safe-area", "0,0,100,100", "--size", "100x100"}).ok());
    // One pixel too high for 100x100, though it would fit the default 540x960. A check made as
    // soon as the area is read would let it through.
    const auto p = ParseOptions({"--safe-area", "0,0,100,101", "--size", "100x100"});
    ASSERT_FALSE(p);
    EXPECT_NE(p.error().find("does not fit in the 100x100 window"), std::string::npos) << p.error();
}

TEST(Options, BadCommandLinesGiveOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;  // part of the error
    };
    // A value may start with a single dash, so -5x10 and -1,0,10,10 are read and then refused for
    // their range. One that starts with two dashes counts as missing, which keeps a forgotten
    // value from swallowing the next option: after --data-dir, --headless is not taken as a
    // folder. The number checks also turn down zero sizes and times, and inf.
    const Case cases[] = {
        {{"--size"}, "--size: missing WxH"},
        {{"--size", "540"}, "--size: expected WxH"},
        {{"--size", "0x960"}, "--size: expected WxH"},
        {{"--size", "540x960x2"}, "--size: expected WxH"},
        {{"--size", "-5x10"}, "--size: expected WxH"},
        {{"--safe-area", "1,2,3"}, "--safe-area: expected X,Y,W,H"},
        {{"--safe-area", "0,0,0,10"}, "W and H at least 1"},
        {{"--safe-area", "-1,0,10,10"}, "X and Y must be 0 or more"},
        {{"--frame-time", "0"}, "--frame-time: expected seconds"},
        {{"--frame-time", "fast"}, "--frame-time: expected seconds"},
        {{"--frame-time", "inf"}, "--frame-time: expected seconds"},
        {{"--open", "Animals"}, "--open: missing CATEGORY IMAGE"},
        {{"--script"}, "--script: missing FILE"},
        {{"--import"}, "--import: missing FILE"},
        {{"--import", "a.png", "--open", "Animals", "cat"}, "cannot go together"},
        {{"--log", ""}, "--log: missing FILE"},
        {{"--data-dir", "--headless"},
         "--data-dir: missing DIR (a value cannot start with --, got '--headless')"},
        {{"--data-dir=--x"}, "--data-dir: missing DIR (a value cannot start with --, got '--x')"},
        {{"--open", "Animals", "--headless"}, "--open: missing CATEGORY IMAGE"},
        {{"--script", "--log", "l"}, "--script: missing FILE"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"extra"}, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const auto p = ParseOptions(c.args);
        // Printing the first argument relies on each case having at least one.
        ASSERT_FALSE(p.ok()) << c.args[0];
        EXPECT_NE(p.error().find(c.expected), std::string::npos)
            << "error: '" << p.error() << "' expected: '" << c.expected << "'";
        // The message must fit on one line of output, so it may not contain a line break.
        EXPECT_EQ(p.error().find('\n'), std::string::npos) << p.error();
    }
}

}  // namespace
}  // namespace nb
