// Reading source images (PNG, JPEG, SVG), refusing bad ones before their pixels are
// allocated, and writing outputs whole or not at all.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/OutputFile.h"
#include "content/Progress.h"
#include "content/SourceImage.h"
#include "engine/platform/ImageCodec.h"
#include "tests/content/ContentFixtures.h"

namespace {

namespace fs = std::filesystem;

// The characters are copied without a terminating null, so a file made from this text ends at its
// last visible character.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A PNG signature and an image header claiming w x h, followed by no image data.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t w, std::uint32_t h) {
    // The last eight bytes open the header chunk: its length, 13, then its type. The 13 counts
    // four bytes of width, four of height and the five single-byte fields added at the end.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores integers with the highest byte first, so 16385 (0x4001) goes out as 00 00 40 01.
    for (std::uint32_t v : {w, h}) {
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    }
    // The checksum is plain zeros, not computed from the chunk. The size messages expected from
    // these headers therefore rely on the dimensions being judged before the checksum.
    for (std::uint8_t v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(v);  // depth, type, ..., CRC
    return b;
}

TEST(SourceImage, DecodesPngsAndRendersSvgsAtTheirSize) {
    const eng::Image drawn = content::testing::RingWithHole();
    // PNG is lossless, so the whole pixel buffer can be compared exactly; the JPEG below gets a
    // size check and one sample with a tolerance.
    const auto png = content::DecodeSourceImage(*eng::EncodePng(drawn), "ring.png");
    ASSERT_TRUE(png) << png.error();
    EXPECT_EQ(png->rgba, drawn.rgba);
    const auto jpeg = content::DecodeSourceImage(*eng::EncodeJpeg(drawn, 95), "ring.jpg");
    ASSERT_TRUE(jpeg) << jpeg.error();
    EXPECT_EQ(jpeg->width, drawn.width);
    EXPECT_NEAR(jpeg->At(30, 15).b, 200, 8);  // the blue ring, give or take JPEG loss

    const auto svg = content::DecodeSourceImage(
        Bytes("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
              "<rect x='10' y='0' width='30' height='30' fill='#ff0000'/></svg>"),
        "a.svg");
    ASSERT_TRUE(svg) << svg.error();
    EXPECT_EQ(svg->width, 40);
    EXPECT_EQ(svg->height, 30);
    // The rectangle spans x 10 to 40, so this point lies well inside it and no smoothed edge can
    // alter the exact colour.
    EXPECT_EQ(svg->At(20, 15), (eng::Color32{255, 0, 0, 255}));
    EXPECT_EQ(svg->At(5, 15).a, 0);  // nothing drawn there: transparent

    // Without width and height attributes the size has to come from the last two viewBox numbers.
    const auto viewBoxOnly = content::DecodeSourceImage(
        Bytes("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 48'/>"), "b.svg");
    ASSERT_TRUE(viewBoxOnly) << viewBoxOnly.error();
    EXPECT_EQ(viewBoxOnly->width, 64);
    EXPECT_EQ(viewBoxOnly->height, 48);
}

TEST(SourceImage, DecodesToFitTheImportSize) {
    // A JPEG is decoded at a smaller scale and brought down the rest of the way; an SVG is
    // rendered at the fitted size; a source that already fits stays as it is.
    const eng::Image wide = content::testing::Draw(3000, 1000, [](double x, double) {
        return x < 1500 ? content::testing::kRed : content::testing::kBlue;
    });
    // The long side goes from 3000 to 2048, and the height follows as 1000 x 2048 / 3000 = 682.67,
    // rounded to 683.
    const auto jpeg = content::DecodeSourceImageToFit(*eng::EncodeJpeg(wide, 90), "wide.jpg", 2048);
    ASSERT_TRUE(jpeg) << jpeg.error();
    EXPECT_EQ(jpeg->width, 2048);
    EXPECT_EQ(jpeg->height, 683);
    // The colour border at 1500 lands on 1500 x 2048 / 3000 = 1024, so the samples at 500 and 1500
    // sit on either side, far from pixels blended by scaling.
    EXPECT_NEAR(jpeg->At(500, 300).r, 220, 8);
    EXPECT_NEAR(jpeg->At(1500, 300).b, 200, 8);

    // At its own size this drawing would have 200 million pixels, far more than the 6000 x 6000
    // image refused in the next test. It is accepted here because only the fitted size is
    // rendered. The rectangle's left edge moves from 10000 to 1024, which puts x = 1500 inside it.
    const auto svg = content::DecodeSourceImageToFit(
        Bytes("<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='10000'>"
              "<rect x='10000' y='0' width='10000' height='10000' fill='#ff0000'/></svg>"),
        "huge.svg", 2048);
    ASSERT_TRUE(svg) << svg.error();
    EXPECT_EQ(svg->width, 2048);
    EXPECT_EQ(svg->height, 1024);
    EXPECT_EQ(svg->At(1500, 500), (eng::Color32{255, 0, 0, 255}));

    const eng::Image small = content::testing::RingWithHole();
    const auto png = content::DecodeSourceImageToFit(*eng::EncodePng(small), "ring.png", 2048);
    ASSERT_TRUE(png) << png.error();
    EXPECT_EQ(png->rgba, small.rgba);
}

TEST(SourceImage, RefusesBadInputWithOneLineNamingTheFile) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // null: any reason
    };
    // Half of a valid file keeps the signature but loses the end of the data. Which step notices
    // is left open, hence the null reason in the table.
    std::vector<std::uint8_t> truncated = *eng::EncodePng(content::testing::RingWithHole());
    truncated.resize(truncated.size() / 2);
    // The size rows cover different limits: 16385 x 1 has very few pixels, so only its side can be
    // too long, while 6000 x 6000 has shorter sides but 36 million pixels. The 10 billion pixels
    // of 100000 x 100000 would also overflow a 32-bit count.
    const Case cases[] = {
        {"empty.png", {}, "the file is empty"},
        {"text.png", Bytes("just some text"), "not a PNG, JPEG or SVG image"},
        {"zero.png", PngHeaderOnly(0, 10), "the image is empty (0 x 10 pixels)"},
        {"huge.png", PngHeaderOnly(100000, 100000), "the image is too large (100000 x 100000"},
        {"wide.png", PngHeaderOnly(16385, 1), "too large"},
        {"many.png", PngHeaderOnly(6000, 6000), "too large"},
        {"truncated.png", truncated, nullptr},
        {"zero.svg", Bytes("<svg xmlns='http://www.w3.org/2000/svg' width='0' height='10'/>"),
         "the image is empty"},
        {"broken.svg", Bytes("<svg xmlns='http://www.w3.org/2000/svg' <<"), "SVG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = content::DecodeSourceImage(c.bytes, c.name);
        ASSERT_FALSE(image);
        const std::string& error = image.error();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind(std::string(c.name) + ": ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        if (c.reason) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
    EXPECT_EQ(content::LoadSourceImage("/nonexistent/picture.png").error(),
              "/nonexistent/picture.png: cannot open (No such file or directory)");
}

// The directory is named after the process, so test processes running side by side do not share
// it. Tests within one process reuse the name, which works because each removes the directory when
// it ends.
class OutputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("nb_output_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Counts every entry directly in the directory, so a temporary file left beside the target
    // shows up whatever its name.
    size_t FileCount() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

TEST_F(OutputFileTest, ReplacesTheTargetWholeAndLeavesNoTemporary) {
    const fs::path target = dir_ / "out.bytes";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // old file before it is replaced.
    std::ofstream(target) << "old";
    const eng::Status written = content::WriteFileAtomically(target.string(), Bytes("new content"));
    ASSERT_TRUE(written) << written.error();
    std::ifstream in(target);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "new content");
    EXPECT_EQ(FileCount(), 1u);
    // A temporary file created private to its owner would keep that mode after a rename, so the
    // read permission for others is checked on the final file.
    EXPECT_NE(fs::status(target).permissions() & fs::perms::others_read, fs::perms::none);
}

TEST_F(OutputFileTest, AFailedWriteLeavesNothingBehind) {
    // The parent folder is never created. The count of zero at the end also shows that the writer
    // did not create it.
    const fs::path target = dir_ / "missing" / "out.bytes";
    const eng::Status written = content::WriteFileAtomically(target.string(), Bytes("x"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().rfind(target.string() + ": cannot write", 0), 0u) << written.error();
    EXPECT_EQ(written.kind(), eng::ErrorKind::kNotFound);
    EXPECT_EQ(FileCount(), 0u);
}

TEST(TerminalProgress, WritesOneRewrittenLineAndErasesIt) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        // The object lives in its own block because the last erase sequence in the expected text
        // is written when it is destroyed, and that must happen before the file is read back.
        content::TerminalProgress progress("tool: in.svg", out, std::chrono::milliseconds(0),
                                           std::chrono::milliseconds(0));
        progress.Update("tracing", 0.4);
        progress.Update("building shapes", 1.0);
    }
    // Switching a stream from writing to reading requires repositioning it, and the text starts at
    // the beginning.
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    EXPECT_EQ(
        text,
        "\r\x1b[Ktool: in.svg: tracing 40%\r\x1b[Ktool: in.svg: building shapes 100%\r\x1b[K");
    EXPECT_EQ(text.find('\n'), std::string::npos);

    // Without a terminal nothing is written, and nothing fails.
    content::TerminalProgress silent("tool", nullptr);
    silent.Update("tracing", 0.5);
}

}  // namespace
