// numbloom-picture compile and check, run as content authors and scripts run them.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/ImageCodec.h"
#include "picture/PictureFile.h"
#include "tests/content/ContentFixtures.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 unless the command ended normally, so it cannot be mistaken for an exit
// code.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test works in a directory named after the process and the test. Inputs and outputs have
// separate folders, and the captured streams lie outside both, so counting the output folder
// counts only what the tool wrote there.
class ToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("nb_tool_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "in");
        fs::create_directories(dir_ / "out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A file that cannot be opened reads as an empty string, with no error raised here.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The stream is closed before the path is returned, so the tool sees the complete file. An
    // existing file of the same name is overwritten.
    fs::path Input(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const fs::path p = dir_ / "in" / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    fs::path Out(const std::string& name) const { return dir_ / "out" / name; }
    size_t OutputCount() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()));
    }
    // stdout and stderr go to files, so stderr is not a terminal (no progress line).
    ToolRun Tool(const std::string& args) const {
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        // The shell splits this line into words and nothing is quoted, so arguments and paths must
        // not contain spaces or shell characters. Input comes from /dev/null, so a read ends at
        // once instead of waiting for a terminal.
        const std::string cmd = std::string(NB_PICTURE_TOOL) + " " + args + " >" + out.string() +
                                " 2>" + err.string() + " </dev/null";
        const int st = std::system(cmd.c_str());
        // The call above waits for the command to end, so both capture files are complete when
        // they are read. Its result is a wait status, not an exit code, and has to be unpacked
        // first.
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, Read(out), Read(err)};
    }
    fs::path dir_;
};

