#pragma once
// The library screen's picture loader: one DataLoader per picture, shared by every list
// item that wants the same picture; at most four reads at once, the rest queued oldest first;
// items may cancel their callbacks; a bounded number of read pictures stay in memory, the
// least recently asked for unloaded first, and fewer after a low-memory notification.
//
// Load returns 0 when the picture is read already (no callback follows) and otherwise a
// positive id whose callback follows once, on the main thread, unless cancelled. Callbacks
// are called from the per-frame update, which finishes at most one load per frame.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/data/DataLoader.h"
#include "game/data/LibraryEntry.h"

namespace nb {

class LoadManager : public eng::Component {
  public:
    // Called once when a load ends: the entry and whether its picture was read.
    using LoadComplete = std::function<void(const std::shared_ptr<LibraryEntry>&, bool success)>;

    struct LoadingOperation {
        std::map<std::int32_t, LoadComplete> onLoadCompleteCallbacks;  // by load id
        std::shared_ptr<LibraryEntry> levelData;
        std::unique_ptr<DataLoader> levelFileLoader;  // none while queued
    };

    static constexpr std::int32_t MaxLoadingOperations = 4;

    // Asks for the picture of levelData; see the header comment for the result.
    std::int32_t Load(const std::shared_ptr<LibraryEntry>& levelData, LoadComplete callback);
    // Withdraws the callback under loadId (-1: all of them) of the load of levelId; a load
    // left without callbacks is stopped and dropped.
    void Cancel(const std::string& levelId, std::int32_t loadId);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::int32_t maxLoadedLevels = 25;  // read pictures kept in memory; 0: no limit
    std::int32_t globalId = 1;          // next load id
    std::list<std::unique_ptr<LoadingOperation>> queuedLoadingOperations;  // oldest first
    std::list<std::unique_ptr<LoadingOperation>> activeLoadingOperations;  // in start order
    std::list<std::shared_ptr<LibraryEntry>> loadedLevelsQueue;  // least recently asked first

    // The platform's low-memory notification lands here.
    void OnLowMemory();

  private:
    LoadingOperation* FindOperation(const std::string& levelId);
    void StartQueuedOperation();
    void UnloadLevels();
    void FinishOperation(std::list<std::unique_ptr<LoadingOperation>>::iterator op, bool success);

    eng::Connection lowMemoryConnection_;
};

}  // namespace nb
