// The progress file: its exact JSON text, reading it back, refusing what is not a progress
// list, whole-file writes, keeping an unreadable file aside and removing a record.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "game/storage/ProgressFile.h"
#include "game/storage/ProgressJson.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

using Records = std::vector<ProgressRecord>;

// Two pictures saved one after the other: (0, 3) with regions 12, 7, 40, then (2, 0) with 5.
const Records kTwoPictures = {{0, 3, {12, 7, 40}}, {2, 0, {5}}};

// The text is compared byte for byte, so indent, member order and line ends are all part of the
// format. Regions stay in fill order: 12, 7, 40 is not sorted.
TEST(ProgressJson, WritesItemsPrettyPrintedWithMembersInRecordOrder) {
    EXPECT_EQ(ProgressJson::ToJson(kTwoPictures, true),
              "{\n"
              "    \"Items\": [\n"
              "        {\n"
              "            \"CategoryID\": 0,\n"
              "            \"ImageID\": 3,\n"
              "            \"ShapesID\": [\n"
              "                12,\n"
              "                7,\n"
              "                40\n"
              "            ]\n"
              "        },\n"
              "        {\n"
              "            \"CategoryID\": 2,\n"
              "            \"ImageID\": 0,\n"
              "            \"ShapesID\": [\n"
              "                5\n"
              "            ]\n"
              "        }\n"
              "    ]\n"
              "}");
    // An empty list still writes its Items member, because FromJson refuses a bare {}.
    EXPECT_EQ(ProgressJson::ToJson({}, true), "{\n    \"Items\": []\n}");
    EXPECT_EQ(ProgressJson::ToJson({{1, 2, {}}}, false),
              R"({"Items":[{"CategoryID":1,"ImageID":2,"ShapesID":[]}]})");
}

TEST(ProgressJson, ReadsBackWhatItWritesAndIgnoresWhitespaceAndUnknownMembers) {
    // The lowest 32-bit value is written as a subtraction because 2147483648 by itself does not
    // fit a 32-bit int. The -1 among the regions shows that the JSON layer keeps any id in range;
    // whether a picture has such a region is checked elsewhere, as CountProgress does.
    const Records extremes = {{2147483647, -2147483647 - 1, {0, -1, 2147483647}}, {5, 6, {}}};
    for (const Records& records : {kTwoPictures, extremes, Records{}}) {
        for (bool pretty : {true, false}) {
            const JsonRead read = ProgressJson::FromJson(ProgressJson::ToJson(records, pretty));
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(*read, records);
        }
    }
    // Members come in another order than the writer's, with unknown ones both beside Items and
    // inside a record.
    const JsonRead loose = ProgressJson::FromJson(
        " {\"Version\":1,\r\n\"Items\":[ {\"ShapesID\":[4,\t9],\"Extra\":\"x\",\"ImageID\":"
        "1,\"CategoryID\":7} ]}\n");
    ASSERT_TRUE(loose.ok()) << loose.error();
    EXPECT_EQ(*loose, (Records{{7, 1, {4, 9}}}));
}

