// ColoringController: the share bar's save and share of the finished picture.

#include "engine/core/Log.h"
#include "game/coloring/ColoringController.h"
#include "game/export/ExportManager.h"
#include "game/library/AppContext.h"

namespace nb {

// The manager gets the picture as an argument here and its own sharedTexture field stays
// untouched, unlike in Share.
void ColoringController::Save() {
    if (!sharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    ExportManager* gallery = app ? app->gallery.Get() : nullptr;
    if (!gallery) {
        eng::Log::Warning("Test: no SSManager to save with");
        return;
    }
    gallery->SaveToGallery(*sharedTexture);
}

void ColoringController::Share() {
    if (!sharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    ExportManager* gallery = app ? app->gallery.Get() : nullptr;
    if (!gallery) {
        eng::Log::Warning("Test: no SSManager to share with");
        return;
    }
    // Save_Temporarily takes no picture as an argument, so the manager's sharedTexture field has
    // to be set before the call.
    gallery->sharedTexture = *sharedTexture;
    gallery->Save_Temporarily();
}

}  // namespace nb
