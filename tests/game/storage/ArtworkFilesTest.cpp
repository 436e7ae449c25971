// Artwork files: their names, the state a picture's files give it, the JPEG and marker
// contents, and clearing the folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "game/storage/ArtworkFiles.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

// Pins down how artwork files are named and how the files found in the folder decide a picture's
// state. Where contents do not matter, one-byte files planted in a TempDir set up a state
// directly. The writing test goes through ArtworkFiles instead: EnsureFolder has to come before
// the first successful write, and the results are read back through Load, ReadFile and State.
// Failed writes are checked by their return value and by counting lines in a MemoryLog, failed
// loads by the error's text and kind.
TEST(ArtworkFiles, NamesArePlainDecimalIdsUnderMyWork) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 12, "0_12"}, {0, 0, "0_0"}, {10, 3, "10_3"}, {123, 4567, "123_4567"}};
    for (const auto& [c, i, name] : cases) {
        EXPECT_EQ(ArtworkFiles::UnfinishedName(c, i), name);
        EXPECT_EQ(ArtworkFiles::FinishedName(c, i), std::string(name) + "_c");
    }
    const ArtworkFiles files("/data");
    EXPECT_EQ(files.Folder(), "/data/My Work");
    EXPECT_EQ(files.UnfinishedPath(0, 3), "/data/My Work/0_3");
    EXPECT_EQ(files.FinishedPath(0, 3), "/data/My Work/0_3_c");
}

TEST(ArtworkFiles, StateLooksAtTheUnfinishedFileFirst) {
    eng::testing::TempDir dir;
    const ArtworkFiles files(dir.Path().string());
    dir.Write("My Work/1_1", "x");
    dir.Write("My Work/2_2_c", "x");
    dir.Write("My Work/3_3", "x");
    dir.Write("My Work/3_3_c", "x");
    EXPECT_EQ(files.State(0, 0), ArtworkState::NotStarted);
    EXPECT_EQ(files.State(1, 1), ArtworkState::Unfinished);
    EXPECT_EQ(files.State(2, 2), ArtworkState::Finished);
    // Both 3_3 and 3_3_c exist here, and the unfinished one decides.
    EXPECT_EQ(files.State(3, 3), ArtworkState::Unfinished);
    EXPECT_EQ(files.State(1, 11), ArtworkState::NotStarted);  // no prefix matching
}

TEST(ArtworkFiles, WritesJpegArtworkAndTheCompleteMarker) {
    eng::testing::TempDir dir;
    const ArtworkFiles files(dir.Path().string());
    const eng::Image image(6, 4, {200, 40, 90, 255});

    {
        // The block ends this log's life before the second MemoryLog is made below, so each count
        // covers a single failed write.
        eng::MemoryLog log;
        EXPECT_FALSE(files.WriteUnfinished(0, 3, image));  // the folder is not there yet
        EXPECT_EQ(log.Count("error: artwork:"), 1);
    }
    ASSERT_TRUE(files.EnsureFolder());
    ASSERT_TRUE(files.WriteUnfinished(0, 3, image));
    ASSERT_TRUE(files.WriteFinished(0, 4, image));
    ASSERT_TRUE(files.WriteFinishedMarker(0, 5));

    const auto bytes = eng::ReadFile(files.UnfinishedPath(0, 3));
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(eng::LooksLikeJpeg(*bytes));
    // Each pair picks the file that was written above: 0_3 through the unfinished path, 0_4_c
    // through the finished one.
    for (const auto& [finished, id] : {std::pair{false, 3}, std::pair{true, 4}}) {
        const auto loaded = files.Load(0, id, finished);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->width, 6);
        EXPECT_EQ(loaded->height, 4);
        const eng::Color32 px = loaded->At(3, 2);
        // JPEG is lossy, so the colour may drift by 24 in total over the three channels: (205, 35,
        // 96) would be off by 5 + 5 + 6 = 16 and pass.
        EXPECT_LE(std::abs(px.r - 200) + std::abs(px.g - 40) + std::abs(px.b - 90), 24);
    }
    EXPECT_EQ(eng::ReadTextFile(files.FinishedPath(0, 5)).value_or(""), "Image Complete");
    // The marker holds text instead of pixels, yet its picture counts as finished.
    EXPECT_EQ(files.State(0, 5), ArtworkState::Finished);
    // The marker is no image, and a picture never saved has no file: both say why.
    const auto marker = files.Load(0, 5, true);
    EXPECT_EQ(marker.error(), "image decode: neither a PNG nor a JPEG file");
    EXPECT_EQ(marker.kind(), eng::ErrorKind::kDamaged);
    const auto missing = files.Load(0, 7, false);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find(files.UnfinishedPath(0, 7).string()), std::string::npos);
    EXPECT_EQ(missing.kind(), eng::ErrorKind::kNotFound);

    eng::MemoryLog log;
    // An image without pixels is refused and logged once, and no file stays behind that State
    // would take for unfinished artwork.
    EXPECT_FALSE(files.WriteUnfinished(0, 6, eng::Image{}));
    EXPECT_FALSE(eng::Exists(files.UnfinishedPath(0, 6)));
    EXPECT_EQ(log.Count("error: artwork:"), 1);
}

TEST(ArtworkFiles, RemovingAndClearing) {
    eng::testing::TempDir dir;
    const ArtworkFiles files(dir.Path().string());
    dir.Write("My Work/0_1", "x");
    dir.Write("My Work/0_1_c", "x");
    dir.Write("My Work/0_2_c", "x");
    dir.Write("My Work/sub/other", "x");

    EXPECT_TRUE(files.RemoveUnfinished(0, 1));
    EXPECT_TRUE(files.RemoveUnfinished(0, 1));  // already gone
    // With 0_1 gone, 0_1_c is what State finds.
    EXPECT_EQ(files.State(0, 1), ArtworkState::Finished);
    EXPECT_TRUE(files.Remove(0, 2, true));
    EXPECT_EQ(files.State(0, 2), ArtworkState::NotStarted);

    // The nested sub/other has to go too, while the folder itself stays.
    EXPECT_TRUE(files.ClearFolder());
    EXPECT_TRUE(eng::IsFolder(files.Folder()));
    EXPECT_TRUE(std::filesystem::is_empty(files.Folder()));
}

}  // namespace
}  // namespace nb
