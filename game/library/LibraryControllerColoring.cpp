// LibraryController: handing a picture to the colouring screen and loading that screen.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenLoad.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"

namespace nb {

void LibraryController::StartColoring(std::int32_t catID, std::int32_t imgID) {
    PictureChoice& choice = Choice();
    // Dropping the old picture before the lookup means unknown ids return without leaving it in
    // the choice.
    choice.picture.reset();
    const std::int32_t at = PositionOf(catID, imgID);
    if (at < 0) return;
    const LibraryEntry& entry =
        *levelDatas[static_cast<std::size_t>(PageOf(catID))][static_cast<std::size_t>(at)];
    choice.path = entry.resourcesPath;
    if (entry.levelFileData) choice.picture = entry.levelFileData;
    eng::Log::Info("library: colour " + std::to_string(catID) + "_" + std::to_string(imgID) +
                   " \"" + entry.resourcesPath + "\"" +
                   (entry.levelFileData ? " (handed over)" : ""));
    StartRoutine(LoadNextScene());
}

eng::Routine LibraryController::LoadNextScene() {
    // loading_ doubles as the busy flag: a call while it is set ends here. This routine resets it
    // only on failure, so a failed load can be tried again.
    if (loading_) co_return;
    if (loadingPanel) loadingPanel->SetActive(true);
    loading_ = engine().LoadScreenAsync(kColoringScreen);
    loading_->SetAllowActivation(false);
    for (;;) {
        if (loading_->Failed()) {
            eng::Log::Error("library: loading the screen \"Coloring\" failed");
            if (loadingPanel) loadingPanel->SetActive(false);
            loading_.reset();
            co_return;
        }
        // With activation held back, reaching kHeldProgress counts as loaded. Dividing by it
        // stretches the range to 0..1, so half of kHeldProgress gives 0.5 and the full value
        // passes the test below.
        const float progress =
            std::clamp(loading_->Progress() / eng::ScreenLoad::kHeldProgress, 0.0f, 1.0f);
        if (progress >= 1) {
            loading_->SetAllowActivation(true);
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

}  // namespace nb
