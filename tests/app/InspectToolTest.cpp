// numbloom-picture inspect, run as content authors run it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/picture/PictureFixtures.h"

namespace {

namespace fs = std::filesystem;

// Result of one tool run; status stays -1 when the pipe could not be opened or the tool did not
// exit normally.
struct ToolRun {
    int status = -1;
    std::string out;
};

// Runs the tool with stderr folded into the output when `withStderr`.
ToolRun Tool(const std::string& args, bool withStderr) {
    // The command goes through a shell, which splits args at spaces, so a file path containing one
    // would arrive as two arguments.
    std::string cmd =
        std::string(NB_PICTURE_TOOL) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
    ToolRun r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    // pclose returns a wait status, not the exit code, so the code has to be extracted before
    // tests can compare it with 0, 1 or 2.
    int st = pclose(pipe);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The process id in the name keeps test processes running side by side apart. The caller removes
// the file.
fs::path WriteTemp(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::path p =
        fs::temp_directory_path() / ("nb_inspect_" + std::to_string(getpid()) + "_" + name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return p;
}

TEST(InspectTool, PrintsThePictureAsJson) {
    auto file = WriteTemp("ok.bytes", nb::testing::SmallPictureBytes());
    // Stderr is discarded here because the output is parsed as JSON, and a stray message would
    // break the parse.
    ToolRun r = Tool("inspect " + file.string(), false);
    fs::remove(file);
    ASSERT_EQ(r.status, 0) << r.out;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["imageWidth"], 64);
    EXPECT_EQ(j["imageHeight"], 48);
    ASSERT_EQ(j["colors"].size(), 2u);
    EXPECT_EQ(j["colors"][0][0], 1.0);
    // 128/255 has no exact binary form, so this channel is compared with a tolerance, while 1.0 is
    // exact.
    EXPECT_FLOAT_EQ(j["colors"][0][1].template get<float>(), 128.0f / 255.0f);
    EXPECT_EQ(j["colors"][0][3], 1.0);
    ASSERT_EQ(j["shapes"].size(), 3u);
    const auto& s = j["shapes"][1];
    EXPECT_EQ(s["id"], 1);
    EXPECT_EQ(s["colorIndex"], 1);
    EXPECT_EQ(s["bounds"],
              (nlohmann::json{{"minX", 10}, {"maxX", 29}, {"minY", 20}, {"maxY", 39}}));
    EXPECT_EQ(s["numberX"], 20);
    EXPECT_EQ(s["numberY"], 30);
    EXPECT_EQ(s["numberSize"], 12);
    EXPECT_EQ(s["vertexCount"], 4);
    EXPECT_EQ(s["indexCount"], 6);
    EXPECT_EQ(j["shapes"][2]["colorIndex"], -1);
}

TEST(InspectTool, BrokenOrMissingFilesFailWithTheReason) {
    auto bytes = nb::testing::SmallPictureBytes();
    // Cuts the last three bytes so that the reader runs out of data.
    bytes.resize(bytes.size() - 3);
    auto file = WriteTemp("cut.bytes", bytes);
    ToolRun cut = Tool("inspect " + file.string(), true);
    fs::remove(file);
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.out.find("Picture file ends early"), std::string::npos) << cut.out;

    ToolRun missing = Tool("inspect /nonexistent/picture.bytes", true);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("cannot open"), std::string::npos) << missing.out;

    // An unknown command exits with 2, distinct from the 1 of an unreadable file.
    EXPECT_EQ(Tool("frobnicate", true).status, 2);
}

}  // namespace
