#include "game/data/DataLoader.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace nb {

bool DataLoader::IsOutsideResources(const std::string& path) {
    return std::filesystem::path(path).is_absolute();
}

void DataLoader::Request(const std::string& path) {
    requestedPath_ = path;
    if (!IsOutsideResources(path)) {
        resourceRequest = resources_.LoadAsync(path);
        return;
    }
    // A file of the player's: a few hundred kilobytes, read at once; the request it
    // answers is done from the start, as a cached resource's is.
    resourceRequest = std::make_shared<eng::ResourceRequest>(path);
    eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(path);
    if (!bytes) {
        resourceRequest->Complete(bytes.failure());
        return;
    }
    auto asset = std::make_shared<eng::BinaryAsset>();
    asset->path = path;
    asset->bytes = std::move(*bytes);
    resourceRequest->Complete(std::shared_ptr<const eng::BinaryAsset>(std::move(asset)));
}

void DataLoader::Start(std::shared_ptr<LibraryEntry> data) {
    levelData = std::move(data);
    Request(levelData->resourcesPath);
}

void DataLoader::Start(const std::string& path) {
    eng::Log::Info(path);
    Request(path);
}

std::int32_t DataLoader::Check() {
    // A stopped read may hold a partial picture: a cancelled load never publishes anything.
    if (cancelled_) return kFailed;
    if (resourceRequest && resourceRequest->Done()) {
        const eng::LoadedAsset loaded = resourceRequest->Asset();
        resourceRequest.reset();
        if (!loaded) {
            // A load from a bare path has no catalogue entry: its path stands in for both.
            const std::string& id = levelData ? levelData->id : requestedPath_;
            const std::string& path = levelData ? levelData->resourcesPath : requestedPath_;
            eng::Log::Error(
                "[LevelLoadManager] Error loading level btyes file from resources. Id: " + id +
                ", Resource path: " + path + "_bytes");
            return kFailed;
        }
        const std::shared_ptr<const eng::BinaryAsset>& asset = *loaded;
        loadWorker = std::make_shared<LoadWorker>(asset->bytes);
        loadWorker->StartWorker(jobs_);
        resources_.Release(asset);
        return kWorking;
    }
    if (loadWorker && loadWorker->Stopped()) {
        if (loadWorker->error.empty()) {
            if (levelData) levelData->levelFileData = loadWorker->data;
            shapesData = loadWorker->data;
            loadWorker.reset();
            return kDone;
        }
        eng::Log::Error("[LevelLoadManager] Error loading level file with Id. Error message: " +
                        loadWorker->error);
        return kFailed;
    }
    return kWorking;
}

void DataLoader::Cancel() {
    cancelled_ = true;
    if (loadWorker) loadWorker->Stop();
}

}  // namespace nb
