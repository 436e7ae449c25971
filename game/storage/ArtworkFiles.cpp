#include "game/storage/ArtworkFiles.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"

namespace nb {

std::string ArtworkFiles::UnfinishedName(std::int32_t categoryId, std::int32_t imageId) {
    return std::to_string(categoryId) + "_" + std::to_string(imageId);
}

std::string ArtworkFiles::FinishedName(std::int32_t categoryId, std::int32_t imageId) {
    return UnfinishedName(categoryId, imageId) + "_c";
}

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
    return eng::CreateFolder(folder_);
}

bool ArtworkFiles::WriteJpeg(const std::filesystem::path& path, const eng::Image& image) const {
    if (image.Empty()) {
        eng::Log::Error("artwork: nothing to write to \"" + path.string() + "\" (empty image)");
        return false;
    }
    const auto jpeg = eng::EncodeJpeg(image, kJpegQuality);
    if (!jpeg) {
        eng::Log::Error("artwork: cannot encode \"" + path.string() + "\"");
        return false;
    }
    std::error_code code;
    if (eng::WriteFileAtomic(path, *jpeg, &code)) return true;
    eng::Log::Error("artwork: cannot write \"" + path.string() + "\": " + code.message());
    return false;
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
    std::error_code code;
    if (eng::WriteFileAtomic(path, kCompleteMarker, &code)) return true;
    eng::Log::Error("artwork: cannot write \"" + path.string() + "\": " + code.message());
    return false;
}

bool ArtworkFiles::RemoveUnfinished(std::int32_t categoryId, std::int32_t imageId) const {
    return eng::RemoveFile(UnfinishedPath(categoryId, imageId));
}

bool ArtworkFiles::Remove(std::int32_t categoryId, std::int32_t imageId, bool finished) const {
    return eng::RemoveFile(finished ? FinishedPath(categoryId, imageId)
                                    : UnfinishedPath(categoryId, imageId));
}

ArtworkState ArtworkFiles::State(std::int32_t categoryId, std::int32_t imageId) const {
    if (eng::Exists(UnfinishedPath(categoryId, imageId))) return ArtworkState::Unfinished;
    if (eng::Exists(FinishedPath(categoryId, imageId))) return ArtworkState::Finished;
    return ArtworkState::NotStarted;
}

std::optional<eng::Image> ArtworkFiles::Load(std::int32_t categoryId, std::int32_t imageId,
                                             bool finished) const {
    const auto bytes = eng::ReadFile(finished ? FinishedPath(categoryId, imageId)
                                              : UnfinishedPath(categoryId, imageId));
    if (!bytes) return std::nullopt;
    return eng::DecodeImage(*bytes);
}

bool ArtworkFiles::ClearFolder() const {
    return eng::RemoveFolder(folder_) && eng::CreateFolder(folder_);
}

}  // namespace nb
