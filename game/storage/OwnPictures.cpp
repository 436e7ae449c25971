#include "game/storage/OwnPictures.h"

// Placeholder until the store is written: lists nothing and stores nothing.

namespace nb {

OwnPictures::OwnPictures(std::string_view dataFolder)
    : folder_(std::string(dataFolder) + std::string(kFolderName)) {}

eng::Status OwnPictures::Load() {
    pictures_.clear();
    return eng::Ok();
}

const OwnPicture* OwnPictures::Find(std::int32_t id) const {
    for (const OwnPicture& p : pictures_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

std::filesystem::path OwnPictures::PicturePath(std::int32_t id) const {
    return folder_ / std::to_string(id);
}

std::filesystem::path OwnPictures::ThumbnailPath(std::int32_t id) const {
    return folder_ / (std::to_string(id) + ".png");
}

eng::Result<OwnPicture> OwnPictures::Add(const ShapesData&, const eng::Image&, std::string,
                                         std::int64_t) {
    return eng::Error("storing pictures is not built yet");
}

eng::Status OwnPictures::Remove(std::int32_t) {
    return eng::Error("removing pictures is not built yet");
}

}  // namespace nb
