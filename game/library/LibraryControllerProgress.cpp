// LibraryController: how far each picture in progress is, for its tile, its My Work entry and the
// detail panel.

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "game/library/LibraryController.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/ProgressFile.h"
#include "picture/LoadWorker.h"

namespace nb {
namespace {

// The bytes of the picture file at path: a file on disk for an absolute path (a picture of
// the player's own), else a built-in resource.
eng::Result<std::vector<std::uint8_t>> PictureBytes(eng::Engine& engine, const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return eng::ReadFile(path);
    if (!engine.HasServices() || !engine.services().resources)
        return eng::Error("no resources to read it from");
    const eng::LoadedAsset asset = engine.services().resources->Load(path);
    if (!asset) return eng::Error(asset.error());
    return (*asset)->bytes;
}

}  // namespace

std::optional<PictureProgress> LibraryController::ProgressOf(std::int32_t c, std::int32_t i) const {
    const auto found = progress_.find({c, i});
    if (found == progress_.end()) return std::nullopt;
    return found->second;
}

void LibraryController::ReadProgressRecords() {
    records_.clear();
    progress_.clear();
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    // An unreadable file still gives the records that could be salvaged from it.
    records_ = ProgressFile::Read(ProgressFile::PathIn(*folder)).records;
}

void LibraryController::MeasureProgress(const LibraryEntry& level) {
    const auto record = ProgressFile::FindRecord(records_, level.categoryID, level.imageID);
    if (record == records_.end()) return;
    const std::string name = std::to_string(level.categoryID) + "_" + std::to_string(level.imageID);
    eng::Result<std::vector<std::uint8_t>> bytes = PictureBytes(engine(), level.resourcesPath);
    eng::Result<std::shared_ptr<ShapesData>> picture =
        bytes ? ReadPicture(std::move(*bytes))
              : eng::Result<std::shared_ptr<ShapesData>>(eng::Error(bytes.error()));
    if (!picture) {
        eng::Log::Warning("library: no progress shown for " + name + ": " + picture.error());
        return;
    }
    progress_[{level.categoryID, level.imageID}] = CountProgress(**picture, record->shapesID);
}

}  // namespace nb
