/*
 * Builds the settings page's controls and wires them to a SettingsPanel component placed on the
 * page itself. The rounded textures are painted first and the panel is added next, because the
 * helpers that lay out cards and buttons need both. A running top offset then stacks three switch
 * cards, a row of links and the clear-all button down one column. The panel receives pointers to
 * the toggles and to two dialogs, which are built under the canvas instead of the page. Button
 * clicks reach the panel as member function calls registered with its watch reference.
 */
#include "game/screens/SettingsPage.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "game/library/ToggleSwitch.h"
#include "game/screens/DialogCard.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/ScreenFonts.h"
#include "game/screens/ScreenTheme.h"
#include "game/settings/SettingsPanel.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;
using namespace theme;

// The column, layout units from the top of the page.
constexpr float kColumnWidth = 552;
constexpr float kColumnTop = 72;  // under the page's heading
constexpr float kCardHeight = 84;
constexpr float kCardSpacing = 12;
// Wider than the spacing between cards, so the switches, the links and the clear-all button read
// as separate groups.
constexpr float kSectionGap = 28;
constexpr float kButtonHeight = 60;
constexpr float kCardRadius = 18;
// The switch.
constexpr Vec2 kTrack{76, 42};
constexpr float kKnob = 34;
// The gap between knob and track edge: (42 - 34) / 2 = 4 units, reused at both ends of the knob's
// travel.
constexpr float kKnobInset = (kTrack.y - kKnob) / 2;
// The ground of a card.
constexpr Color kCard = Color::White();
// The theme keeps the track colours as bytes while Fill takes float colours, hence the division:
// 204 becomes 0.8.
constexpr Color kTrackOff{kSwitchTrackOff.r / 255.0f, kSwitchTrackOff.g / 255.0f,
                          kSwitchTrackOff.b / 255.0f, 1};
constexpr Color kTrackOn{kSwitchTrackOn.r / 255.0f, kSwitchTrackOn.g / 255.0f,
                         kSwitchTrackOn.b / 255.0f, 1};

// Borrowed textures, painted once per size and shared by the controls of that size. The painter
// keeps them as long as the screen.
struct Shapes {
    eng::Texture* card = nullptr;
    eng::Texture* track = nullptr;
    eng::Texture* knob = nullptr;
    eng::Texture* wide = nullptr;   // the clear-all button
    eng::Texture* third = nullptr;  // a third of the column: the link buttons
};

// What the helpers below share. It lives only while the page is being built, so a callback must
// not capture it.
struct Builder {
    const ScreenFonts& faces;
    Shapes shapes;
    SettingsPanel& panel;
};

// A band of the column: top units below the column's top, height units high.
RectTransform& Band(GameObject& column, const char* name, float top, float height) {
    // Anchored to both top corners of the column, so a width delta of 0 means the column's full
    // width. Offsets grow downwards, hence the minus sign on top.
    RectTransform& rect = Child(column, name);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta({0, height});
    return rect;
}

// A pill button with a white caption; calls action when clicked.
template <class Action>
RectTransform& Pill(const Builder& b, GameObject& parent, const char* name, const char* caption,
                    Color colour, eng::Texture* shape, Action action,
                    int size = fontsize::kDetail + 1) {
    // The button's own rectangle is left for the caller to anchor and size; only the label is
    // stretched here.
    RectTransform& rect = Child(parent, name);
    Fill(rect.gameObject(), colour, shape);
    RectTransform& text = Child(rect.gameObject(), "Label");
    Stretch(text);
    Label(text.gameObject(), b.faces.bold, size, Color::White(), TextAnchor::MiddleCenter, caption);
    // Captures the panel's address and not b, which is gone by the time anyone clicks. The panel's
    // watch reference is passed as the listener's owner.
    rect.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        b.panel.Watch(), [p = &b.panel, action] { (p->*action)(); });
    return rect;
}

