#include "engine/platform/SettingsStore.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An int value of the file, or none for a number out of int range or of another kind.
std::optional<int> AsInt(const json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(v);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    return std::nullopt;
}

// The first of "<file>.corrupt", "<file>.corrupt-2", ... that names nothing yet.
fs::path FreeAsideName(const fs::path& file) {
    fs::path aside = file;
    aside += ".corrupt";
    for (int n = 2; Exists(aside); ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    Load();
}

void SettingsStore::Load() {
    if (!Exists(file_)) return;  // first run: nothing stored yet
    auto text = ReadTextFile(file_);
    if (!text) return SetAsideUnreadable("cannot be read (" + text.error() + ")");
    json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return SetAsideUnreadable("is not valid JSON");
    if (!root.is_object()) return SetAsideUnreadable("is not a JSON object");

    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values_.insert_or_assign(key, value.get<std::string>());
        } else if (auto number = AsInt(value)) {
            values_.insert_or_assign(key, *number);
        } else {
            return SetAsideUnreadable("holds a value that is neither an int nor a string (key \"" +
                                      key + "\")");
        }
    }
}

void SettingsStore::SetAsideUnreadable(std::string_view reason) {
    values_.clear();
    const fs::path aside = FreeAsideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (!ec) {
        Log::Warning("[SettingsStore] Settings file " + file_.string() + " " + std::string(reason) +
                     "; moved it to " + aside.string() + " and started with empty settings");
        return;
    }
    // Writing over a file we could not move would destroy it: keep to memory instead.
    Log::Error("[SettingsStore] Settings file " + file_.string() + " " + std::string(reason) +
               " and could not be moved aside (" + ec.message() +
               "); settings are kept in memory only");
    file_.clear();
}

void SettingsStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) return;
    values_.insert_or_assign(std::string(key), value);
    (void)Save();  // every change is written at once; a failure is logged
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        const std::string* old = std::get_if<std::string>(&it->second);
        if (old && *old == value) return;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
    (void)Save();  // every change is written at once; a failure is logged
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    (void)Save();  // every change is written at once; a failure is logged
}

void SettingsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    (void)Save();  // every change is written at once; a failure is logged
}

Status SettingsStore::Save() {
    if (file_.empty()) return Ok();
    json root = json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit([&root, &key](const auto& v) { root[key] = v; }, entry.second);
    }
    // Text that is not valid UTF-8 is stored with replacement characters instead of failing.
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    // A folder that cannot be made shows up as the write's own failure just below.
    if (file_.has_parent_path()) (void)CreateFolder(file_.parent_path());
    Status written = WriteFileAtomic(file_, text);
    if (!written) Log::Error("[SettingsStore] Could not save settings: " + written.error());
    return written;
}

}  // namespace eng
