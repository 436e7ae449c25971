/*
 * Builds a two-button dialog as a tree of rectangles under the canvas and wires both buttons to
 * hide that tree before their action runs. The card, its texts and its buttons all hang below the
 * cover, so switching the cover off closes everything at once. Card and pill textures come from
 * the caller's paint at the same sizes the rectangles get, which keeps the round corners
 * undistorted.
 */
#include "game/screens/DialogCard.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/ScreenFonts.h"
#include "game/screens/ScreenTheme.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;
using namespace theme;

constexpr Vec2 kCardSize{500, 300};
constexpr Vec2 kButtonSize{180, 60};
constexpr float kCardRadius = 28;

}  // namespace

GameObject& BuildDialogCard(const ScreenFonts& faces, const PaintShape& paint, GameObject& canvas,
                            const char* name, const char* heading, const char* detail,
                            DialogChoice left, DialogChoice right, eng::WeakRef owner) {
    RectTransform& cover = Child(canvas, name);
    Stretch(cover);
    Fill(cover.gameObject(), kScrim);
    RectTransform& card = Child(cover.gameObject(), "Card");
    Centre(card, kCardSize);
    Fill(card.gameObject(), kPaper, paint(kCardSize.x, kCardSize.y, kCardRadius));
    RectTransform& title = Child(card.gameObject(), "Heading");
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetAnchoredPosition({0, -28});
    title.SetSizeDelta({-2 * kPanelPadding, 80});
    Label(title.gameObject(), faces.display, fontsize::kPanelHeading, kInk,
          TextAnchor::MiddleCenter, heading)
        .SetHorizontalOverflow(eng::HorizontalOverflow::Wrap);
    RectTransform& text = Child(card.gameObject(), "Detail");
    text.SetAnchors({0, 1}, {1, 1});
    text.SetPivot({0.5f, 1});
    // Measured down from the card's top: the heading fills 28 to 108, so the detail starts at 116
    // and ends at 172, clear of the buttons, whose top is at 300 - 28 - 60 = 212.
    text.SetAnchoredPosition({0, -116});
    text.SetSizeDelta({-2 * kPanelPadding, 56});
    Label(text.gameObject(), faces.body, fontsize::kDetail, kMuted, TextAnchor::MiddleCenter,
          detail)
        .SetHorizontalOverflow(eng::HorizontalOverflow::Wrap);

    // Both buttons share this texture, since Fill applies their colours separately. A radius of
    // half the height (30) makes the ends half circles.
    eng::Texture* pill = paint(kButtonSize.x, kButtonSize.y, kButtonSize.y / 2);
    GameObject* coverObject = &cover.gameObject();
    auto button = [&](DialogChoice& choice, Color colour, float dx) {
        RectTransform& rect = Child(card.gameObject(), choice.caption);
        Fill(rect.gameObject(), colour, pill);
        RectTransform& caption = Child(rect.gameObject(), "Label");
        Stretch(caption);
        Label(caption.gameObject(), faces.bold, fontsize::kDetail + 1, Color::White(),
              TextAnchor::MiddleCenter, choice.caption);
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({dx, 28});
        rect.SetSizeDelta(kButtonSize);
        // The listener outlives this function, so it copies the cover's pointer and takes the
        // action over by move.
        rect.gameObject().AddComponent<eng::Button>().onClick.AddListener(
            owner, [coverObject, action = std::move(choice.action)] {
                coverObject->SetActive(false);
                // Calling an empty std::function throws, so a choice without an action just closes
                // the dialog.
                if (action) action();
            });
    };
    // 180 / 2 + 8 = 98: centres at -98 and 98 leave 16 units between the buttons.
    const float x = kButtonSize.x / 2 + 8;
    button(left, kMuted, -x);
    button(right, kCoral, x);
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

}  // namespace nb
