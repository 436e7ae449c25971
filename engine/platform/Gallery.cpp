/*
 * Finds the player's pictures folder and saves images into album folders below it. SavePng runs in
 * a fixed order: make the folder, encode to PNG bytes in memory, pick a free name, write
 * atomically. It stops at the first step that fails and passes that step's error kind on, so a
 * caller can still tell a full disk from a refused folder.
 */
#include "engine/platform/Gallery.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"

namespace eng {
namespace {

// The PICTURES entry of the user's folder list, with $HOME expanded; empty when absent.
std::string FromUserDirs(const std::string& home) {
    std::ifstream in(home + "/.config/user-dirs.dirs");
    std::string line;
    const std::regex entry(R"re(^XDG_PICTURES_DIR="(.*)"\s*$)re");
    std::smatch m;
    while (std::getline(in, line)) {
        // The whole line must match, so commented-out entries and other folders are passed over,
        // and the first match wins.
        if (!std::regex_match(line, m, entry)) continue;
        std::string value = m[1];
        // With home /home/u, "$HOME/Bilder" drops its first five characters and becomes
        // "/home/u/Bilder".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

std::filesystem::path Gallery::LocatePictures(std::string_view override) {
    if (!override.empty()) return std::filesystem::path(override);
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    const char* homeVar = std::getenv("HOME");
    const std::string home = homeVar ? homeVar : ".";
    if (std::string listed = FromUserDirs(home); !listed.empty()) return listed;
    return std::filesystem::path(home) / "Pictures";
}

std::filesystem::path Gallery::FreeName(const std::filesystem::path& folder, std::string_view stem,
                                        std::string_view ext) {
    std::filesystem::path candidate = folder / (std::string(stem) + std::string(ext));
    // The bare name counts as the first, so numbering starts at 2: with shot.png and "shot
    // (2).png" present, the result is "shot (3).png".
    for (int n = 2; Exists(candidate); ++n)
        candidate =
            folder / (std::string(stem) + " (" + std::to_string(n) + ")" + std::string(ext));
    return candidate;
}

Result<std::filesystem::path> Gallery::SavePng(const Image& image, std::string_view album,
                                               std::string_view name) const {
    const std::filesystem::path folder = root_ / album;
    if (Status made = CreateFolder(folder); !made)
        return Error(made.kind(), "gallery: cannot make " + folder.string() + ": " + made.error());
    auto encoded = EncodePng(image);
    if (!encoded) return Error(encoded.kind(), "gallery: " + encoded.error());
    const std::filesystem::path file = FreeName(folder, name, ".png");
    if (Status written = WriteFileAtomic(file, *encoded); !written)
        return Error(written.kind(),
                     "gallery: cannot write " + file.string() + ": " + written.error());
    return file;
}

}  // namespace eng
