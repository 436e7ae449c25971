#pragma once
// ArtworkFiles: the "My Work" folder of the data folder and the artwork file of each picture
// the player has worked on, named from its category id c and image id i:
//
//   "/My Work/c_i"     JPEG (quality 75, no extension): the picture as the player left it
//   "/My Work/c_i_c"   the picture is finished: its JPEG, or for a special picture the text
//                      "Image Complete"
//
// A picture's state follows from which of the two exists (c_i is looked at first). Every
// file is written whole (temporary + rename). Main-thread use.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"

namespace nb {

// A picture's state as its artwork files tell it.
enum class ArtworkState : std::int32_t {
    NotStarted = 0,  // neither file
    Unfinished = 1,  // c_i exists (whether or not c_i_c does)
    Finished = 2,    // only c_i_c exists
};

class ArtworkFiles {
  public:
    // The folder's name, appended to the data folder's path.
    static constexpr std::string_view kFolderName = "/My Work";
    // The whole content of a finished special picture's marker file.
    static constexpr std::string_view kCompleteMarker = "Image Complete";
    // JPEG quality of every artwork image.
    static constexpr int kJpegQuality = 75;

    // The file names: "c_i" and "c_i_c" (plain decimal integers).
    static std::string UnfinishedName(std::int32_t categoryId, std::int32_t imageId);
    static std::string FinishedName(std::int32_t categoryId, std::int32_t imageId);

    // The artwork files of the data folder at dataFolder (no trailing slash).
    explicit ArtworkFiles(std::string_view dataFolder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path UnfinishedPath(std::int32_t categoryId, std::int32_t imageId) const;
    std::filesystem::path FinishedPath(std::int32_t categoryId, std::int32_t imageId) const;

    // Creates the folder when it is missing; succeeds when it is there afterwards.
    eng::Status EnsureFolder() const;
    // Writes image as the unfinished artwork c_i / the finished artwork c_i_c (JPEG 75).
    // An error (logged here) when the image is empty, cannot be encoded or the file cannot
    // be written.
    eng::Status WriteUnfinished(std::int32_t categoryId, std::int32_t imageId,
                                const eng::Image& image) const;
    eng::Status WriteFinished(std::int32_t categoryId, std::int32_t imageId,
                              const eng::Image& image) const;
    // Writes the marker text as c_i_c (a finished special picture); logs a failure.
    eng::Status WriteFinishedMarker(std::int32_t categoryId, std::int32_t imageId) const;
    // Deletes c_i; succeeds when it is gone afterwards (also when it was never there).
    eng::Status RemoveUnfinished(std::int32_t categoryId, std::int32_t imageId) const;
    // Deletes c_i_c when finished, else c_i.
    eng::Status Remove(std::int32_t categoryId, std::int32_t imageId, bool finished) const;

    // The picture's state from its files.
    ArtworkState State(std::int32_t categoryId, std::int32_t imageId) const;
    // The decoded c_i_c when finished, else c_i; an error when missing or not an image (such
    // as the marker of a special picture).
    eng::Result<eng::Image> Load(std::int32_t categoryId, std::int32_t imageId,
                                 bool finished) const;

    // Deletes the folder with everything in it and creates it again empty.
    eng::Status ClearFolder() const;

  private:
    eng::Status WriteJpeg(const std::filesystem::path& path, const eng::Image& image) const;

    std::filesystem::path folder_;
};

}  // namespace nb
