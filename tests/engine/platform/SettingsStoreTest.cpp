/*
 * Checks a store of int and string settings kept in one JSON file. Persistence is tested by
 * opening a second SettingsStore on the same path while or after the first one lives, which works
 * because each change is written at once. Files that cannot be used are moved aside under a new
 * name, leaving the path free for a fresh store. A store made without a path works in memory only.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(SettingsStore, ValuesSurviveAReopenThroughTheFile) {
    TempDir dir;
    const fs::path file = dir / "Settings.json";
    {
        SettingsStore store(file);
        EXPECT_FALSE(Exists(file)) << "a missing file is an empty store, not created early";
        EXPECT_FALSE(store.HasKey("Sound"));
        store.SetInt("Sound", 1);
        store.SetInt("HightLight", -7);
        store.SetString("Name", "Ann \"A\" ä");
        store.SetString("Changes", "was a string");
        store.SetInt("Changes", 3);  // a key holds one type at a time
        store.SetInt("Gone", 5);
        store.DeleteKey("Gone");
    }  // every change was written as it happened; nothing is flushed here

    // Both sides are parsed before comparing, so spacing and key order in the file do not matter,
    // while the difference between a number and a string does.
    EXPECT_EQ(
        nlohmann::json::parse(*ReadTextFile(file)),
        nlohmann::json::parse(R"({"Sound":1,"HightLight":-7,"Name":"Ann \"A\" ä","Changes":3})"));

    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Sound", 0), 1);
    EXPECT_EQ(reopened.GetInt("HightLight", 0), -7);
    EXPECT_EQ(reopened.GetString("Name"), "Ann \"A\" ä");
    EXPECT_EQ(reopened.GetInt("Changes", 0), 3);
    EXPECT_FALSE(reopened.HasKey("Gone"));

    reopened.DeleteAll();
    // A new store is opened to show that DeleteAll reached the file and not just the values in
    // memory.
    EXPECT_FALSE(SettingsStore(file).HasKey("Sound"));
}

TEST(SettingsStore, ReadingAKeyAsTheOtherTypeGivesTheDefault) {
    SettingsStore store;  // in memory
    store.SetInt("Vibration", 1);
    store.SetString("Title", "12");

    EXPECT_EQ(store.GetString("Vibration", "dflt"), "dflt");
    // No conversion is tried: the string "12" is not read as the number 12, and the caller's
    // default comes back.
    EXPECT_EQ(store.GetInt("Title", -1), -1);
    EXPECT_EQ(store.GetInt("Absent", 9), 9);
    EXPECT_EQ(store.GetString("Absent", "x"), "x");
    EXPECT_TRUE(store.HasKey("Vibration"));
    EXPECT_TRUE(store.HasKey("Title"));
    // With no file behind the store, Save has nothing to write and reports success.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.File().empty());
}

TEST(SettingsStore, CorruptFileIsLoggedOnceAndKeptAside) {
    TempDir dir;
    const fs::path file = dir / "Settings.json";
    // Each is kept under the next free name: .corrupt, .corrupt-2, ...
    const char* contents[] = {
        "{\"Sound\": 1",            // cut short
        "[1, 2]",                   // not an object
        "{\"Sound\": 1.5}",         // not an int
        "{\"Sound\": 3000000000}",  // out of int range
        "{\"Sound\": [0]}",         // neither int nor string
        "",                         // empty file
    };
    // Counts from 1 and serves twice: as the number in the expected name and as the value saved
    // afterwards. Earlier copies stay in the folder, so the third content must land in
    // ".corrupt-3".
    int n = 0;
    for (const char* content : contents) {
        ++n;
        dir.Write("Settings.json", content);
        MemoryLog log;
        SettingsStore store(file);
        const std::string aside =
            file.string() + (n == 1 ? ".corrupt" : ".corrupt-" + std::to_string(n));
        EXPECT_EQ(log.Count("[SettingsStore]"), 1) << content;
        EXPECT_TRUE(log.Contains(aside)) << content;
        EXPECT_EQ(ReadTextFile(aside).value_or(""), content);
        // Nothing is salvaged from a bad file, not even a key whose name could be read.
        EXPECT_FALSE(store.HasKey("Sound")) << content;

        store.SetInt("Sound", n);  // the store starts afresh in the same file
        // This also leaves a valid file behind, which the next round overwrites with its own bad
        // content.
        EXPECT_EQ(SettingsStore(file).GetInt("Sound", 0), n);
    }
}

TEST(SettingsStore, UnreadableFileIsKeptAsideToo) {
    TempDir dir;
    dir.Write("Settings.json/inside", "kept");  // a folder where the file should be
    MemoryLog log;
    // The folder is renamed as a whole, with the file inside it, which frees the path for the
    // write below.
    SettingsStore store(dir / "Settings.json");
    EXPECT_EQ(log.Count("[SettingsStore]"), 1);
    EXPECT_EQ(ReadTextFile(dir / "Settings.json.corrupt/inside").value_or(""), "kept");
    store.SetInt("Sound", 1);
    EXPECT_EQ(SettingsStore(dir / "Settings.json").GetInt("Sound", 0), 1);
}

TEST(SettingsStore, FailedWriteIsLoggedAndTheValueKept) {
    TempDir dir;
    dir.Write("blocker", "a file where the folder should be");
    // The parent of the settings path is a plain file, so the folder cannot be created and each
    // write must fail.
    SettingsStore store(dir / "blocker/Settings.json");

    MemoryLog log;
    // SetInt only logs the failure and keeps the value in memory; Save returns it as a Status
    // whose error names the file.
    store.SetInt("Sound", 1);
    EXPECT_EQ(log.Count("[SettingsStore] Could not save settings"), 1);
    EXPECT_EQ(store.GetInt("Sound", 0), 1);
    const Status saved = store.Save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find((dir / "blocker/Settings.json").string()), std::string::npos)
        << saved.error();
}

}  // namespace
}  // namespace eng
