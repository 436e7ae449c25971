#include "game/data/DataLoader.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace nb {

void DataLoader::Start(std::shared_ptr<LevelData> data) {
    levelData = std::move(data);
    requestedPath_ = levelData->ResourcesPath;
    resourceRequest = resources_.LoadAsync(requestedPath_);
}

void DataLoader::Start(const std::string& path) {
    eng::Log::Info(path);
    requestedPath_ = path;
    resourceRequest = resources_.LoadAsync(path);
}

std::int32_t DataLoader::Check() {
    // A stopped read may hold a partial picture: a cancelled load never publishes anything.
    if (cancelled_) return kFailed;
    if (resourceRequest && resourceRequest->Done()) {
        const eng::LoadedAsset loaded = resourceRequest->Asset();
        resourceRequest.reset();
        if (!loaded) {
            // A load from a bare path has no catalogue entry: its path stands in for both.
            const std::string& id = levelData ? levelData->Id : requestedPath_;
            const std::string& path = levelData ? levelData->ResourcesPath : requestedPath_;
            eng::Log::Error(
                "[LevelLoadManager] Error loading level btyes file from resources. Id: " + id +
                ", Resource path: " + path + "_bytes");
            return kFailed;
        }
        const std::shared_ptr<const eng::BinaryAsset>& asset = *loaded;
        loadWorker = std::make_shared<LoadWorker>(asset->bytes);
        loadWorker->StartWorker();
        resources_.Release(asset);
        return kWorking;
    }
    if (loadWorker && loadWorker->Stopped()) {
        if (loadWorker->error.empty()) {
            if (levelData) levelData->LevelFileData = loadWorker->data;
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
