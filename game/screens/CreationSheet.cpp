/*
 * Builds the pop-up sheet for making a new picture, and the "New picture" face of a tile. The
 * sheet's builder adds a CreationController to the canvas, lays a card over a full-canvas scrim,
 * and stores in the controller's fields the objects and labels it needs to reach later. Taps go
 * from the buttons straight to the controller's methods; this code holds no state of its own. Both
 * builders leave their result inactive, so showing it is up to whoever holds it.
 */
#include "game/screens/CreationSheet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/create/CreationController.h"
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

// Card rows are placed by fixed distances from its top or bottom edge, so a change of height here
// shifts the two groups against each other. At 760, the level row ends 512 below the top and the
// main button starts at 656.
constexpr Vec2 kCard{540, 760};
constexpr Vec2 kPreviewBox{480, 340};
constexpr Vec2 kLevelButton{150, 52};
constexpr float kLevelSpacing = 12;
constexpr Vec2 kMainButton{300, 64};
constexpr Vec2 kProgressBar{440, 22};

// A rectangle of size whose top edge is top units below its parent's top, centred.
RectTransform& FromTop(GameObject& parent, const char* name, float top, Vec2 size) {
    // Anchor and pivot are both the top centre, so the position is simply the gap between the two
    // edges, negative because y grows upwards. The preview box, with top 100 and height 340,
    // covers 100 to 440, which leaves 20 units before the level row at 460.
    RectTransform& rect = Child(parent, name);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta(size);
    return rect;
}

// A rectangle of size whose bottom edge is bottom units above its parent's bottom, centred.
RectTransform& FromBottom(GameObject& parent, const char* name, float bottom, Vec2 size) {
    // The mirror of FromTop: y is positive here. The main button at 40 reaches up to 104, so the
    // progress bar at 140 clears it by 36 units.
    RectTransform& rect = Child(parent, name);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, bottom});
    rect.SetSizeDelta(size);
    return rect;
}

// Turns an already placed rectangle into a button: background, stretched caption and tap handler.
// The action is copied into the listener, so it must capture by value whatever would not outlive
// the build.
template <class Action>
eng::UIImage& TextButton(RectTransform& rect, const ScreenFonts& faces, eng::Texture* shape,
                         Color colour, const char* text, Color ink, CreationController& controller,
                         Action action, eng::Handle<eng::Text>* label) {
    auto& image = Fill(rect.gameObject(), colour, shape);
    RectTransform& caption = Child(rect.gameObject(), "Label");
    Stretch(caption);
    eng::Text& t = Label(caption.gameObject(), faces.bold, fontsize::kButton, ink,
                         TextAnchor::MiddleCenter, text);
    // The label is optional: a caller whose caption stays fixed passes null, as Cancel does.
    if (label) *label = &t;
    rect.gameObject().AddComponent<eng::Button>().onClick.AddListener(controller.Watch(), action);
    return image;
}

}  // namespace

