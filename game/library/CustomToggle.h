#pragma once
// CustomToggle: the look of a toggle of the category bar (TopBanner: the caption white when
// on, grey when off, and the bar scrolls to bring the tab into view) or of the bottom menu
// (BottomBanner: the check mark pops in when on, the background shows when off).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Text;
class Toggle;
}  // namespace eng

namespace nb {

class CustomToggle : public eng::Component {
  public:
    enum class No3 : std::int32_t { TopBanner = 0, BottomBanner = 1 };

    static constexpr float kVisibleWindow = 600;  // layout units of the bar judged visible
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr eng::Color kOffGrey{0.5f, 0.5f, 0.5f, 1};

    No3 no3 = No3::TopBanner;
    eng::Text* Label = nullptr;
    // Caption colours of a top-bar tab.
    eng::Color OnColour = eng::Color::White();
    eng::Color OffColour = kOffGrey;

    eng::Toggle* MyToggle() const { return toggle_; }
    void Custom(bool isOn);
    // Scrolls the bar so that this tab is in view (a visible tab leaves it where it is).
    void NewMethod();
    // Whether placeholder lies inside the visible part of listContainer.
    static bool IsVisible(const eng::RectTransform& listContainer,
                          const eng::RectTransform& placeholder);

  protected:
    void Start() override;

  private:
    eng::Toggle* toggle_ = nullptr;
};

}  // namespace nb
