/*
 * Reads pictures for library entries by moving load operations from a waiting list to a bounded
 * running list and polling the running ones from Update. Load joins or creates an operation and
 * records its entry as the latest asked for; when a read ends, FinishOperation runs the callbacks
 * and lets a waiting operation start. Operations are matched by entry id, and the same lookup
 * keeps entries that are still loading from being unloaded.
 */
#include "game/data/LoadManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LowMemory.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Services.h"

namespace nb {

void LoadManager::Awake() {
    // Ids start at 1 because Load answers 0 for a picture that is read already.
    globalId = 1;
    // The connection is a member: the registration ends with the component.
    eng::Services& services = engine().services();
    lowMemoryConnection_ = services.lowMemory.Subscribe([this] { OnLowMemory(); });
}

void LoadManager::OnDestroy() {
    lowMemoryConnection_.Disconnect();
    // Abandoned reads finish on the job pool; their results are never looked at.
    for (auto& op : activeLoadingOperations)
        if (op->levelFileLoader) op->levelFileLoader->Cancel();
    activeLoadingOperations.clear();
    queuedLoadingOperations.clear();
}

std::int32_t LoadManager::Load(const std::shared_ptr<LibraryEntry>& levelData,
                               LoadComplete callback) {
    const std::int32_t id = globalId++;

    std::unique_ptr<LoadingOperation> created;
    LoadingOperation* op = FindOperation(levelData->id);
    if (!op) {
        created = std::make_unique<LoadingOperation>();
        created->levelData = levelData;
        op = created.get();
    }

    // The most recently asked for goes last; the unloading step runs before it is appended.
    loadedLevelsQueue.remove(levelData);
    // The entry is out of the list here, so its own picture cannot be unloaded, and a place is
    // freed for it: with 25 other entries and a limit of 25 the oldest goes, unless still loading,
    // and the append makes 25 again.
    UnloadLevels();
    loadedLevelsQueue.push_back(levelData);

    if (levelData->levelFileData) return 0;  // a new operation is simply dropped

    // A second request for a picture still loading adds its callback here under its own id, so one
    // read serves both.
    op->onLoadCompleteCallbacks[id] = std::move(callback);
    if (created) {
        queuedLoadingOperations.push_back(std::move(created));
        StartQueuedOperation();
    }
    return id;
}

void LoadManager::Cancel(const std::string& levelId, std::int32_t loadId) {
    LoadingOperation* op = FindOperation(levelId);
    if (!op) return;
    if (loadId == -1) {
        op->onLoadCompleteCallbacks.clear();
    } else {
        op->onLoadCompleteCallbacks.erase(loadId);
    }
    if (!op->onLoadCompleteCallbacks.empty()) return;

    if (op->levelFileLoader) op->levelFileLoader->Cancel();
    // op is only compared by address, as the first remove_if may already have destroyed it.
    auto same = [op](const std::unique_ptr<LoadingOperation>& o) { return o.get() == op; };
    activeLoadingOperations.remove_if(same);
    queuedLoadingOperations.remove_if(same);
    // The freed slot is used at the next Load or the next finish.
}

void LoadManager::Update() {
    for (auto it = activeLoadingOperations.begin(); it != activeLoadingOperations.end(); ++it) {
        const std::int32_t result = (*it)->levelFileLoader->Check();
        if (result != DataLoader::kWorking) {
            // This erases the node under the iterator, and the callbacks may change the list, so
            // the loop cannot go on afterwards.
            FinishOperation(it, result == DataLoader::kDone);
            return;  // at most one finish per frame
        }
    }
}

void LoadManager::FinishOperation(std::list<std::unique_ptr<LoadingOperation>>::iterator it,
                                  bool success) {
    // Taken out first: a callback may Load or Cancel, and must not find a finished operation.
    std::unique_ptr<LoadingOperation> op = std::move(*it);
    activeLoadingOperations.erase(it);
    for (auto& [id, callback] : op->onLoadCompleteCallbacks)
        if (callback) callback(op->levelData, success);
    // A Load made by a callback may have taken the freed slot, in which case nothing starts here.
    StartQueuedOperation();
}

LoadManager::LoadingOperation* LoadManager::FindOperation(const std::string& levelId) {
    for (auto* list : {&activeLoadingOperations, &queuedLoadingOperations})
        for (auto& op : *list)
            if (op->levelData->id == levelId) return op.get();
    return nullptr;
}

void LoadManager::StartQueuedOperation() {
    if (queuedLoadingOperations.empty() ||
        std::ssize(activeLoadingOperations) >= MaxLoadingOperations)
        return;
    activeLoadingOperations.push_back(std::move(queuedLoadingOperations.front()));
    queuedLoadingOperations.pop_front();
    LoadingOperation& op = *activeLoadingOperations.back();
    op.levelFileLoader =
        std::make_unique<DataLoader>(*engine().services().resources, *engine().services().jobs);
    op.levelFileLoader->Start(op.levelData);
}

void LoadManager::UnloadLevels() {
    if (maxLoadedLevels == 0) return;
    const std::int64_t n = std::ssize(loadedLevelsQueue);
    // Goes from the newest surplus entry down to the oldest, so an erase never shifts an index
    // still to be visited. With fewer entries than the limit the start is negative and nothing is
    // unloaded.
    for (std::int64_t i = n - maxLoadedLevels; i >= 0; --i) {
        auto it = std::next(loadedLevelsQueue.begin(), static_cast<long>(i));
        if (FindOperation((*it)->id)) continue;  // still loading: stays
        (*it)->levelFileData.reset();
        loadedLevelsQueue.erase(it);
    }
}

void LoadManager::OnLowMemory() {
    const std::int64_t count = std::ssize(loadedLevelsQueue);
    // At least 1, because 0 would lift the limit. With 10 entries the limit becomes 8, and
    // UnloadLevels drops indexes 2, 1 and 0, leaving 7 if none of those is loading.
    maxLoadedLevels = static_cast<std::int32_t>(std::max<std::int64_t>(1, count - 2));
    eng::Log::Info("Low memory, setting maxLoadedLevels to " + std::to_string(maxLoadedLevels) +
                   " (Num loaded levels == " + std::to_string(count) + ")");
    UnloadLevels();
    engine().services().resources->UnloadUnused();
    eng::ReclaimFreeMemory();
}

}  // namespace nb
