#pragma once
// The player's preferences: a persistent key-value store of ints and strings.
//
// Kept in one JSON object ({"Sound": 0, "Name": "x"}) in the file given at construction,
// or only in memory when constructed without a file. Every change is written at once, and
// the file is replaced atomically, so a crash leaves the previous or the new settings, never
// a part. A missing file is an empty store. A file that cannot be read or parsed, or that
// holds anything but int and string values, is logged once and moved aside (renamed to
// "<name>.corrupt", or "<name>.corrupt-2", ... when that is taken) and the store starts
// empty; if it cannot be moved aside, the store keeps to memory rather than overwrite it.
//
// A key holds one type at a time: reading an int key as a string (or the reverse) gives
// the default. Main-thread use only.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Result.h"

namespace eng {

class SettingsStore {
  public:
    SettingsStore() = default;                           // in memory only; nothing is written
    explicit SettingsStore(std::filesystem::path file);  // loads file (see above)
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void SetInt(std::string_view key, int value);  // replaces any value of the key
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;  // of either type
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now (changes are already written as they happen; this retries after a
    // failed write). Always succeeds in memory; a failure is also logged.
    Status Save();

    // The backing file; empty when the store keeps to memory.
    const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<int, std::string>;

    void Load();
    void SetAsideUnreadable(std::string_view reason);  // moves file_ away, starts empty

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
