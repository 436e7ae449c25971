#include "engine/platform/StaleTemporaries.h"

#include <system_error>

#include "engine/platform/Files.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".tmp-";
constexpr std::size_t kRandomChars = 6;  // what mkostemp puts in for "XXXXXX"

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Removes the temporaries directly in folder; counts them into removed. Calls
// onFolder for each subfolder (not for symlinks to folders).
template <typename OnFolder>
void SweepFolder(const fs::path& folder, std::size_t& removed, OnFolder onFolder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        const fs::file_status status = it->symlink_status(typeError);
        if (typeError) continue;
        if (fs::is_directory(status)) {
            onFolder(it->path());
        } else if (fs::is_regular_file(status) &&
                   IsWriteTemporaryName(it->path().filename().string())) {
            if (RemoveFile(it->path())) ++removed;
        }
    }
}

}  // namespace

bool IsWriteTemporaryName(std::string_view name) {
    // "." + at least one character + ".tmp-" + six letters or digits
    if (name.size() < 1 + 1 + kMarker.size() + kRandomChars || name.front() != '.') return false;
    const std::size_t marker = name.size() - kRandomChars - kMarker.size();
    if (name.substr(marker, kMarker.size()) != kMarker) return false;
    for (char c : name.substr(name.size() - kRandomChars))
        if (!IsLetterOrDigit(c)) return false;
    return true;
}

std::size_t RemoveStaleTemporaries(const fs::path& folder) {
    std::size_t removed = 0;
    SweepFolder(folder, removed, [&removed](const fs::path& sub) {
        SweepFolder(sub, removed, [](const fs::path&) {});
    });
    return removed;
}

}  // namespace eng
