// Test: the share bar's save and share of the finished picture.

#include "engine/core/Log.h"
#include "game/coloring/Test.h"
#include "game/storage/SSManager.h"

namespace nb {

// Works only while SharedTexture is held: finishing the picture makes it, and WriteSave drops it
// when the player leaves.
void Test::Save() {
    if (!SharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    if (!SSManager::instance) {
        eng::Log::Warning("Test: no SSManager to save with");
        return;
    }
    SSManager::instance->SaveToGallery(*SharedTexture);
}

void Test::Share() {
    if (!SharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    if (!SSManager::instance) {
        eng::Log::Warning("Test: no SSManager to share with");
        return;
    }
    // Save_Temporarily takes no argument, so the picture is put into the manager's own field
    // before the call.
    SSManager::instance->SharedTexture = *SharedTexture;
    SSManager::instance->Save_Temporarily();
}

}  // namespace nb