// The controller sits on the canvas and not on the sheet, so hiding the sheet does not deactivate
// the controller's own object. The returned reference is to that component, which the canvas
// object owns.
CreationController& BuildCreationSheet(GameObject& canvas, const ScreenFonts& faces,
                                       const CreationSheetShapes& shapes) {
    auto& c = canvas.AddComponent<CreationController>();
    c.chosenLevelColour = kTeal;
    c.otherLevelColour = kTileGrey;
    c.chosenLevelInk = Color::White();
    c.otherLevelInk = kInk;

    RectTransform& scrim = Child(canvas, "Creation");
    Stretch(scrim);
    Fill(scrim.gameObject(), kScrim);
    c.sheet = &scrim.gameObject();
    RectTransform& cardRect = Child(scrim.gameObject(), "Card");
    Centre(cardRect, kCard);
    GameObject& card = cardRect.gameObject();
    Fill(card, kPaper, shapes.card);

    Label(FromTop(card, "Title", 20, {kCard.x - 2 * kPanelPadding, 44}).gameObject(), faces.display,
          fontsize::kPanelHeading, kInk, TextAnchor::MiddleCenter, "New picture");
    c.fileName = &Label(FromTop(card, "File", 64, {kCard.x - 2 * kPanelPadding, 28}).gameObject(),
                        faces.body, fontsize::kCaption + 1, kMuted, TextAnchor::MiddleCenter, "");

    // The box and the image are separate objects, so the backdrop keeps its size whatever size the
    // image is given. The image starts out as large as the box.
    RectTransform& box = FromTop(card, "PreviewBox", 100, kPreviewBox);
    Fill(box.gameObject(), kBackdrop).SetRaycastTarget(false);
    c.previewBox = &box;
    RectTransform& image = Child(box.gameObject(), "Preview");
    Centre(image, kPreviewBox);
    c.preview = &image.gameObject().AddComponent<eng::RawImage>();
    c.preview->SetRaycastTarget(false);

    // Three buttons and two gaps: 3 * 150 + 2 * 12 = 474 units. The buttons start at 0, 162 and
    // 324, and the last ends exactly at 474. The 3 here and the names below must change together
    // with kLevels, which bounds the loop.
    const float rowWidth = 3 * kLevelButton.x + 2 * kLevelSpacing;
    RectTransform& row = FromTop(card, "Levels", 460, {rowWidth, kLevelButton.y});
    c.levelRow = &row.gameObject();
    const char* levels[] = {"Easy", "Medium", "Detailed"};
    for (int k = 0; k < CreationController::kLevels; ++k) {
        RectTransform& button = Child(row.gameObject(), levels[k]);
        button.SetAnchors({0, 0.5f}, {0, 0.5f});
        button.SetPivot({0, 0.5f});
        button.SetAnchoredPosition({static_cast<float>(k) * (kLevelButton.x + kLevelSpacing), 0});
        button.SetSizeDelta(kLevelButton);
        // The index becomes the PictureDetail, so the order of the names must match the order of
        // that enum's values.
        const auto detail = static_cast<PictureDetail>(k);
        c.levelButtons[static_cast<std::size_t>(k)] = &TextButton(
            button, faces, shapes.pill, kTileGrey, levels[k], Color::White(), c,
            [ctl = &c, detail] { ctl->SetDetail(detail); },
            &c.levelLabels[static_cast<std::size_t>(k)]);
    }

    // The text starts at the top of its box and wraps to the box's width, so longer messages grow
    // downwards, towards the progress text and bar.
    RectTransform& message = FromTop(card, "Message", 528, {kCard.x - 2 * kMargin, 84});
    c.message = &Label(message.gameObject(), faces.body, fontsize::kBody, kInk,
                       TextAnchor::UpperCenter, "");
    c.message->SetHorizontalOverflow(eng::HorizontalOverflow::Wrap);

    RectTransform& bar = FromBottom(card, "Progress", 140, kProgressBar);
    c.progress = &bar.gameObject();
    Fill(bar.gameObject(), kTileGrey, shapes.bar).SetRaycastTarget(false);
    // The fill clips a whole teal bar at the progress, so that its left end stays round.
    RectTransform& fill = Child(bar.gameObject(), "Fill");
    // Anchored to the bar's left edge with zero offsets, the fill is as high as the bar and has no
    // width at first, so no teal shows. With the pivot on the left, widening it extends it to the
    // right only.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetOffsetMin({0, 0});
    fill.SetOffsetMax({0, 0});
    fill.gameObject().AddComponent<eng::RectMask2D>();
    c.progressFill = &fill;
    RectTransform& teal = Child(fill.gameObject(), "Bar");
    // The teal bar has the full bar's fixed width and does not stretch with the fill. A fill 110
    // units wide therefore uncovers the left quarter of the 440 without squeezing the rounded
    // shape.
    teal.SetAnchors({0, 0}, {0, 1});
    teal.SetPivot({0, 0.5f});
    teal.SetAnchoredPosition({0, 0});
    teal.SetSizeDelta({kProgressBar.x, 0});
    Fill(teal.gameObject(), kTeal, shapes.bar).SetRaycastTarget(false);
    RectTransform& percent = Child(bar.gameObject(), "Text");
    // Anchored to the bar's top edge, the text spans the bar's width and floats 10 units above it,
    // so it moves along when the bar is moved.
    percent.SetAnchors({0, 1}, {1, 1});
    percent.SetPivot({0.5f, 0});
    percent.SetAnchoredPosition({0, 10});
    percent.SetSizeDelta({0, 32});
    c.progressText = &Label(percent.gameObject(), faces.bold, fontsize::kBody, kInk,
                            TextAnchor::MiddleCenter, "");

    RectTransform& create = FromBottom(card, "Create", 40, kMainButton);
    c.mainButton = &create.gameObject();
    TextButton(
        create, faces, shapes.button, kCoral, "Create", Color::White(), c,
        [ctl = &c] { ctl->MainAction(); }, &c.mainLabel);
    // Cancel takes the very same rectangle as Create, so just one of the two should be active at a
    // time. Both are left active here, and the controller gets each object separately to switch
    // them.
    RectTransform& cancel = FromBottom(card, "Cancel", 40, kMainButton);
    c.cancelButton = &cancel.gameObject();
    TextButton(
        cancel, faces, shapes.button, kMuted, "Cancel", Color::White(), c,
        [ctl = &c] { ctl->CancelCreation(); }, nullptr);

    RectTransform& close = Child(card, "Close");
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    close.SetAnchoredPosition({-8, -4});
    close.SetSizeDelta({44, 36});
    // The cross has no image behind it, so the text itself has to take the tap.
    Label(close.gameObject(), faces.bold, fontsize::kTitle, kMuted, TextAnchor::MiddleCenter,
          "\u00d7")
        .SetRaycastTarget(true);
    close.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        c.Watch(), [ctl = &c] { ctl->Close(); });
    c.closeButton = &close.gameObject();

    // Hidden last, once the whole tree and the controller's fields are in place.
    scrim.gameObject().SetActive(false);
    return c;
}

// The plus sits at the bottom of the tile's upper half and the caption at the top of the lower
// half, so the two stay together around the middle at any tile size. In a 200 by 200 tile the
// caption's box is 192 wide and 92 high, after 4 units off each side and 8 off the top.
GameObject& NewPictureFace(GameObject& tile, const ScreenFonts& faces) {
    RectTransform& face = Child(tile, "NewPicture");
    Stretch(face);
    RectTransform& plus = Child(face.gameObject(), "Plus");
    plus.SetAnchors({0, 0.5f}, {1, 1});
    plus.SetOffsetMin({0, 0});
    plus.SetOffsetMax({0, 0});
    Label(plus.gameObject(), faces.display, fontsize::kHero, kTeal, TextAnchor::LowerCenter, "+");
    RectTransform& caption = Child(face.gameObject(), "Caption");
    caption.SetAnchors({0, 0}, {1, 0.5f});
    caption.SetOffsetMin({4, 0});
    caption.SetOffsetMax({-4, -8});
    Label(caption.gameObject(), faces.bold, fontsize::kCaption + 1, kInk, TextAnchor::UpperCenter,
          "New picture");
    face.gameObject().SetActive(false);
    return face.gameObject();
}

}  // namespace nb
