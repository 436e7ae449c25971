/*
 * Keeps each picture's progress as files in one folder, named by category and image number, with a
 * separate name for the finished version. Nothing is cached: State is worked out from which files
 * exist at the moment of the call. Writes go through a temporary-safe atomic write and log their
 * failures, while removals report failure only through their result.
 */
#include "game/storage/ArtworkFiles.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"

namespace nb {

// The underscore keeps pairs apart: (1, 23) gives "1_23" and (12, 3) gives "12_3". Existing files
// are found by these names, so a change of format would orphan them.
std::string ArtworkFiles::UnfinishedName(std::int32_t categoryId, std::int32_t imageId) {
    return std::to_string(categoryId) + "_" + std::to_string(imageId);
}

std::string ArtworkFiles::FinishedName(std::int32_t categoryId, std::int32_t imageId) {
    return UnfinishedName(categoryId, imageId) + "_c";
}

// The two strings are joined as they are, with no separator added, so one of them has to supply
// it.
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

bool ArtworkFiles::EnsureFolder() const {
    // None of the write methods calls this, so creating the folder is up to the caller.
    const eng::Status created = eng::CreateFolder(folder_);
    if (!created) eng::Log::Error("artwork: " + created.error());
    return created.ok();
}

bool ArtworkFiles::WriteJpeg(const std::filesystem::path& path, const eng::Image& image) const {
    // Checked before anything touches the disk, so an empty image leaves an earlier file as it
    // was; a failed encoding does too.
    if (image.Empty()) {
        eng::Log::Error("artwork: nothing to write to \"" + path.string() + "\" (empty image)");
        return false;
    }
    const auto jpeg = eng::EncodeJpeg(image, kJpegQuality);
    if (!jpeg) {
        eng::Log::Error("artwork: cannot encode \"" + path.string() + "\": " + jpeg.error());
        return false;
    }
    const eng::Status written = eng::WriteFileAtomic(path, *jpeg);
    if (!written) eng::Log::Error("artwork: " + written.error());
    return written.ok();
}

bool ArtworkFiles::WriteUnfinished(std::int32_t categoryId, std::int32_t imageId,
                                   const eng::Image& image) const {
    return WriteJpeg(UnfinishedPath(categoryId, imageId), image);
}

bool ArtworkFiles::WriteFinished(std::int32_t categoryId, std::int32_t imageId,
                                 const eng::Image& image) const {
    return WriteJpeg(FinishedPath(categoryId, imageId), image);
}

bool ArtworkFiles::WriteFinishedMarker(std::int32_t categoryId, std::int32_t imageId) const {
    const auto path = FinishedPath(categoryId, imageId);
    // Uses the same path as WriteFinished, so each replaces the other's file. State then answers
    // Finished, but Load with finished set hands these marker bytes to the decoder.
    const eng::Status written = eng::WriteFileAtomic(path, kCompleteMarker);
    if (!written) eng::Log::Error("artwork: " + written.error());
    return written.ok();
}

bool ArtworkFiles::RemoveUnfinished(std::int32_t categoryId, std::int32_t imageId) const {
    return eng::RemoveFile(UnfinishedPath(categoryId, imageId)).ok();
}

bool ArtworkFiles::Remove(std::int32_t categoryId, std::int32_t imageId, bool finished) const {
    return eng::RemoveFile(finished ? FinishedPath(categoryId, imageId)
                                    : UnfinishedPath(categoryId, imageId))
        .ok();
}

ArtworkState ArtworkFiles::State(std::int32_t categoryId, std::int32_t imageId) const {
    // The order decides when both files exist: the picture counts as Unfinished until
    // RemoveUnfinished has succeeded.
    if (eng::Exists(UnfinishedPath(categoryId, imageId))) return ArtworkState::Unfinished;
    if (eng::Exists(FinishedPath(categoryId, imageId))) return ArtworkState::Finished;
    return ArtworkState::NotStarted;
}

eng::Result<eng::Image> ArtworkFiles::Load(std::int32_t categoryId, std::int32_t imageId,
                                           bool finished) const {
    const auto bytes = eng::ReadFile(finished ? FinishedPath(categoryId, imageId)
                                              : UnfinishedPath(categoryId, imageId));
    // A failed read and undecodable bytes both reach the caller as an error, and neither is logged
    // here.
    if (!bytes) return eng::Error(bytes.error());
    return eng::DecodeImage(*bytes);
}

bool ArtworkFiles::ClearFolder() const {
    // The folder is made again only if removing it succeeded. A false result can therefore also
    // mean that the artwork is gone and the folder is missing.
    return eng::RemoveFolder(folder_) && eng::CreateFolder(folder_);
}

}  // namespace nb
