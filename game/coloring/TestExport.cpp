// Test: the share bar's save and share of the finished picture.

#include "engine/core/Log.h"
#include "game/coloring/Test.h"
#include "game/export/SSManager.h"
#include "game/library/AppContext.h"

namespace nb {

void Test::Save() {
    if (!SharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    // A missing app context and an empty gallery handle both end in the one warning below.
    SSManager* gallery = app ? app->gallery.Get() : nullptr;
    if (!gallery) {
        eng::Log::Warning("Test: no SSManager to save with");
        return;
    }
    gallery->SaveToGallery(*SharedTexture);
}

// Fails the same way as Save: a log line and no change to the gallery.
void Test::Share() {
    if (!SharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    SSManager* gallery = app ? app->gallery.Get() : nullptr;
    if (!gallery) {
        eng::Log::Warning("Test: no SSManager to share with");
        return;
    }
    // Save_Temporarily takes no argument, so the picture must be placed on the manager before the
    // call.
    gallery->SharedTexture = *SharedTexture;
    gallery->Save_Temporarily();
}

}  // namespace nb