// A card with a title, an explanation and a switch at its right; returns the toggle.
eng::Toggle& SwitchCard(const Builder& b, GameObject& column, const char* name, float top,
                        const char* title, const char* detail) {
    RectTransform& card = Band(column, name, top, kCardHeight);
    auto& ground = Fill(card.gameObject(), kCard, b.shapes.card);
    RectTransform& heading = Child(card.gameObject(), "Title");
    // Title and detail share the card's height at its middle, 42 units. Both leave 76 + 2 * 20 =
    // 116 units free on the right, so long text stays clear of the switch.
    Stretch(heading, kPanelPadding, kCardHeight / 2, kTrack.x + 2 * kPanelPadding, 8);
    Label(heading.gameObject(), b.faces.bold, fontsize::kBody, kInk, TextAnchor::MiddleLeft, title);
    RectTransform& explanation = Child(card.gameObject(), "Detail");
    Stretch(explanation, kPanelPadding, 10, kTrack.x + 2 * kPanelPadding, kCardHeight / 2);
    Label(explanation.gameObject(), b.faces.body, fontsize::kCaption, kMuted,
          TextAnchor::MiddleLeft, detail);

    RectTransform& track = Child(card.gameObject(), "Switch");
    track.SetAnchors({1, 0.5f}, {1, 0.5f});
    track.SetPivot({1, 0.5f});
    track.SetAnchoredPosition({-kPanelPadding, 0});
    track.SetSizeDelta(kTrack);
    // Track, fill and knob all ignore the pointer, so a tap on the switch lands on the card, which
    // carries the toggle.
    Fill(track.gameObject(), kTrackOff, b.shapes.track).SetRaycastTarget(false);
    RectTransform& fill = Child(track.gameObject(), "Fill");
    Stretch(fill);
    auto& fillImage = Fill(fill.gameObject(), kTrackOn, b.shapes.track);
    fillImage.SetRaycastTarget(false);
    // The on colour covers the track by a fill amount: 0 shows only the off colour, 1 covers it
    // whole.
    fillImage.SetType(eng::UIImage::Type::Filled);
    fillImage.SetFillMethod(eng::FillMethod::Horizontal);
    fillImage.SetFillOrigin(0);
    RectTransform& knob = Child(track.gameObject(), "Knob");
    knob.SetAnchors({0, 0.5f}, {0, 0.5f});
    knob.SetPivot({0.5f, 0.5f});
    knob.SetSizeDelta({kKnob, kKnob});
    Fill(knob.gameObject(), Color::White(), b.shapes.knob).SetRaycastTarget(false);

    auto& toggle = card.gameObject().AddComponent<eng::Toggle>();
    toggle.SetTargetGraphic(&ground);
    // Starts on without calling the toggle's listeners; the knob and fill below are set to match.
    toggle.SetIsOnWithoutNotify(true);
    auto& look = card.gameObject().AddComponent<ToggleSwitch>();
    look.circle = &knob;
    look.trackFill = &fillImage;
    // The knob's pivot is its centre, so the limits include half its width: 4 + 17 = 21 when off
    // and 76 - 4 - 17 = 55 when on.
    look.minX = kKnobInset + kKnob / 2;
    look.maxX = kTrack.x - kKnobInset - kKnob / 2;
    // Placed as on until the look starts.
    knob.SetAnchoredPosition({look.maxX, 0});
    fillImage.SetFillAmount(1);
    return toggle;
}

}  // namespace

