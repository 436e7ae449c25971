// ColoringController's artwork capture: the canvas rendered off screen into captureTexture by
// renderCamera and read back as an image, and the share image of a finished picture.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionNumbers.h"

namespace nb {

namespace {

// Hides an object for the length of a capture and gives it back its own active flag after.
class HiddenDuringCapture {
  public:
    explicit HiddenDuringCapture(eng::GameObject* object)
        : object_(object), wasActive_(object && object->ActiveSelf()) {
        if (object_) object_->SetActive(false);
    }
    ~HiddenDuringCapture() {
        if (eng::GameObject* object = object_.Get()) object->SetActive(wasActive_);
    }
    HiddenDuringCapture(const HiddenDuringCapture&) = delete;
    HiddenDuringCapture& operator=(const HiddenDuringCapture&) = delete;

  private:
    eng::Handle<eng::GameObject> object_;
    bool wasActive_ = false;
};

}  // namespace

std::unique_ptr<eng::Image> ColoringController::RenderToTexture() {
    // The labels and the highlight are no part of the artwork. Both callers capture when the
    // picture is finished (they are hidden for good then) or the screen is being left; when
    // the player stays on the screen after a save (no library screen to go to), they are
    // shown again as they were.
    const HiddenDuringCapture labels(numbersText ? &numbersText->gameObject() : nullptr);
    const HiddenDuringCapture highlight(highlightImage ? &highlightImage->gameObject() : nullptr);

    eng::Camera* camera = renderCamera.Get();
    if (!camera || !captureTexture) {
        eng::Log::Warning("artwork: no capture camera or render target; nothing captured");
        return nullptr;
    }
    eng::UISystem* ui = eng::FindUISystem(engine());
    eng::Renderer* renderer = ui ? ui->GetRenderer() : nullptr;
    if (!renderer) {
        eng::Log::Warning("artwork: no renderer; nothing captured");
        return nullptr;
    }

    camera->gameObject().SetActive(true);
    if (camera->TargetTexture() != captureTexture.get())
        camera->SetTargetTexture(captureTexture.get());
    if (!camera->Drawer()) camera->SetDrawer(ui);
    camera->Render();  // brings the meshes up to date first
    eng::Result<eng::Image> pixels = renderer->ReadPixels(*captureTexture);
    camera->gameObject().SetActive(false);

    if (!pixels || pixels->Empty()) {
        eng::Log::Warning("artwork: the render target could not be read");
        return nullptr;
    }
    return std::make_unique<eng::Image>(std::move(*pixels));
}

void ColoringController::CreateShareTexture() {
    if (isSpecial) {
        // The painted image stands for a finished special picture, at its own size.
        if (specialTexture && !specialTexture->Empty()) {
            sharedTexture = std::make_unique<eng::Image>(specialTexture->Pixels());
            return;
        }
        eng::Log::Warning(
            "artwork: special picture without its painted image; capturing "
            "the canvas instead");
    }
    sharedTexture = RenderToTexture();
}

}  // namespace nb