TEST_F(ToolTest, CompilesAnImageIntoAPictureThatPassesCheck) {
    const eng::Image source = content::testing::RingWithHole();
    const fs::path in = Input("ring.png", *eng::EncodePng(source));
    const ToolRun r = Tool("compile " + in.string() + " -o " + Out("ring.bytes").string() +
                           " --colors 8 --min-region 20 --outline 2 --painted " +
                           Out("ring-painted.png").string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Up to 8 colours are allowed, yet the drawing yields 2: the option does not force that many.
    EXPECT_NE(r.out.find("2 colours, 3 regions"), std::string::npos) << r.out;
    EXPECT_EQ(OutputCount(), 2u);

    const ToolRun check = Tool("check " + Out("ring.bytes").string());
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_EQ(check.out, "");

    const std::string painted = Read(Out("ring-painted.png"));
    // The span only views the bytes held by the named string, which must stay alive while the
    // image is decoded.
    const auto image = eng::DecodeImage(
        std::span(reinterpret_cast<const std::uint8_t*>(painted.data()), painted.size()));
    ASSERT_TRUE(image);
    // Exact equality means that compiling lost nothing: every pixel of the painted picture has its
    // source colour.
    EXPECT_EQ(image->rgba, source.rgba);
}

TEST_F(ToolTest, BadInputIsOneErrorLineAndNoOutputFile) {
    // Bytes 16 to 19 hold the width, 0, and bytes 20 to 23 the height, 9, so one zero side is
    // enough to call the image empty. The data stops before the checksum.
    std::vector<std::uint8_t> zero = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,
                                      0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 0,
                                      0,    0,   0,   9,   8,    6,    0,    0,    0};
    std::vector<std::uint8_t> huge = zero;
    // Highest byte first, 0x000186A0 is 1 x 65536 + 134 x 256 + 160.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;  // 100000
    huge[20] = 0x00, huge[21] = 0x01, huge[22] = 0x86, huge[23] = 0xA0;
    struct Case {
        const char* what;
        std::string input;
        const char* reason;
    };
    // Building the table also writes the input files; only the first row names a path that is left
    // without one.
    const Case cases[] = {
        {"missing file", (dir_ / "in" / "missing.png").string(), "cannot open"},
        {"unreadable image", Input("notes.png", {'h', 'e', 'l', 'l', 'o'}).string(),
         "not a PNG, JPEG or SVG image"},
        {"zero-sized image", Input("zero.png", zero).string(), "the image is empty"},
        {"absurdly large image", Input("huge.png", huge).string(), "the image is too large"},
        {"fully transparent image",
         Input("clear.png", *eng::EncodePng(eng::Image(8, 8, content::testing::kClear))).string(),
         "nothing to colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun r = Tool("compile " + c.input + " -o " + Out("pic.bytes").string() +
                               " --painted " + Out("pic.png").string());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind("numbloom-picture: " + c.input + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // The first newline must be the last character, which means exactly one line. Empty output
        // would pass this comparison too, since both sides wrap to the same value, but the prefix
        // check above rejects it.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "not one line: " << r.err;
        // All cases share the same two output names, and a file left by one case would make the
        // later ones fail as well.
        EXPECT_EQ(OutputCount(), 0u);
    }
}

TEST_F(ToolTest, FitBringsTheImageDownBeforeCompiling) {
    const fs::path in =
        Input("ring.png", *eng::EncodePng(content::testing::Draw(256, 128, [](double x, double y) {
                  return std::hypot(x - 128, y - 64) < 40 ? content::testing::kRed
                                                          : content::testing::kWhite;
              })));
    const ToolRun fitted = Tool("compile " + in.string() + " -o " + Out("a.bytes").string() +
                                " --fit 128 --threads 2");
    ASSERT_EQ(fitted.status, 0) << fitted.err;
    // The long side is halved from 256 to 128 and the height follows. Blended pixels along the
    // disc's edge must not become a third colour.
    EXPECT_NE(fitted.out.find(": 128 x 64, 2 colours"), std::string::npos) << fitted.out;
    const ToolRun whole = Tool("compile " + in.string() + " -o " + Out("b.bytes").string());
    EXPECT_NE(whole.out.find(": 256 x 128, 2 colours"), std::string::npos) << whole.out;
}

TEST_F(ToolTest, AnOutputThatCannotBeWrittenLeavesNoPartialFile) {
    const fs::path in = Input("ring.png", *eng::EncodePng(content::testing::RingWithHole()));
    // The picture itself could be written, but the folder for the painted image does not exist. A
    // failure of one output must leave neither behind.
    const ToolRun r = Tool("compile " + in.string() + " -o " + Out("ring.bytes").string() +
                           " --painted " + (dir_ / "no-such-folder" / "p.png").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    EXPECT_EQ(OutputCount(), 0u);
}

TEST_F(ToolTest, CheckPrintsEachBreachOfABrokenPicture) {
    nb::ShapesData p;
    p.imageWidth = 10;
    p.imageHeight = 10;
    p.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    nb::Shape s;
    s.colorIndex = 1;  // before colour 0, which never appears
    s.bounds = nb::Shape::ShapeBounds(0, 0, 9, 9);
    s.vertices = {{0, 0}, {10, 0}, {0, 10}};
    s.triangles = {0, 1, 2};
    // The triangle's long edge is x + y = 10, and 9 + 9 = 18 lies beyond it, although the point is
    // within the bounds.
    s.numberX = 9;  // outside the triangle
    s.numberY = 9;
    p.shapes = {s};
    const fs::path file = Input("broken.bytes", nb::WritePictureFile(p));
    const ToolRun r = Tool("check " + file.string());
    EXPECT_EQ(r.status, 1);
    // The output is compared whole, so the order of the breaches matters and an additional one
    // would fail the test.
    EXPECT_EQ(r.out, file.string() + ": shape 0: colour 1 appears before colour 0\n" +
                         file.string() +
                         ": shape 0: label point (9, 9) is not inside the region\n" +
                         file.string() + ": palette colour 0 is used by no shape\n");

    // Breaches the game refuses a picture for are listed too, each one, not only the first.
    p.shapes[0].triangles = {0, 1, 3};
    // The copy is made after the bad index was set, so both shapes carry it; the second then gets
    // its own id and a colour beyond the palette.
    p.shapes.push_back(p.shapes[0]);
    p.shapes[1].id = 1;
    p.shapes[1].colorIndex = 7;
    const fs::path hostile = Input("hostile.bytes", nb::WritePictureFile(p));
    const ToolRun h = Tool("check " + hostile.string());
    EXPECT_EQ(h.status, 1);
    // In this message 2 is the position in the triangle list and 3 the value found there. Three
    // vertices allow values 0 to 2. These checks search for single lines because other breaches
    // are reported alongside.
    EXPECT_NE(h.out.find(": shape 0: index 2 is 3, not below the vertex count 3\n"),
              std::string::npos)
        << h.out;
    EXPECT_NE(h.out.find(": shape 1: colour index 7 is not below the palette size 2\n"),
              std::string::npos)
        << h.out;
    EXPECT_NE(h.out.find(": shape 0: colour 1 appears before colour 0\n"), std::string::npos)
        << h.out;

    // --legibility adds the rules that make a picture pleasant to colour.
    p.shapes.pop_back();
    // From here each breach is undone: the colour order starts at 0, the indices are valid, the
    // label at (1, 1) is inside, and the unused palette entry goes.
    p.shapes[0].colorIndex = 0;
    p.shapes[0].triangles = {0, 1, 2};
    p.shapes[0].numberX = 1;
    p.shapes[0].numberY = 1;
    p.colors.pop_back();
    p.imageWidth = 600;  // one canvas unit per pixel: the label is 10 pixels high
    p.imageHeight = 800;
    const fs::path small = Input("small.bytes", nb::WritePictureFile(p));
    // The plain check has to pass first; only then can the failure below be put down to the
    // legibility rules.
    EXPECT_EQ(Tool("check " + small.string()).status, 0);
    const ToolRun legibility = Tool("check --legibility " + small.string());
    EXPECT_EQ(legibility.status, 1);
    EXPECT_NE(legibility.out.find(": shape 0: its label ("), std::string::npos) << legibility.out;

    // An unreadable file exits with 1 just as a breach does. The stream tells them apart: breaches
    // go to stdout, this error to stderr.
    const ToolRun unreadable = Tool("check " + Input("short.bytes", {1, 2, 3}).string());
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_NE(unreadable.err.find("numbloom-picture: "), std::string::npos);
}

TEST_F(ToolTest, StatsPrintsTheFiguresOfAPictureAndItsSource) {
    const fs::path in = Input("ring.png", *eng::EncodePng(content::testing::RingWithHole()));
    ASSERT_EQ(Tool("compile " + in.string() + " -o " + Out("ring.bytes").string()).status, 0);
    const ToolRun plain = Tool("stats " + Out("ring.bytes").string() + " --width 300");
    EXPECT_EQ(plain.status, 0) << plain.err;
    // Only the opening lines are fixed, so figures printed after them may change without breaking
    // this test.
    EXPECT_EQ(
        plain.out.rfind("render: 300 x 300 px\nregions: 3\nvisible cells without a number: 0\n", 0),
        0u)
        << plain.out;
    EXPECT_EQ(plain.out.find("colour error"), std::string::npos);
    const ToolRun withSource =
        Tool("stats " + Out("ring.bytes").string() + " --source " + in.string());
    EXPECT_EQ(withSource.status, 0) << withSource.err;
    EXPECT_NE(withSource.out.find("mean colour error (CIE76): 0.0\n"), std::string::npos)
        << withSource.out;
    // The picture is readable here, but a source that was asked for and cannot be loaded still
    // fails the command.
    EXPECT_EQ(Tool("stats " + Out("ring.bytes").string() + " --source " + Out("none.png").string())
                  .status,
              1);
}

TEST_F(ToolTest, AWrongCommandLineShowsTheUsage) {
    // Every entry is wrong in its form, such as a missing argument, an unknown word or one
    // argument too many, and gives status 2. Well-formed options with unusable values, tested
    // below, give 1.
    for (const char* args : {"", "compile", "compile a.png", "compile a.png -o", "frobnicate x",
                             "compile a.png -o b --bogus", "stats", "stats a b"}) {
        SCOPED_TRACE(args);
        const ToolRun r = Tool(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: numbloom-picture"), std::string::npos);
    }
    for (const char* option : {"--colors lots", "--fit 0", "--threads -1"}) {
        SCOPED_TRACE(option);
        const ToolRun badValue = Tool(std::string("compile a.png -o b ") + option);
        EXPECT_EQ(badValue.status, 1);
        // The first five characters, such as "--col" or "--fit", are enough to identify the
        // option. No a.png is created, and a missing input would also exit with 1, so this text
        // shows that the value was refused first.
        EXPECT_NE(badValue.err.find(std::string(option).substr(0, 5)), std::string::npos)
            << badValue.err;
    }
}

}  // namespace