SettingsPanel& BuildSettingsControls(const ScreenFonts& faces, GameObject& page, GameObject& canvas,
                                     const PaintShape& paint) {
    Shapes shapes;
    shapes.card = paint(kColumnWidth, kCardHeight, kCardRadius);
    // A radius of half the height gives the track round ends, and makes the square knob a circle.
    shapes.track = paint(kTrack.x, kTrack.y, kTrack.y / 2);
    shapes.knob = paint(kKnob, kKnob, kKnob / 2);
    shapes.wide = paint(kColumnWidth, kButtonHeight, kButtonHeight / 2);
    // Three buttons and two gaps fill the column: (552 - 24) / 3 = 176 units each.
    const float third = (kColumnWidth - 2 * kCardSpacing) / 3;
    shapes.third = paint(third, kButtonHeight, kButtonHeight / 2);

    auto& panel = page.AddComponent<SettingsPanel>();
    const Builder b{faces, shapes, panel};

    RectTransform& column = Child(page, "Column");
    column.SetAnchors({0.5f, 0}, {0.5f, 1});
    column.SetPivot({0.5f, 1});
    column.SetAnchoredPosition({0, -kColumnTop});
    // The negative height delta takes the top offset off the page's height, so the column's bottom
    // meets the page's bottom.
    column.SetSizeDelta({kColumnWidth, -kColumnTop});
    GameObject& col = column.gameObject();

    // Each step adds the height just placed plus a gap: the cards start at 0, 96 and 192, the
    // links at 304 and the clear-all button at 392.
    float top = 0;
    panel.soundSwitch = &SwitchCard(b, col, "Sound", top, "Sound effects",
                                    "A chime when a colour or a picture is finished");
    top += kCardHeight + kCardSpacing;
    panel.vibration = &SwitchCard(b, col, "Vibration", top, "Vibration",
                                  "A short buzz when a colour is finished");
    top += kCardHeight + kCardSpacing;
    panel.highLight = &SwitchCard(b, col, "HighLight", top, "Highlight pattern",
                                  "Marks the regions left in the chosen colour");
    top += kCardHeight + kSectionGap;

    RectTransform& links = Band(col, "Links", top, kButtonHeight);
    struct Link {
        const char* name;
        const char* caption;
        void (SettingsPanel::*action)();
        Color colour;
    };
    const Link entries[] = {
        {"Rate", "Rate us", &SettingsPanel::RateUs, kAmber},
        {"Contact", "Contact us", &SettingsPanel::ContactUs, kTeal},
        {"Privacy", "Privacy policy", &SettingsPanel::PrivacyPolicyPanel, kTeal}};
    for (int k = 0; k < 3; ++k) {
        const Link& e = entries[k];
        RectTransform& button = Pill(b, links.gameObject(), e.name, e.caption, e.colour,
                                     shapes.third, e.action, fontsize::kCaption + 2);
        button.SetAnchors({0, 0.5f}, {0, 0.5f});
        button.SetPivot({0, 0.5f});
        // Left edges fall at 0, 188 and 376, so the last button ends at 552, the column's right
        // edge.
        button.SetAnchoredPosition({static_cast<float>(k) * (third + kCardSpacing), 0});
        button.SetSizeDelta({third, kButtonHeight});
    }
    top += kButtonHeight + kSectionGap;

    // Only asks: AskClearAll is bound here, while ConfirmClearAll is bound to the dialog's Delete
    // button.
    RectTransform& clear = Pill(b, col, "ClearAll", "Delete all pictures", kCoral, shapes.wide,
                                &SettingsPanel::AskClearAll);
    clear.SetAnchors({0, 1}, {1, 1});
    clear.SetPivot({0.5f, 1});
    clear.SetAnchoredPosition({0, -top});
    clear.SetSizeDelta({0, kButtonHeight});

    const eng::WeakRef owner = panel.Watch();
    // Turns a panel method into a callback without arguments. The result copies both pointers, so
    // it stays usable after this function returns.
    auto call = [p = &panel](void (SettingsPanel::*action)()) {
        return [p, action] { (p->*action)(); };
    };
    panel.confirmPanel =
        &BuildDialogCard(faces, paint, canvas, "Confirm", kClearAllQuestion, kClearAllDetail,
                         {"Cancel", call(&SettingsPanel::CancelClearAll)},
                         {"Delete", call(&SettingsPanel::ConfirmClearAll)}, owner);
    // Its Rate button calls the same method as the Rate us link.
    panel.rateUsPanel = &BuildDialogCard(faces, paint, canvas, "RateUs", "Enjoying Numbloom?",
                                         "A rating in the store helps other players find it.",
                                         {"Later", call(&SettingsPanel::CloseRatePrompt)},
                                         {"Rate", call(&SettingsPanel::RateUs)}, owner);
    // Done last so that the children built above are included. The dialogs hang under the canvas,
    // outside the page, and need calls of their own.
    page.SetLayerRecursively(eng::kInterfaceLayer);
    panel.confirmPanel->SetLayerRecursively(eng::kInterfaceLayer);
    panel.rateUsPanel->SetLayerRecursively(eng::kInterfaceLayer);
    return panel;
}

}  // namespace nb
