// The colouring controller's fill of one region and its answers: the colour-finished
// feedback and the picture-finished sequence.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/FinishVibration.h"
#include "game/coloring/PaletteButton.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/SoundManager.h"
#include "game/coloring/UiTweens.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionNumbers.h"
#include "game/library/AppContext.h"
#include "game/storage/SwitchSettings.h"

namespace nb {
namespace {

constexpr std::int64_t kVibrationMilliseconds = 50;
// The palette button's closing: its fill image fills, then the button shrinks away.
constexpr std::size_t kHiddenWhenDone = 1;
constexpr std::size_t kFilledWhenDone = 2;
constexpr float kFillSeconds = 0.3f;
constexpr float kShrinkDelay = 0.35f;
constexpr float kShrinkSeconds = 0.3f;
// The white cover of the finished picture.
constexpr float kCoverSeconds = 0.3f;

bool VibrationOn(const eng::Engine& engine) {
    if (!engine.HasServices()) return true;
    const eng::SettingsStore* settings = engine.services().settings.get();
    return switches::IsOn(settings, switches::kVibration);
}

void Play(const AppContext* app, SoundManager::Type type) {
    if (SoundManager* player = app ? app->sound.Get() : nullptr) player->PlaySound(type);
}

}  // namespace

void ColoringController::FillRegion(Shape& region, bool withSound) {
    // The replay clears the Colored flags of a finished picture, so they cannot tell what is
    // filled then: a finished picture, or a region its record holds already, takes no fill.
    const std::vector<std::int32_t>& filled = currentHistory.shapesID;
    if (PictureFinished() || std::find(filled.begin(), filled.end(), region.id) != filled.end())
        return;
    modified = true;
    --uncoloredShape;
    region.Colored = true;
    SetAllDirty();

    PaletteEntry* entry = nullptr;
    if (selectedIndex >= 0 && static_cast<std::size_t>(selectedIndex) < paletteEntries.size()) {
        entry = &paletteEntries[static_cast<std::size_t>(selectedIndex)];
        entry->Calc_Rest(true);
    }
    currentHistory.shapesID.push_back(region.id);

    if (entry && entry->complete) OnColorFinished(withSound);
    if (uncoloredShape == 0) OnPictureFinished(withSound);
}

void ColoringController::OnColorFinished(bool withSound) {
    if (VibrationOn(engine())) FinishVibration::Vibrate(kVibrationMilliseconds);
    if (withSound) Play(app, SoundManager::Type::OnFinishShape);

    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= paletteEntries.size())
        return;
    const eng::Handle<eng::Button> button =
        paletteEntries[static_cast<std::size_t>(selectedIndex)].button;
    const eng::Handle<ColoringController> self(this);
    auto retire = [self, button] {
        if (button) button->gameObject().SetActive(false);
        if (self) self->MoveToTheNextNumber();
    };
    if (!button) {
        retire();
        return;
    }
    eng::GameObject& root = button->gameObject();
    ShowFinished(root);  // the tick stays in view while the button closes
    if (root.ChildCount() > kHiddenWhenDone) root.GetChild(kHiddenWhenDone).SetActive(false);
    if (root.ChildCount() > kFilledWhenDone)
        if (auto* done = root.GetChild(kFilledWhenDone).GetComponent<eng::UIImage>())
            FillTo(engine(), *done, 1, Over(kFillSeconds));
    ScaleTo(engine(), button->transform(), 0,
            Over(kShrinkSeconds).After(kShrinkDelay).Then(retire));
}

void ColoringController::OnPictureFinished(bool withSound) {
    CreateShareTexture();  // first: every region is still shown filled
    if (finisher) finisher->OnCompleteColoring();
    if (highlightImage) highlightImage->gameObject().SetActive(false);
    if (numbersText) numbersText->gameObject().SetActive(false);
    ResetCameraZoom();
    if (finishCover) {
        finishCover->SetColor({1, 1, 1, 0});
        finishCover->gameObject().SetActive(true);
        AlphaTo(engine(), *finishCover, 1, Over(kCoverSeconds));
    }
    if (withSound) Play(app, SoundManager::Type::OnFinishDrawing);
}

}  // namespace nb
