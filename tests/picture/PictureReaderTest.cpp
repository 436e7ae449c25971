// The picture file reader: the layout, the values as stored, and hostile or broken files.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/JobPool.h"
#include "picture/LoadWorker.h"
#include "picture/PictureAsStored.h"
#include "tests/picture/PictureFixtures.h"

namespace nb {
namespace {

// The picture, or null with error set to the reader's text.
std::shared_ptr<ShapesData> Read(std::vector<std::uint8_t> bytes, std::string& error) {
    auto read = ReadPicture(std::move(bytes));
    error = read ? std::string() : read.error();
    return read.value_or(nullptr);
}

// The model as stored, before the validation a whole read ends with.
std::shared_ptr<ShapesData> ParseOnly(std::vector<std::uint8_t> bytes, std::string& error) {
    auto read = ReadPictureAsStored(std::move(bytes));
    if (read) return *read;
    error = read.error();
    return nullptr;
}

std::vector<std::uint8_t> Ints(std::initializer_list<std::int32_t> values) {
    std::vector<std::uint8_t> out;
    for (auto v : values) AppendInt(out, v);
    return out;
}

TEST(PictureReader, EmptyPictureOfSixteenBytes) {
    std::string error;
    auto p = Read(Ints({320, 200, 0, 0}), error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->imageWidth, 320);
    EXPECT_EQ(p->imageHeight, 200);
    EXPECT_TRUE(p->colors.empty());
    EXPECT_TRUE(p->shapes.empty());
}

TEST(PictureReader, ReadsEveryFieldAsWritten) {
    const ShapesData want = testing::SmallPicture();
    std::string error;
    auto got = Read(WritePictureFile(want), error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->imageWidth, 64);
    EXPECT_EQ(got->imageHeight, 48);
    ASSERT_EQ(got->colors.size(), 2u);
    // (255, 128, 0) reads as (1, 128/255, 0, 1), the division done in float.
    EXPECT_EQ(got->colors[0], (eng::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    ASSERT_EQ(got->shapes.size(), want.shapes.size());
    for (size_t i = 0; i < want.shapes.size(); ++i) {
        SCOPED_TRACE("shape " + std::to_string(i));
        const Shape& g = got->shapes[i];
        EXPECT_EQ(g.id, static_cast<int>(i));  // ids are the shapes' places in the file
        testing::ExpectSameShape(g, want.shapes[i]);
        EXPECT_FALSE(g.Colored);
    }
    // A 1 x 1 region at (5, 7): both bounds inclusive.
    EXPECT_EQ(got->shapes[0].bounds, (Shape::ShapeBounds(5, 7, 5, 7)));
}

TEST(PictureReader, ValuesAreTakenAsStored) {
    // One shape: index 65537 keeps its low 16 bits; palette values outside 0..255 are not
    // clamped; trailing bytes are ignored.
    // Eleven indices, so that both the blockwise and the element-wise narrowing are used.
    const std::int32_t stored[] = {65537,      0, 65535,  -1, 70000, 32768,
                                   2147483647, 5, -65536, 3,  65538};
    auto bytes = Ints({8, 8, 1, 510, -255, 0, 1, /*colorIndex*/ 7, 0, 0, 2, 2, 1, 1, 4, 1});
    AppendFloat(bytes, 0.5f);
    AppendFloat(bytes, 1.5f);
    AppendInt(bytes, 11);
    for (auto v : stored) AppendInt(bytes, v);
    for (auto v : {99, 98}) AppendInt(bytes, v);
    std::string error;
    auto p = ParseOnly(bytes, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->colors[0], (eng::Color{2.0f, -1.0f, 0.0f, 1.0f}));
    ASSERT_EQ(p->shapes.size(), 1u);
    EXPECT_EQ(p->shapes[0].colorIndex, 7);
    EXPECT_EQ(p->shapes[0].vertices, (std::vector<eng::Vec2>{{0.5f, 1.5f}}));
    EXPECT_EQ(p->shapes[0].triangles,
              (std::vector<std::uint16_t>{1, 0, 65535, 65535, 4464, 32768, 65535, 5, 0, 3, 2}));
}

TEST(PictureReader, NegativeShapeVertexAndIndexCountsReadAsZeroElements) {
    auto bytes = Ints({4, 4, 0, 1, -1, 0, 0, 1, 1, 0, 0, 1, -5, -9});
    std::string error;
    auto p = Read(bytes, error);
    ASSERT_TRUE(p) << error;
    ASSERT_EQ(p->shapes.size(), 1u);
    EXPECT_TRUE(p->shapes[0].vertices.empty());
    EXPECT_TRUE(p->shapes[0].triangles.empty());

    p = Read(Ints({4, 4, 0, -3}), error);
    ASSERT_TRUE(p) << error;
    EXPECT_TRUE(p->shapes.empty());
}

TEST(PictureReader, EveryTruncationFailsWithoutAPicture) {
    const auto full = testing::SmallPictureBytes();
    for (size_t cut = 0; cut < full.size(); ++cut) {
        std::string error;
        auto p = Read(std::vector<std::uint8_t>(full.begin(), full.begin() + long(cut)), error);
        EXPECT_FALSE(p) << "cut at " << cut;
        EXPECT_FALSE(error.empty()) << "cut at " << cut;
    }
}

TEST(PictureReader, HostileCountsFailAtOnce) {
    // Each count is far larger than the bytes that remain; none may be reserved (a reserve
    // of that size would abort under the sanitizers or exhaust memory).
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* expect;
    };
    const Case cases[] = {
        {"palette", Ints({1, 1, 2000000000, 0, 0}), "palette"},
        {"shapes", Ints({1, 1, 0, 2000000000, 0}), "shape records"},
        {"vertices", Ints({1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 2000000000, 0}), "vertices"},
        {"indices", Ints({1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 2000000000}), "triangle"},
        {"negative palette", Ints({1, 1, -1, 0}), "negative palette size -1"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto p = Read(c.bytes, error);
        EXPECT_FALSE(p) << c.name;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
    }
}

TEST(PictureReader, StopRequestedBeforeTheReadKeepsOnlyTheSize) {
    auto reader = std::make_shared<LoadWorker>(testing::SmallPictureBytes());
    reader->Stop();
    reader->Begin();
    reader->DoWork();
    ASSERT_TRUE(reader->data);
    EXPECT_EQ(reader->data->imageWidth, 64);
    EXPECT_EQ(reader->data->imageHeight, 48);
    EXPECT_TRUE(reader->data->colors.empty());
    EXPECT_TRUE(reader->data->shapes.empty());

    // Run never calls DoWork once a stop is pending: nothing is produced at all.
    auto stopped = std::make_shared<LoadWorker>(testing::SmallPictureBytes());
    stopped->Stop();
    stopped->Run();
    EXPECT_TRUE(stopped->Stopped());
    EXPECT_FALSE(stopped->data);
    EXPECT_TRUE(stopped->error.empty());
}

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

TEST(PictureReaderThread, ReadsOnAPoolThreadAndReportsStopped) {
    eng::JobPool jobs(1);
    auto reader = std::make_shared<LoadWorker>(testing::SmallPictureBytes());
    reader->StartWorker(jobs);
    ASSERT_TRUE(WaitFor([&] { return reader->Stopped(); }));
    EXPECT_TRUE(reader->error.empty());
    ASSERT_TRUE(reader->data);
    EXPECT_EQ(reader->data->shapes.size(), 3u);
}

TEST(PictureReaderThread, FailureBecomesTheErrorText) {
    eng::JobPool jobs(1);
    auto reader = std::make_shared<LoadWorker>(std::vector<std::uint8_t>{1, 2, 3});
    reader->StartWorker(jobs);
    ASSERT_TRUE(WaitFor([&] { return reader->Stopped(); }));
    EXPECT_NE(reader->error.find("Picture file ends early"), std::string::npos);
    EXPECT_EQ(reader->error.back(), '\n');  // message, line break, (empty) trace
}

TEST(PictureReaderThread, ADroppedWorkerLivesUntilItsRunEnds) {
    eng::JobPool jobs(1);
    std::weak_ptr<LoadWorker> watch;
    {
        auto reader = std::make_shared<LoadWorker>(testing::SmallPictureBytes());
        watch = reader;
        reader->StartWorker(jobs);
        reader->Stop();
    }  // the owner is gone; the pool's task still holds the worker
    EXPECT_TRUE(WaitFor([&] { return watch.expired(); }));
}

}  // namespace
}  // namespace nb

namespace nb {
namespace {

// The fuzzer's seed files, replayed on every run: each reads or fails cleanly.
TEST(PictureReader, SeedCorpusReadsOrFailsCleanly) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(NB_SOURCE_DIR) / "tests/fuzz/corpus/picture")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto p = ReadPicture(bytes);
        EXPECT_TRUE(p ? *p != nullptr : !p.error().empty()) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace nb
