/*
 * Compares the screen's size with the last one seen and has the controller refit the picture only
 * when it differs, while the canvas's reference width is checked every frame.
 */
#include "game/screens/ColoringFit.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/screens/CanvasFit.h"

namespace nb {

bool ColoringFit::Apply() {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    if (!ui) return false;
    const int w = ui->ScreenWidth();
    const int h = ui->ScreenHeight();
    if (auto* canvas = GetComponent<eng::Canvas>()) {
        const float reference =
            CanvasFit::ReferenceWidthFor(static_cast<float>(w), static_cast<float>(h));
        if (canvas->ReferenceWidth() != reference) canvas->SetReferenceWidth(reference);
    }
    // Going from 1280x720 to 720x1280 makes this true once; the next call finds equal sizes and
    // returns false.
    const bool changed = w != width_ || h != height_;
    width_ = w;
    height_ = h;
    return changed;
}

void ColoringFit::Awake() {
    // Ignoring the result still records the starting size, so the first Update lays nothing out
    // again unless the size has changed.
    Apply();  // the screen is built for this size
}

void ColoringFit::Update() {
    if (!Apply() || !test) return;
    eng::Log::Info("coloring: laid out again for " + std::to_string(width_) + "x" +
                   std::to_string(height_));
    test->FitToScreen();
}

}  // namespace nb
