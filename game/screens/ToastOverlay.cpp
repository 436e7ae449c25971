/*
 * Shows the engine's toast messages as a pill that is sized and painted for each message, then
 * faded in and out. BuildToast makes the objects and hands their pointers to the component. Awake
 * routes the engine's toast to Show, which lays out the pill and restarts the time; Update then
 * derives the opacity from the elapsed time until Hide ends the message. A non-empty showing_
 * marks a message as running.
 */
#include "game/screens/ToastOverlay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/ScreenFonts.h"
#include "game/screens/ScreenTheme.h"
#include "game/screens/ShapeArt.h"

namespace nb {

void ToastOverlay::Awake() {
    current_ = this;
    eng::Engine& e = engine();
    if (!e.HasServices() || !e.services().toast) return;
    ToastOverlay* self = this;
    e.services().toast->onShow = [self](const std::string& text, float seconds) {
        // The pointer is compared before it is used, so a call cannot reach an overlay that has
        // gone or been replaced.
        if (current_ == self) self->Show(text, seconds);
    };
}

void ToastOverlay::OnDestroy() {
    // An overlay that has been replaced must leave onShow alone: it now belongs to the newer one.
    if (current_ != this) return;
    current_ = nullptr;
    eng::Engine& e = engine();
    if (e.HasServices() && e.services().toast) e.services().toast->onShow = nullptr;
}

void ToastOverlay::Show(const std::string& text, float seconds) {
    if (!box || !messageText) return;
    showing_ = text;
    elapsed_ = 0;
    seconds_ = seconds;
    messageText->SetText(text);
    // An earlier long message may have left the text wrapping, so this is undone before the
    // one-line width is measured.
    messageText->SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
    // A message too long for one line (a file name, say) wraps at the widest pill, which
    // grows taller to hold its lines.
    const float oneLine = messageText->PreferredWidth() + 2 * kPadding;
    const bool wraps = oneLine > kMaxWidth;
    const float width = wraps ? kMaxWidth : oneLine;
    // The width goes in before the wrapped height is measured: the text is stretched inside the
    // box, so at 560 units it has 560 - 2 * 32 = 496 to wrap in.
    box->SetSizeDelta({width, kHeight});
    float height = kHeight;
    if (wraps) {
        messageText->SetHorizontalOverflow(eng::HorizontalOverflow::Wrap);
        height = std::max(kHeight, messageText->PreferredHeight() + 2 * kLinePadding);
        box->SetSizeDelta({width, height});
    }
    if (pill) {
        // The software renderer draws sprites unsliced: the pill is painted at its size.
        auto painted = std::make_unique<eng::Texture>(
            RoundedRectImage(layout::Pixels(width, pixelsPerUnit),
                             layout::Pixels(height, pixelsPerUnit), kHeight / 2 * pixelsPerUnit));
        // The image holds a plain pointer, so it gets the new texture before the move into pill_
        // frees the old one.
        pill->SetSprite(painted.get());
        pill_ = std::move(painted);
    }
    if (fader) fader->SetAlpha(0);
    box->gameObject().SetActive(true);
}

void ToastOverlay::Hide() {
    showing_.clear();
    if (box) box->gameObject().SetActive(false);
}

void ToastOverlay::Update() {
    if (showing_.empty()) return;
    elapsed_ += engine().clock().DeltaTime();
    // For a 2 s message the total is 2.4 s: the opacity is 0.5 at 0.1 s, 1 from 0.2 to 2.2 s, and
    // 0.5 again at 2.3 s.
    const float total = seconds_ + 2 * kFadeSeconds;
    if (elapsed_ >= total) return Hide();
    const float in = elapsed_ / kFadeSeconds;
    const float out = (total - elapsed_) / kFadeSeconds;
    if (fader) fader->SetAlpha(std::clamp(std::min(in, out), 0.0f, 1.0f));
}

ToastOverlay& BuildToast(eng::GameObject& canvas, const ScreenFonts& faces, float pixelsPerUnit,
                         float bottom) {
    using namespace layout;
    eng::RectTransform& overlay = Child(canvas, "Toast");
    Stretch(overlay);
    auto& toast = overlay.gameObject().AddComponent<ToastOverlay>();
    toast.pixelsPerUnit = pixelsPerUnit;
    eng::RectTransform& box = Child(overlay.gameObject(), "Box");
    // Anchor and pivot are both at the bottom centre, so a taller pill grows upwards and its lower
    // edge stays put.
    box.SetAnchors({0.5f, 0}, {0.5f, 0});
    box.SetPivot({0.5f, 0});
    box.SetAnchoredPosition({0, bottom});
    box.SetSizeDelta({ToastOverlay::kMaxWidth, ToastOverlay::kHeight});
    toast.box = &box;
    toast.pill = &Fill(box.gameObject(), theme::kInk);
    toast.pill->SetRaycastTarget(false);
    toast.fader = &box.gameObject().AddComponent<eng::CanvasGroup>();
    toast.fader->SetBlocksRaycasts(false);
    eng::RectTransform& text = Child(box.gameObject(), "Text");
    Stretch(text, ToastOverlay::kPadding, 0, ToastOverlay::kPadding, 0);
    toast.messageText = &Label(text.gameObject(), faces.bold, theme::fontsize::kBody,
                               eng::Color::White(), eng::TextAnchor::MiddleCenter, "");
    box.gameObject().SetActive(false);
    overlay.gameObject().SetLayerRecursively(eng::kInterfaceLayer);
    return toast;
}

}  // namespace nb
