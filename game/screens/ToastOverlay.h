#pragma once
// ToastOverlay: the toast every screen shows, a dark pill with white text above the bottom
// of the screen: one line, or more lines in the widest pill for a message too long for one.
//
// While it lives it is the view of the engine's toast (it installs eng::Toast::onShow when
// it wakes and takes it back when it goes, unless a newer overlay took it meanwhile). A
// message fades in over kFadeSeconds, stays for the toast's length (about 2 s short, 3.5 s
// long) and fades out; a new message replaces the one on show and starts its time afresh.
// The pill takes no taps: the screen below stays usable.
//
//   Toast            the overlay (stretched over the canvas), last child so it draws on top
//     Box            the pill, as wide as its text (at most kMaxWidth); hidden while
//                    nothing shows
//       Text         the message
// Main-thread use only.

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Texture;
class UIImage;
}  // namespace eng

namespace nb {

struct ScreenFonts;

class ToastOverlay : public eng::Component {
  public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kHeight = 60;       // the pill, layout units
    static constexpr float kPadding = 32;      // left and right of the text
    static constexpr float kBottom = 190;      // above the safe area's bottom edge
    static constexpr float kMaxWidth = 560;    // longer messages wrap onto more lines
    static constexpr float kLinePadding = 14;  // above and below wrapped lines

    eng::RectTransform* box = nullptr;
    eng::UIImage* pill = nullptr;
    eng::CanvasGroup* fader = nullptr;
    eng::Text* messageText = nullptr;
    float pixelsPerUnit = 1;  // for painting the pill at its shown size

    // Shows text for seconds (plus the fades).
    void Show(const std::string& text, float seconds);
    // The message on show, empty when none.
    const std::string& Showing() const { return showing_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Hide();

    static inline ToastOverlay* current_ = nullptr;  // the overlay the toast shows on
    std::unique_ptr<eng::Texture> pill_;
    std::string showing_;
    float elapsed_ = 0;
    float seconds_ = 0;
};

// The toast overlay as the last child of canvas, its pill bottom units above the canvas's
// bottom edge; pixelsPerUnit is screen pixels per layout unit.
ToastOverlay& BuildToast(eng::GameObject& canvas, const ScreenFonts& faces, float pixelsPerUnit,
                         float bottom = ToastOverlay::kBottom);

}  // namespace nb
