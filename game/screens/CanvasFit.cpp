/*
 * Derives a canvas reference width from the screen's aspect ratio and applies it on waking and at
 * every update.
 */
#include "game/screens/CanvasFit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace nb {

float CanvasFit::ReferenceWidthFor(float width, float height) {
    if (width <= 0 || height <= 0) return kMinWidth;
    // 1600x800 gives 800 * 1600 / 800 = 1600; 540x960 gives 450, raised to 600.
    return std::max(kMinWidth, kMinHeight * width / height);
}

void CanvasFit::Apply() {
    auto* canvas = GetComponent<eng::Canvas>();
    const eng::UISystem* ui = eng::FindUISystem(engine());
    if (!canvas || !ui) return;
    const float reference = ReferenceWidthFor(static_cast<float>(ui->ScreenWidth()),
                                              static_cast<float>(ui->ScreenHeight()));
    if (canvas->ReferenceWidth() != reference) canvas->SetReferenceWidth(reference);
}

}  // namespace nb
