// The colouring screen's controller: start-up, the restore pass, taps and the way out.

#include "game/coloring/ColoringController.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenLoad.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/CaptureSize.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/TapArea.h"
#include "game/data/DataLoader.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/OpenPicture.h"
#include "game/graphics/RegionEdges.h"
#include "game/graphics/RegionNumbers.h"
#include "game/graphics/RegionOutline.h"
#include "game/library/AppContext.h"
#include "game/library/PictureCatalogue.h"
#include "game/storage/SwitchSettings.h"

namespace nb {
namespace {

// Both the HasScreen check and the load use this name, so it has to match the name the engine
// knows the screen by.
constexpr const char* kLibraryScreen = "Main";

// Cancels a picture read that is abandoned before it ended (the screen went away).
struct LoaderGuard {
    DataLoader& loader;
    bool finished = false;
    // Runs when the coroutine's frame is destroyed, also while it is suspended between two checks.
    // The guard is declared after the loader and so is destroyed before it, which keeps the
    // reference valid here.
    ~LoaderGuard() {
        if (!finished) loader.Cancel();
    }
};

// The catalogue of the run, when there is one.
const PictureCatalogue* CatalogueOf(const AppContext* app) {
    // Gives null both without an app and when the handle is empty, so callers test one pointer for
    // either case.
    return app ? app->catalogue.Get() : nullptr;
}

}  // namespace

ColoringController::ColoringController() = default;
ColoringController::~ColoringController() = default;

OpenPictureSource ColoringController::PictureSource() const {
    // The source may be called after the controller is gone, so it captures a handle instead of a
    // bare this and then answers with a default OpenPicture. Fields are read at each call, so a
    // later picture or colour selection shows up without asking for a new source.
    return [self = eng::Handle<const ColoringController>(this)] {
        OpenPicture open;
        const ColoringController* controller = self.Get();
        if (controller == nullptr) return open;
        open.picture = controller->shapesData.get();
        open.selectedIndex = controller->selectedIndex;
        open.owner = controller->shapesData;
        open.highlighting = controller->highlightImage &&
                            controller->highlightImage->gameObject().ActiveInHierarchy();
        return open;
    };
}

// Order matters here: the selection is copied before isSpecial is looked up with it, and isSpecial
// and the history must be ready before InitialImage reads them.
void ColoringController::Start() {
    if (app) {
        selectedImage = app->choice.imageId;
        selectedCategory = app->choice.categoryId;
    }
    modified = false;
    if (const PictureCatalogue* catalogue = CatalogueOf(app))
        isSpecial = catalogue->IsSpecial(selectedCategory, selectedImage);

    LoadData();
    // Counted straight after loading, before a tap can add to the history, so it stands for the
    // fills that came from storage.
    savedFills = currentHistory.shapesID.size();
    pausing_ = engine().applicationPausing.Connect([this] { SaveUnsaved(); });
    quitting_ = engine().applicationQuitting.Connect([this] { SaveUnsaved(); });

    // A picture already in the app's choice is shown at once. Otherwise the load is spread over
    // frames and the resize calls below do not wait for it, so they may run before shapesData is
    // set.
    if (app && app->choice.picture)
        InitialImage();
    else
        StartRoutine(LoadImage());
    ResizeCustomCanvas();
    ResizeArea();

    if (inputArea) {
        TapArea* area = inputArea->GetComponent<TapArea>();
        // An existing TapArea is reused, so the object does not end up with two of them.
        if (!area) area = &inputArea->AddComponent<TapArea>();
        area->owner = eng::Handle<ColoringController>(this);
    }
}

// Starts the read, then polls it once at the end of each frame so the screen keeps running
// meanwhile. Success continues in InitialImage, anything else in ShowLoadError.
eng::Routine ColoringController::LoadImage() {
    eng::Log::Info("Loading New Data");
    if (loadingPanel) loadingPanel->SetActive(true);

    DataLoader loader(*engine().services().resources, *engine().services().jobs);
    LoaderGuard guard{loader};
    loader.Start(app ? app->choice.path : std::string());
    std::int32_t state = loader.Check();
    while (state == DataLoader::kWorking) {
        co_await eng::EndOfFrame{};
        state = loader.Check();
    }
    // Set as soon as the read has ended, whether well or badly, so the guard cancels only a read
    // dropped halfway.
    guard.finished = true;

    if (loadingPanel) loadingPanel->SetActive(false);
    if (state != DataLoader::kDone || !loader.shapesData) {
        ShowLoadError();
        co_return;
    }
    // InitialImage takes the picture from the app's choice, not from the loader, so it must be
    // stored there first.
    if (app) app->choice.picture = loader.shapesData;
    InitialImage();
}

// Common end of both start paths. It sets up the layers, restores the fills, then fits and
// captures the picture; the helpers called below use shapesData unchecked, so the early return for
// a missing picture has to stay in front of them.
void ColoringController::InitialImage() {
    shapesData = app ? app->choice.picture : nullptr;
    if (!shapesData) {
        ShowLoadError();
        return;
    }
    const eng::SettingsStore* settings = engine().services().settings.get();

    if (canvasImage) canvasImage->Setup(true, false, false, false);
    const bool zone = switches::IsOn(settings, switches::kHighlight);
    if (highlightImage) highlightImage->Setup(false, true, false, zone);
    if (canvasEdges) canvasEdges->Setup(false, false);
    if (highlightEdges) highlightEdges->Setup(true, zone);
    // The regions' boundary edges, found once here and kept beside the picture.
    (void)OutlineOf(shapesData);
    if (specialImage) {
        if (isSpecial) {
            specialImage->gameObject().SetActive(true);
            LoadSpecialTexture();
            specialImage->SetTexture(specialTexture.get());
            specialImage->Setup(false, false, true, false);
        } else {
            specialImage->gameObject().SetActive(false);
        }
    }

    // Must come before the loop over paletteEntries, since this pass creates the entries and
    // settles their remaining counts.
    const std::int32_t restored = RestoreProgress();
    eng::Log::Info("Test: " + std::to_string(restored) + " filled regions restored, " +
                   std::to_string(uncoloredShape) + " to colour, highlight " +
                   (zone ? "pattern" : "plain grey"));
    for (PaletteEntry& entry : paletteEntries) entry.Init();

    // Fitting comes before PrepareRenderCamera, which frames the canvas rectangle at the size set
    // here.
    FitCanvas();
    MoveToTheNextNumber();
    ShowTools();
    SetAllDirty();
    PrepareRenderCamera();
}

// Walks the regions once, adding a palette button at the first region of each colour and counting
// filled and open regions. For colour indexes 0, 0, 1, -1, 1 with the first and last region
// filled, it adds two buttons, returns 2 and raises uncoloredShape by 2; the region with -1 counts
// in neither.
std::int32_t ColoringController::RestoreProgress() {
    std::int32_t restored = 0;
    // As a set, a region listed twice in the history is still restored once, and an id that the
    // picture lacks has no effect.
    const std::unordered_set<std::int32_t> filled(currentHistory.shapesID.begin(),
                                                  currentHistory.shapesID.end());
    std::vector<bool> seen;  // by colour index
    for (Shape& shape : shapesData->shapes) {
        const std::int32_t k = shape.colorIndex;
        if (k < 0) continue;
        const bool isFilled = filled.count(shape.id) != 0;
        const auto ku = static_cast<std::size_t>(k);
        if (ku >= seen.size()) seen.resize(ku + 1, false);
        if (!seen[ku]) {
            seen[ku] = true;
            // A colour index beyond the picture's colour table gets a white button instead of
            // reading past its end.
            const eng::Color color =
                ku < shapesData->colors.size() ? shapesData->colors[ku] : eng::Color{1, 1, 1, 1};
            AddNumberButton(k, color);
            if (isFilled && !paletteEntries.empty()) --paletteEntries.back().remaining;
        } else if (ku < paletteEntries.size()) {
            PaletteEntry& entry = paletteEntries[ku];
            entry.Calc_Rest(false);
            if (isFilled) --entry.remaining;
        }
        if (isFilled) {
            shape.Colored = true;
            ++restored;
        } else {
            ++uncoloredShape;
        }
    }
    return restored;
}

void ColoringController::SetAllDirty() {
    if (canvasImage) canvasImage->set();
    if (highlightImage) highlightImage->set();
    if (canvasEdges) canvasEdges->set();
    if (highlightEdges) highlightEdges->set();
    if (numbersText) numbersText->SetAllDirty();
    if (isSpecial && specialImage) specialImage->set();
}

void ColoringController::OnPointerClick(eng::PointerEventData& baseData) {
    // Read before the flag is cleared at the end: a click that closes a drag must not paint, but
    // the next one may.
    const bool wasDrag = dragged;
    clickInside = true;
    PicturePoint p;
    // Once finished, the replay shows regions unfilled that are filled: none takes a tap.
    if (!wasDrag && !PictureFinished() && ScreenOverPicture(baseData.position) &&
        ScreenToPicture(baseData.position, p)) {
        // Only an uncoloured region is filled. A region that is already coloured falls through to
        // the other test, so it cannot be filled a second time.
        const TapHit hit = HitTest(p.x, p.y);
        if (hit.region && !hit.region->Colored)
            FillRegion(*hit.region, true);
        else if (hit.otherColour)
            PulseWrongTap(*hit.otherColour);
    }
    dragged = false;
    clickInside = false;
}

void ColoringController::Update() {
    const auto* input = engine().GetSystem<eng::Input>();
    if (!input) return;
    // This holds on every frame while the key is down; backRequested makes Back act on the first
    // of them only.
    if (input->BackKeyHeld()) Back();
    DetectDrag(*input);
}

void ColoringController::Back() {
    if (backRequested) return;
    backRequested = true;
    if (loadingPanel) loadingPanel->SetActive(true);
    if (modified)
        SaveData();  // starts loadNextScene when it is done
    else
        StartRoutine(loadNextScene());
}

// Loads the library screen in the background and lets it take over only when it is ready. A load
// that has already begun makes a second call return at once.
eng::Routine ColoringController::loadNextScene() {
    if (operation) co_return;
    if (!engine().HasScreen(kLibraryScreen)) {
        // Nothing to go back to: stay on the picture, which stays playable.
        eng::Log::Warning("Test: the screen \"Main\" is not there; staying on \"Coloring\"");
        if (loadingPanel) loadingPanel->SetActive(false);
        // Cleared so that a later press of the back key is accepted again.
        backRequested = false;
        co_return;
    }
    operation = engine().LoadScreenAsync(kLibraryScreen);
    // Activation is held back until the loop below has seen the load through, then allowed after
    // it.
    operation->SetAllowActivation(false);
    float progress = 0;
    while (progress < 1) {
        if (operation->Failed()) {
            eng::Log::Error("Test: loading the screen \"Main\" failed");
            co_return;
        }
        // Progress is measured against kHeldProgress, so a load at half of that value gives 0.5
        // and one that reaches it gives 1 and ends the loop.
        progress = std::clamp(operation->Progress() / eng::ScreenLoad::kHeldProgress, 0.0f, 1.0f);
        if (progress >= 1) break;
        co_await eng::NextFrame{};
    }
    operation->SetAllowActivation(true);
}

void ColoringController::OnDestroy() {
    // Both callbacks capture this, so they are disconnected before the controller goes.
    pausing_.Disconnect();
    quitting_.Disconnect();
    sharedTexture.reset();
    // Only this visit's picture: one handed over for the next screen stays.
    if (app && (!shapesData || app->choice.picture == shapesData)) app->choice.picture.reset();
}

void ColoringController::ShowLoadError() {
    eng::Log::Error("Test: cannot open the picture \"" + (app ? app->choice.path : std::string()) +
                    "\"");
    if (loadingPanel) loadingPanel->SetActive(false);
    // Without a picture the labels would show their glyph source text.
    if (numbersText) numbersText->gameObject().SetActive(false);
    if (errorPanel) errorPanel->SetActive(true);
}

// Fills specialTexture from the catalogue entry's painted image. It stays null when there is no
// catalogue, entry or image name, or when reading fails; a texture loaded earlier is kept.
void ColoringController::LoadSpecialTexture() {
    const PictureCatalogue* catalogue = CatalogueOf(app);
    if (specialTexture || !catalogue) return;
    const auto* entry = catalogue->Find(selectedCategory, selectedImage);
    if (!entry || entry->SpecialImage.empty()) return;
    const eng::LoadedAsset asset = engine().services().resources->Load(entry->SpecialImage);
    // A failed load and a failed decode end in the same result, so the one check below reports
    // either.
    eng::Result<eng::Image> image =
        asset ? eng::DecodeImage((*asset)->bytes) : eng::Error(asset.failure());
    if (!image) {
        eng::Log::Error("Test: cannot read the painted image \"" + entry->SpecialImage +
                        "\": " + image.error());
        return;
    }
    specialTexture = std::make_unique<eng::Texture>(std::move(*image));
}

void ColoringController::FitCanvas() {
    // The picture keeps its aspect inside the picture area (imageParent), centred.
    if (!canvasImage || !imageParent || shapesData->imageWidth <= 0 || shapesData->imageHeight <= 0)
        return;
    const eng::Vec2 area = imageParent->Size();
    // Both sides are cast before dividing; whole-number division would turn 3 by 2 into 1 instead
    // of 1.5.
    const float aspect =
        static_cast<float>(shapesData->imageWidth) / static_cast<float>(shapesData->imageHeight);
    // Full width is tried first, and height takes over only when the result is too tall. In an
    // area of 1000 x 800 a 2:1 picture gets 1000 x 500, while a square one would need 1000 x 1000
    // and is cut back to 800 x 800.
    float w = area.x;
    float h = w / aspect;
    if (h > area.y) {
        h = area.y;
        w = h * aspect;
    }
    canvasImage->rectTransform().SetSizeDelta({w, h});
    if (overlayPicture) overlayPicture->SetSizeDelta({w, h});
}

void ColoringController::PrepareRenderCamera() {
    if (!renderCamera || !captureTexture || !canvasImage) return;
    captureTexture->Release();
    // The target follows the screen: a picture's declared size never decides its memory.
    const eng::UISystem* ui = eng::FindUISystem(engine());
    const PixelSize size = ui ? CaptureSize(shapesData->imageWidth, shapesData->imageHeight,
                                            ui->ScreenWidth(), ui->ScreenHeight())
                              : PixelSize{};
    captureTexture->SetSize(size.width, size.height);
    renderCamera->SetTargetTexture(captureTexture.get());
    // Frame the canvas rectangle exactly: the target has the picture's aspect, so half the
    // canvas's world height frames its whole width too, whatever the picture's shape.
    const auto* rect = canvasImage->gameObject().GetComponent<eng::RectTransform>();
    if (rect) {
        const eng::Rect r = rect->LocalRect();
        // The middles of the bottom and top edges in world space give the camera's centre and
        // height. With y at -3 and 5 the centre is 1 and the orthographic size 4; the camera keeps
        // its own z.
        const eng::Vec3 bottom = rect->TransformPoint({r.x + r.width / 2, r.y, 0});
        const eng::Vec3 top = rect->TransformPoint({r.x + r.width / 2, r.y + r.height, 0});
        const eng::Vec3 centre{(bottom.x + top.x) / 2, (bottom.y + top.y) / 2,
                               renderCamera->transform().WorldPosition().z};
        renderCamera->transform().SetWorldPosition(centre);
        // The lower bound keeps the size positive when the rectangle has no height.
        renderCamera->SetOrthographicSize(std::max(0.001f, (top.y - bottom.y) / 2));
    }
    // The camera is active just for this one capture; switched off again, it is left out of the
    // active cameras the interface system draws each frame.
    renderCamera->gameObject().SetActive(true);
    renderCamera->Render();
    renderCamera->gameObject().SetActive(false);
}

}  // namespace nb
