/*
 * Turns the safe area from pixels into fractions of the screen and uses them as the object's
 * anchors, so 100 of 1000 pixels gives 0.1.
 */
#include "game/screens/SafeAreaPanel.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nb {

void SafeAreaPanel::Apply() {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    if (!ui) return;
    const float w = static_cast<float>(ui->ScreenWidth());
    const float h = static_cast<float>(ui->ScreenHeight());
    const eng::Rect area = ui->SafeArea();
    const eng::Rect anchors{area.x / w, area.y / h, area.width / w, area.height / h};
    // Unchanged fractions end here, so a still window costs no layout change each frame.
    if (anchors == applied_) return;
    applied_ = anchors;
    eng::RectTransform& rect = eng::EnsureRectTransform(gameObject());
    rect.SetAnchors({anchors.x, anchors.y}, {anchors.xMax(), anchors.yMax()});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

}  // namespace nb