// A region is filled once: an id repeated in memory or in a file written before is kept at its
// first place only, both when records are written and when they are read.
TEST(ProgressJson, ListsEachRegionOnceAtItsFirstPlace) {
    const Records repeated = {{5, 2, {3, 8, 3, 3, 1, 8}}, {0, 0, {4, 4}}};
    const Records once = {{5, 2, {3, 8, 1}}, {0, 0, {4}}};
    // Going through {3, 8, 3, 3, 1, 8}, the first 3, the first 8 and the 1 stay and the later
    // repeats drop out, which leaves {3, 8, 1}. Sorting to find the repeats would lose the fill
    // order and fail here.
    EXPECT_EQ(ProgressJson::ToJson(repeated, false), ProgressJson::ToJson(once, false));
    const JsonRead read =
        ProgressJson::FromJson(R"({"Items":[{"CategoryID":5,"ImageID":2,"ShapesID":[3,8,3,3,1,8]},)"
                               R"({"CategoryID":0,"ImageID":0,"ShapesID":[4,4]}]})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, once);
}

TEST(ProgressJson, RefusesTextThatHoldsNoProgressList) {
    // The cases go from text that is not JSON, through a wrong outer shape, to single faults
    // within a record: a member missing, of the wrong type or out of range. Member names are
    // case-sensitive, 1.5 is not cut to 1, and 2147483648 and -2147483649 lie one step outside the
    // 32-bit range. An empty ShapesID is accepted elsewhere in these tests, but a missing one is
    // not.
    const char* const refused[] = {
        "",
        "not json",
        R"({"Items": [)",
        "[]",
        "{}",
        R"({"items": []})",
        R"({"Items": 3})",
        R"({"Items": [1]})",
        R"({"Items": [{"ImageID": 0, "ShapesID": []}]})",
        R"({"Items": [{"CategoryID": 0, "ShapesID": []}]})",
        R"({"Items": [{"CategoryID": 0, "ImageID": 0}]})",
        R"({"Items": [{"CategoryID": "0", "ImageID": 0, "ShapesID": []}]})",
        R"({"Items": [{"CategoryID": 0, "ImageID": 1.5, "ShapesID": []}]})",
        R"({"Items": [{"CategoryID": 2147483648, "ImageID": 0, "ShapesID": []}]})",
        R"({"Items": [{"CategoryID": 0, "ImageID": 0, "ShapesID": 4}]})",
        R"({"Items": [{"CategoryID": 0, "ImageID": 0, "ShapesID": [1, "2"]}]})",
        R"({"Items": [{"CategoryID": 0, "ImageID": 0, "ShapesID": [1, -2147483649]}]})",
    };
    for (const char* text : refused) {
        const JsonRead read = ProgressJson::FromJson(text);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_FALSE(read.error().empty()) << text;
    }
}

TEST(ProgressFile, ReadTellsMissingReadAndUnreadableApart) {
    eng::testing::TempDir dir;
    const auto path = ProgressFile::PathIn(dir.Path().string());
    EXPECT_EQ(path, dir / "Data.sav");

    // A file that does not exist has its own status, so a caller can tell a player without saved
    // progress from one whose file is damaged.
    EXPECT_EQ(ProgressFile::Read(path).status, ProgressRead::Status::Missing);

    ASSERT_TRUE(ProgressFile::Write(path, kTwoPictures));
    const ProgressRead read = ProgressFile::Read(path);
    EXPECT_EQ(read.status, ProgressRead::Status::Read);
    EXPECT_EQ(read.records, kTwoPictures);
    // The file holds the pretty-printed form and nothing around it.
    EXPECT_EQ(eng::ReadTextFile(path).value_or(""), ProgressJson::ToJson(kTwoPictures, true));

    // This is valid JSON, but without an Items list it is as unreadable as broken text, and the
    // error has to name the member.
    dir.Write("Data.sav", R"({"Other": []})");
    const ProgressRead bad = ProgressFile::Read(path);
    EXPECT_EQ(bad.status, ProgressRead::Status::Unreadable);
    EXPECT_NE(bad.error.find("Items"), std::string::npos) << bad.error;
}

TEST(ProgressFile, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    eng::testing::TempDir dir;
    const auto path = dir / "Data.sav";
    dir.Write("Data.sav", std::string(4096, 'x'));  // longer than what replaces it
    ASSERT_TRUE(ProgressFile::Write(path, {{1, 1, {3}}}));
    EXPECT_EQ(eng::ReadTextFile(path).value_or(""), ProgressJson::ToJson({{1, 1, {3}}}, true));
    // The listing must hold the target alone, so a temporary file left beside it would fail the
    // comparison.
    EXPECT_EQ(eng::ListFiles(dir.Path(), ""), std::vector<std::filesystem::path>{path});

    // A target that cannot be replaced fails whole: nothing else appears in the folder.
    const auto blocked = dir / "Blocked.sav";
    // A folder stands where the file should go, which a file cannot replace on POSIX; the system's
    // text for that error ends the message below. The folder inside shows whether the failed write
    // disturbed what was there.
    ASSERT_TRUE(eng::CreateFolder(blocked / "inside"));
    const eng::Status written = ProgressFile::Write(blocked, kTwoPictures);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "cannot write " + blocked.string() + ": Is a directory");
    EXPECT_TRUE(eng::IsFolder(blocked / "inside"));
    // Blocked.sav is a folder and so does not appear in this list of files.
    EXPECT_EQ(eng::ListFiles(dir.Path(), ""), std::vector<std::filesystem::path>{path});
}

