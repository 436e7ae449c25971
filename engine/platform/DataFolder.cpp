/*
 * Chooses the folder for the application's data, creates it and clears out leftover temporary
 * files. Locate only computes a path from the override and the environment it is handed; the
 * constructor does the work on disk. Failures are logged, not thrown, so callers learn the outcome
 * from Ready.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/StaleTemporaries.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAppFolder = "numbloom";

// Absolute and lexically normal, without the trailing separator that normalising a
// folder path like "/a/b/" keeps.
fs::path Normalised(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (ec) absolute = folder;
    fs::path normal = absolute.lexically_normal();
    // "/a/b/" has an empty file name, and its parent path is "/a/b". The root "/" has no relative
    // part and is left alone.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

}  // namespace

DataFolder::Environment DataFolder::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

fs::path DataFolder::Locate(std::string_view overrideDir, const Environment& env) {
    if (!overrideDir.empty()) return Normalised(fs::path(overrideDir));
    // A relative value falls through to HOME, and so does an empty one, since an empty path is not
    // absolute.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return Normalised(fs::path(*xdg) / kAppFolder);
    if (auto home = env("HOME"); home && !home->empty())
        return Normalised(fs::path(*home) / ".local" / "share" / kAppFolder);
    return {};
}

DataFolder::DataFolder(const fs::path& folder) {
    if (folder.empty()) {
        Log::Error("[DataFolder] No data folder: give --data-dir or set XDG_DATA_HOME or HOME");
        return;
    }
    // Set before the folder is created, because path_ alone cannot tell "no folder given" from the
    // root: both are empty.
    located_ = true;
    const fs::path normal = Normalised(folder);
    // The root folder itself becomes "", so that "/Data.sav" still names a file in it.
    path_ = normal == normal.root_path() ? std::string() : normal.string();
    if (const Status created = CreateFolder(normal); !created) {
        Log::Error("[DataFolder] Could not create the data folder: " + created.error());
        return;
    }
    if (const std::size_t stale = RemoveStaleTemporaries(normal); stale > 0)
        Log::Warning("[DataFolder] Removed " + std::to_string(stale) +
                     " temporary files left by saves that did not finish");
}

bool DataFolder::Ready() const {
    // Asks the file system on each call, so the answer turns false if the folder is removed later.
    return located_ && IsFolder(path_.empty() ? "/" : path_);
}

}  // namespace eng
