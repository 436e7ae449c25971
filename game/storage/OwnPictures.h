#pragma once
// OwnPictures: the pictures the player made from their own images, kept in the data folder:
//
//   "/My Pictures/index.json"   the list (JSON, written whole: temporary + rename)
//   "/My Pictures/<id>"         the picture file (the game's binary picture format)
//   "/My Pictures/<id>.png"     a thumbnail of the source image
//
// The index holds the next unused id and one entry per picture:
//
//   { "nextId": 3, "pictures": [ { "id": 2, "name": "cat", "createdAt": 1766534400 } ] }
//
// A picture's id is its image id inside the "My Pictures" category, so its progress and
// artwork files follow it; ids are never reused, even after a delete, so that a new picture
// never inherits an old one's progress.
//
// Main-thread use, except WriteNew, which a worker thread may run while the main thread goes
// on reading the list: the list in memory only changes on the main thread (Publish, Remove,
// Load), and the index on disk is written under a lock.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "picture/ShapesData.h"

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
    // Suffix of the name a damaged index is kept under ("index.json.damaged", then
    // "index.json.damaged-2", ...).
    static constexpr std::string_view kAsideSuffix = ".damaged";

    // The store in the data folder at dataFolder (no trailing slash). Nothing is read yet.
    explicit OwnPictures(std::string_view dataFolder);
    OwnPictures(const OwnPictures&) = delete;
    OwnPictures& operator=(const OwnPictures&) = delete;

    // Reads the index. No index: an empty list and Ok. A damaged index is set aside (renamed
    // beside it, never deleted) and the list starts empty; the error names the kept file, and
    // new ids start above every picture file still in the folder. Entries whose picture file
    // is missing are left out. Leftovers of a creation that never finished (temporary files,
    // and files of an id the index never listed) are removed. Not while WriteNew runs.
    eng::Status Load();

    // The pictures, newest first.
    const std::vector<OwnPicture>& Pictures() const { return pictures_; }
    // The picture with that id, or nullptr.
    const OwnPicture* Find(std::int32_t id) const;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path IndexPath() const;
    std::filesystem::path PicturePath(std::int32_t id) const;
    std::filesystem::path ThumbnailPath(std::int32_t id) const;

    // Stores a new picture under the next unused id and lists it: WriteNew, then Publish.
    eng::Result<OwnPicture> Add(const ShapesData& picture, const eng::Image& thumbnail,
                                std::string name, std::int64_t createdAt);

    // The writing half of Add, for a worker thread: the picture file and the thumbnail
    // first, then the index that lists them, each written whole, so that a failure (or the
    // game closing) at any point leaves no listed picture without its files. The list in
    // memory is not changed: hand the entry to Publish on the main thread. The error names
    // the file and the system's reason.
    eng::Result<OwnPicture> WriteNew(const ShapesData& picture, const eng::Image& thumbnail,
                                     std::string name, std::int64_t createdAt);
    // Main thread: lists an entry that WriteNew stored.
    void Publish(const OwnPicture& picture);

    // Removes the picture's entry and then its files; its artwork and progress are the
    // caller's. An error when the id is not listed or the index cannot be written (the
    // picture then stays listed whole); a file that cannot be deleted is only logged.
    eng::Status Remove(std::int32_t id);

  private:
    // Writes the index from stored_ and nextId_; the caller holds indexLock_.
    eng::Status WriteIndexLocked() const;

    std::filesystem::path folder_;
    std::vector<OwnPicture> pictures_;  // the main thread's list, newest first

    // What the index on disk holds (and the next id), shared with WriteNew's thread.
    mutable std::mutex indexLock_;
    std::vector<OwnPicture> stored_;
    std::int32_t nextId_ = 0;
};

}  // namespace nb
