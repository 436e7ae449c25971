#pragma once
// Gallery: saving a picture as a PNG image into an album (a folder) of the player's pictures.
//
// The desktop gallery keeps its albums below a pictures folder: the --pictures-dir option,
// else $XDG_PICTURES_DIR, else the "PICTURES" entry of ~/.config/user-dirs.dirs, else
// ~/Pictures. An album's folder is created when missing. An image never replaces another:
// when the name is taken, " (2)", " (3)" ... go before the extension.
// Tests use the same class on a temporary folder. Main-thread use only.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"

namespace eng {

class Gallery {
  public:
    explicit Gallery(std::filesystem::path picturesFolder) : root_(std::move(picturesFolder)) {}

    // The pictures folder: override when not empty, else the desktop's.
    static std::filesystem::path LocatePictures(std::string_view override);

    // The first of folder/stem+ext, folder/stem+" (2)"+ext, ... that does not exist.
    static std::filesystem::path FreeName(const std::filesystem::path& folder,
                                          std::string_view stem, std::string_view ext);

    // Writes image as album/name.png; the file's path, or an error naming it.
    Result<std::filesystem::path> SavePng(const Image& image, std::string_view album,
                                          std::string_view name) const;

    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace eng
