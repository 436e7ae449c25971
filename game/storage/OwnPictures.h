#pragma once
// OwnPictures: the pictures the player made from their own images, kept in the data folder:
//
//   "/My Pictures/index.json"   the list (JSON, written whole: temporary + rename)
//   "/My Pictures/<id>"         the picture file (the game's binary picture format)
//   "/My Pictures/<id>.png"     a thumbnail of the source image
//
// A picture's id is its image id inside the "My Pictures" category, so its progress and
// artwork files follow it; ids are never reused, even after a delete, so that a new picture
// never inherits an old one's progress. Main-thread use, except where a method says so.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "game/data/ShapesData.h"

namespace nb {

struct OwnPicture {
    std::int32_t id = 0;         // image id in the My Pictures category; never reused
    std::string name;            // the source file's name without its extension
    std::int64_t createdAt = 0;  // seconds since the epoch
};

class OwnPictures {
  public:
    // The folder's name, appended to the data folder's path.
    static constexpr std::string_view kFolderName = "/My Pictures";
    static constexpr std::string_view kIndexName = "index.json";

    // The store in the data folder at dataFolder (no trailing slash). Nothing is read yet.
    explicit OwnPictures(std::string_view dataFolder);

    // Reads the index. No index: an empty list and Ok. A damaged index is set aside (renamed
    // beside it, never deleted) and the list starts empty; the error names the kept file.
    // Entries whose picture file is missing are left out.
    eng::Status Load();

    // The pictures, newest first.
    const std::vector<OwnPicture>& Pictures() const { return pictures_; }
    // The picture with that id, or nullptr.
    const OwnPicture* Find(std::int32_t id) const;

    std::filesystem::path PicturePath(std::int32_t id) const;
    std::filesystem::path ThumbnailPath(std::int32_t id) const;

    // Stores a new picture under the next unused id: the picture file and the thumbnail
    // first, then the index, each written whole, so a failure (or the game closing) at any
    // point leaves no listed picture without its files. Any thread may call it while the
    // main thread does not touch this store.
    eng::Result<OwnPicture> Add(const ShapesData& picture, const eng::Image& thumbnail,
                                std::string name, std::int64_t createdAt);
    // Removes the picture's files and its entry (its artwork and progress are the caller's).
    eng::Status Remove(std::int32_t id);

  private:
    std::filesystem::path folder_;
    std::vector<OwnPicture> pictures_;
    std::int32_t nextId_ = 0;
};

}  // namespace nb