TEST(ProgressFile, SetAsideKeepsEveryUnreadableFileUnderAFreeName) {
    eng::testing::TempDir dir;
    const auto path = dir / "Data.sav";
    dir.Write("Data.sav", "first");
    EXPECT_EQ(ProgressFile::SetAside(path), dir / "Data.sav.unreadable");
    dir.Write("Data.sav", "second");
    // The plain name is taken by the first file, so numbering goes on at 2 and the earlier copy is
    // not overwritten.
    EXPECT_EQ(ProgressFile::SetAside(path), dir / "Data.sav.unreadable-2");

    EXPECT_FALSE(eng::Exists(path));
    EXPECT_EQ(eng::ReadTextFile(dir / "Data.sav.unreadable").value_or(""), "first");
    EXPECT_EQ(eng::ReadTextFile(dir / "Data.sav.unreadable-2").value_or(""), "second");
    EXPECT_EQ(ProgressFile::SetAside(path), std::nullopt);  // nothing there to move
}

// A picture's record is the first whose category and image both match: a record of the
// same category or of the same image id of another picture is never found or removed.
TEST(ProgressFile, FindAndRemoveRecordMatchBothIdsOfThePicture) {
    // The ids 2 and 5 appear in all four combinations, and (2, 2) twice. Looking up (2, 2) by
    // category alone would stop at index 0 and by image alone at index 1, while the right answer
    // is 2.
    const Records records = {{2, 5, {1}}, {5, 2, {2}}, {2, 2, {3}}, {5, 5, {4}}, {2, 2, {5}}};
    struct Case {
        const char* what;
        std::int32_t category, image;
        int found;  // index in records, -1 for none
    };
    const Case cases[] = {
        {"same category, other image", 2, 9, -1},
        {"same image, other category", 9, 2, -1},
        {"the picture (the first of two records)", 2, 2, 2},
        {"the picture, whose ids another has swapped", 5, 2, 1},
        {"no record of either id", 7, 8, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = ProgressFile::FindRecord(records, c.category, c.image);
        EXPECT_EQ(at == records.end() ? -1 : static_cast<int>(at - records.begin()), c.found);

        // Each case removes from its own copy, so the indices in the table stay valid for the next
        // one.
        Records kept = records;
        const std::optional<ProgressRecord> removed =
            ProgressFile::RemoveRecord(kept, c.category, c.image);
        Records expected = records;
        if (c.found >= 0) {
            ASSERT_TRUE(removed);
            // The removed record is handed back whole. For (2, 2) its region 3 tells it from the
            // later record with region 5, which must stay.
            EXPECT_EQ(*removed, records[static_cast<std::size_t>(c.found)]);
            expected.erase(expected.begin() + c.found);
        } else {
            EXPECT_FALSE(removed);
        }
        // The remaining records keep their order, and a search without a match changes nothing.
        EXPECT_EQ(kept, expected);
    }
}

TEST(ProgressFile, RemoveRecordWritesTheRestBack) {
    eng::testing::TempDir dir;
    const auto path = dir / "Data.sav";

    ASSERT_TRUE(ProgressFile::RemoveRecord(path, 0, 0));  // no file: an empty list is written
    EXPECT_EQ(eng::ReadTextFile(path).value_or(""), "{\n    \"Items\": []\n}");

    ASSERT_TRUE(ProgressFile::Write(path, {{0, 0, {1}}, {1, 2, {2}}, {3, 1, {3}}, {1, 2, {4}}}));
    // The overload that takes a path reads the file, removes one record and writes the rest, then
    // returns the list it wrote. The second (1, 2) record, with region 4, survives.
    const auto kept = ProgressFile::RemoveRecord(path, 1, 2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (Records{{0, 0, {1}}, {3, 1, {3}}, {1, 2, {4}}}));
    EXPECT_EQ(ProgressFile::Read(path).records, *kept);
    ASSERT_TRUE(ProgressFile::RemoveRecord(path, 9, 9));  // no match: written back unchanged
    EXPECT_EQ(ProgressFile::Read(path).records.size(), 3u);

    dir.Write("Data.sav", "garbage");
    // Unlike a missing file, an unreadable one is an error here. Treating it as empty would write
    // an empty list over data that might still be salvaged, so its bytes must stay as they were.
    const auto refused = ProgressFile::RemoveRecord(path, 0, 0);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("cannot be read"), std::string::npos);
    EXPECT_EQ(eng::ReadTextFile(path).value_or(""), "garbage");
}

}  // namespace
}  // namespace nb
