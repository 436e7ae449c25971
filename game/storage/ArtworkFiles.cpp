/*
 * Maps a picture's two ids to file paths in one folder, and writes, reads, probes and deletes the
 * files there. Both image writers go through WriteJpeg. Failed writes are logged here and
 * returned, while failures to load or delete are only returned. The folder path is the only state
 * kept, so State asks the disk on each call.
 */
#include "game/storage/ArtworkFiles.h"

#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"

namespace nb {

// Ids 3 and 12 give "3_12". The underscore keeps pairs apart: 1 and 23 give "1_23", 12 and 3 give
// "12_3".
std::string ArtworkFiles::UnfinishedName(std::int32_t categoryId, std::int32_t imageId) {
    return std::to_string(categoryId) + "_" + std::to_string(imageId);
}

std::string ArtworkFiles::FinishedName(std::int32_t categoryId, std::int32_t imageId) {
    return UnfinishedName(categoryId, imageId) + "_c";
}

// Joined as strings because kFolderName starts with a slash: the path operator / would treat it as
// rooted and drop the data folder.
ArtworkFiles::ArtworkFiles(std::string_view dataFolder)
    : folder_(std::string(dataFolder) + std::string(kFolderName)) {}

std::filesystem::path ArtworkFiles::UnfinishedPath(std::int32_t categoryId,
                                                   std::int32_t imageId) const {
    return folder_ / UnfinishedName(categoryId, imageId);
}

std::filesystem::path ArtworkFiles::FinishedPath(std::int32_t categoryId,
                                                 std::int32_t imageId) const {
    return folder_ / FinishedName(categoryId, imageId);
}

eng::Status ArtworkFiles::EnsureFolder() const {
    eng::Status created = eng::CreateFolder(folder_);
    if (!created) eng::Log::Error("artwork: " + created.error());
    return created;
}

eng::Status ArtworkFiles::WriteJpeg(const std::filesystem::path& path,
                                    const eng::Image& image) const {
    if (image.Empty()) {
        eng::Error failure("artwork: nothing to write to \"" + path.string() + "\" (empty image)");
        eng::Log::Error(failure.text);
        return failure;
    }
    // The whole JPEG is encoded in memory first, so a failed encoding leaves an existing file
    // untouched.
    const auto jpeg = eng::EncodeJpeg(image, kJpegQuality);
    if (!jpeg) {
        eng::Error failure(jpeg.kind(),
                           "artwork: cannot encode \"" + path.string() + "\": " + jpeg.error());
        eng::Log::Error(failure.text);
        return failure;
    }
    eng::Status written = eng::WriteFileAtomic(path, *jpeg);
    if (!written) eng::Log::Error("artwork: " + written.error());
    return written;
}

eng::Status ArtworkFiles::WriteUnfinished(std::int32_t categoryId, std::int32_t imageId,
                                          const eng::Image& image) const {
    return WriteJpeg(UnfinishedPath(categoryId, imageId), image);
}

// Leaves any unfinished file in place. State keeps answering Unfinished until RemoveUnfinished has
// deleted it, and the same holds after WriteFinishedMarker.
eng::Status ArtworkFiles::WriteFinished(std::int32_t categoryId, std::int32_t imageId,
                                        const eng::Image& image) const {
    return WriteJpeg(FinishedPath(categoryId, imageId), image);
}

eng::Status ArtworkFiles::WriteFinishedMarker(std::int32_t categoryId, std::int32_t imageId) const {
    const auto path = FinishedPath(categoryId, imageId);
    eng::Status written = eng::WriteFileAtomic(path, kCompleteMarker);
    if (!written) eng::Log::Error("artwork: " + written.error());
    return written;
}

eng::Status ArtworkFiles::RemoveUnfinished(std::int32_t categoryId, std::int32_t imageId) const {
    return eng::RemoveFile(UnfinishedPath(categoryId, imageId));
}

eng::Status ArtworkFiles::Remove(std::int32_t categoryId, std::int32_t imageId,
                                 bool finished) const {
    return eng::RemoveFile(finished ? FinishedPath(categoryId, imageId)
                                    : UnfinishedPath(categoryId, imageId));
}

ArtworkState ArtworkFiles::State(std::int32_t categoryId, std::int32_t imageId) const {
    if (eng::Exists(UnfinishedPath(categoryId, imageId))) return ArtworkState::Unfinished;
    if (eng::Exists(FinishedPath(categoryId, imageId))) return ArtworkState::Finished;
    return ArtworkState::NotStarted;
}

eng::Result<eng::Image> ArtworkFiles::Load(std::int32_t categoryId, std::int32_t imageId,
                                           bool finished) const {
    // NB_TRY returns a read error to the caller at once, so only bytes that were read reach the
    // decoder.
    const std::vector<std::uint8_t> bytes = NB_TRY(eng::ReadFile(
        finished ? FinishedPath(categoryId, imageId) : UnfinishedPath(categoryId, imageId)));
    return eng::DecodeImage(bytes);
}

eng::Status ArtworkFiles::ClearFolder() const {
    // If removal fails, the function returns here and does not create the folder.
    NB_TRY(eng::RemoveFolder(folder_));
    return eng::CreateFolder(folder_);
}

}  // namespace nb
