#pragma once
// Where the built-in resources (the repository's assets/ folder) are.
//
// In order: the NUMBLOOM_ASSETS environment variable (which must name a folder); the
// assets folder three levels above the executable (build/<preset>/app/numbloom ->
// assets/); the assets folder in the working directory.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace nb {

struct AssetsLookup {
    std::optional<std::filesystem::path> root;      // the folder found, absolute (none: none is)
    std::vector<std::filesystem::path> candidates;  // every place looked at, in order
};

// env reads an environment variable (none when unset); executable is the program's file.
// Finding no folder is an answer (no root); an error only when NUMBLOOM_ASSETS names no
// folder.
eng::Result<AssetsLookup> FindAssetsRoot(
    const std::filesystem::path& executable, const std::filesystem::path& workingDirectory,
    const std::function<std::optional<std::string>(const char*)>& env);

// The running program's file (/proc/self/exe), or argv0 when that cannot be read.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace nb
