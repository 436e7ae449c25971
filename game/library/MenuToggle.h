#pragma once
// MenuToggle: the look of a toggle of the category bar (TopBanner: the caption white when
// on, grey when off, and the bar scrolls to bring the tab into view) or of the bottom menu
// (bottomBanner: the check mark pops in when on, the background shows when off).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Text;
class Toggle;
}  // namespace eng

namespace nb {

class MenuToggle : public eng::Component {
  public:
    enum class BarKind : std::int32_t { TopBanner = 0, BottomBanner = 1 };

    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr eng::Color kOffGrey{0.5f, 0.5f, 0.5f, 1};

    BarKind kind = BarKind::TopBanner;
    eng::Text* label = nullptr;
    // Caption colours of a top-bar tab.
    eng::Color onColour = eng::Color::White();
    eng::Color offColour = kOffGrey;

    eng::Toggle* MyToggle() const { return toggle_; }
    void ShowState(bool isOn);
    // Scrolls the bar (the scroll view around the tab) so that this tab is wholly in view,
    // gliding there over kScrollSeconds, or at once when not animated. A tab in view leaves
    // the bar where it is; a press on the bar stops the glide (the scroll view kills it).
    void ScrollIntoView(bool animated = true);

    // An extent along the bar, in one space.
    struct Span {
        float min = 0, max = 0;
    };
    // How far the bar's content must move (> 0: to the right) to show tab inside view, with
    // up to margin to spare on the side it comes in from (so that the next tab peeks out),
    // without uncovering the view beyond the ends of content; 0 when tab is wholly in view.
    static float ShiftToShow(Span tab, Span view, Span content, float margin);

  protected:
    void Start() override;

  private:
    void Apply(bool isOn, bool animated);

    eng::Toggle* toggle_ = nullptr;
};

}  // namespace nb
