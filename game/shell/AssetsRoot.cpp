/*
 * Tries the places where the assets folder may be and records those it looked at. A non-empty
 * NUMBLOOM_ASSETS decides alone, giving the root or an error. Otherwise the first of two derived
 * places that is a folder becomes the root, and both stay listed.
 */
#include "game/shell/AssetsRoot.h"

#include <system_error>

namespace nb {
namespace {

bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

std::filesystem::path Absolute(const std::filesystem::path& p) {
    std::error_code ec;
    auto a = std::filesystem::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : a;
}

}  // namespace

eng::Result<AssetsLookup> FindAssetsRoot(
    const std::filesystem::path& executable, const std::filesystem::path& workingDirectory,
    const std::function<std::optional<std::string>(const char*)>& env) {
    AssetsLookup lookup;
    if (const auto fromEnv = env("NUMBLOOM_ASSETS"); fromEnv && !fromEnv->empty()) {
        // An absolute value replaces workingDirectory in the join; a relative one is taken from
        // it.
        const std::filesystem::path p = Absolute(workingDirectory / *fromEnv);
        if (!IsFolder(p))
            return eng::Error("NUMBLOOM_ASSETS is '" + *fromEnv + "', which is not a folder");
        lookup.candidates.push_back(p);
        lookup.root = p;
        return lookup;
    }
    // The first parent_path drops the file name, the other three climb: /r/build/dev/app/numbloom
    // gives /r/assets.
    const std::filesystem::path beside =
        Absolute(executable).parent_path().parent_path().parent_path().parent_path() / "assets";
    for (const auto& p : {beside, Absolute(workingDirectory / "assets")}) {
        lookup.candidates.push_back(p);
        if (!lookup.root && IsFolder(p)) lookup.root = p;
    }
    return lookup;
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
}

}  // namespace nb
