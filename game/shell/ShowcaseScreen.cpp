/*
 * Builds the whole showcase screen in code. Build creates the canvas and its controller, has
 * PaintShapes make the shared textures at the current screen scale, then calls one sub-builder per
 * section, passing each the same Builder of shared references. Afterwards the controller holds the
 * textures and the level material, and it receives the switch, button and cell events through
 * listeners set up here. LoadFonts has to succeed before Build, because the labels take their
 * fonts from faces_.
 */
#include "game/shell/ShowcaseScreen.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/SafeAreaPanel.h"
#include "game/screens/ScreenTheme.h"
#include "game/screens/ShapeArt.h"
#include "game/shell/ShowcaseController.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;
using namespace theme;

// Layout units: the canvas is 600 wide; sections run down from the top of the safe area,
// each at its distance from that top.
constexpr float kReferenceWidth = eng::Canvas::kDefaultReferenceWidth;
// Sections do not measure one another, so each top must clear the bottom of the section above. The
// image row ends at 356 + 96 = 452 and its captions hang down to 452 + 6 + 22 = 480, which leaves
// 16 units before the heading at 496.
constexpr float kHeaderHeight = 140;
constexpr float kTitleTop = 22;
constexpr float kTitleHeight = 72;
constexpr float kSubtitleTop = 96;
constexpr float kSubtitleHeight = 28;
constexpr float kHeadingHeight = 22;  // a section's heading
constexpr float kTextHeadingTop = 156;
constexpr float kImagesHeadingTop = 330;
constexpr float kImagesTop = 356;
constexpr float kSwitchesHeadingTop = 496;
constexpr float kSwitchesTop = 522;
constexpr float kButtonTop = 590;
constexpr float kGridHeadingTop = 672;
constexpr float kGridTop = 698;

// The image tiles: five in a row across the content's width, a caption under each.
constexpr float kTileSize = 96;
constexpr float kTileRadius = 15;
// Must equal the number of tiles BuildImages makes, since the row's spacing is worked out from it.
constexpr int kTilesInRow = 5;
constexpr float kCaptionGap = 6;        // between a tile and its caption
constexpr float kCaptionOverhang = 16;  // a caption is this much wider than its tile
constexpr float kCaptionHeight = 22;
// The demonstrated fills: shares of the horizontal fill, the radial fill and the level.
constexpr float kFillShare = 0.65f;
constexpr float kRadialShare = 0.7f;
constexpr int kRadialOriginTop = 2;  // the radial fill starts at the top
constexpr float kLevelShare = 0.4f;

// The switches: a track with its label beside it, in a row.
constexpr Vec2 kSwitchItemSize{178, 48};
constexpr Vec2 kTrackSize{64, 34};
constexpr float kSwitchLabelInset = 76;  // the track and a gap
constexpr float kSwitchSpacing = 9;

// The wide button.
constexpr Vec2 kButtonSize{300, 60};

// The grid of cells.
constexpr float kCell = 96;
constexpr float kCellRadius = 13;
constexpr float kCellSpacing = 9;
constexpr float kCellPadding = 10;
constexpr int kColumns = 5;
constexpr int kCellNumberSize = 30;

// A band across the parent's width, top units below its top edge, height tall.
void Band(RectTransform& rect, float top, float height, float inset = kMargin) {
    // Both anchors lie on the parent's top edge, so the size delta's width is a difference from
    // the parent's width: an inset of 20 gives that width less 40. With the pivot at the top and y
    // pointing up, -top places the upper edge.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta({-2 * inset, height});
}

// A row that places its children at their own sizes, spacing apart.
eng::HorizontalLayoutGroup& Row(GameObject& object, float spacing) {
    auto& row = object.AddComponent<eng::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    // Children keep the size their builder gave them. With control or expansion on, the group
    // would resize them or spread spare width among them, and the spacing would no longer hold.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return row;
}

// The shapes the screen draws with, shared, painted for the screen's scale (and again when
// it changes).
struct Shapes {
    // Borrowed pointers: the controller owns each texture through a unique_ptr, so the addresses
    // hold while its list grows.
    eng::Texture* tile = nullptr;
    eng::Texture* disc = nullptr;
    eng::Texture* cell = nullptr;
    eng::Texture* button = nullptr;
    eng::Texture* switchOff = nullptr;
    eng::Texture* switchOn = nullptr;
    eng::Texture* field = nullptr;
};

Shapes PaintShapes(ShowcaseController& controller, float scale) {
    // The outer lambda runs at once and may capture by reference. The painter inside copies its
    // values, because the controller calls it again after this function has returned. Sizes stay
    // in layout units until painting: at scale 2 a tile's radius of 15 becomes 30 pixels.
    auto rounded = [&](float w, float h, float radius) {
        return &controller.Keep(
            [=](float s) { return RoundedRectImage(Pixels(w, s), Pixels(h, s), radius * s); },
            scale);
    };
    auto switchShape = [&](eng::Color32 track, bool on) {
        return &controller.Keep(
            [=](float s) {
                return SwitchImage(Pixels(kTrackSize.x, s), Pixels(kTrackSize.y, s), track, on);
            },
            scale);
    };
    Shapes shapes;
    shapes.tile = rounded(kTileSize, kTileSize, kTileRadius);
    shapes.disc = rounded(kTileSize, kTileSize, kTileSize);
    shapes.cell = rounded(kCell, kCell, kCellRadius);
    shapes.button = rounded(kButtonSize.x, kButtonSize.y, kButtonSize.y / 2);
    shapes.switchOff = switchShape(kSwitchTrackOff, false);
    shapes.switchOn = switchShape(kSwitchTrackOn, true);
    shapes.field =
        &controller.Keep([](float s) { return ColourFieldImage(Pixels(kTileSize, s)); }, scale);
    return shapes;
}

// What the sub-builders of the screen share.
struct Builder {
    // The Builder is a local of Build, so listeners must not capture it; they capture the
    // controller's address instead.
    GameObject& safe;  // the safe area: every section is its child
    const ScreenFonts& faces;
    ShowcaseController& controller;
    const Shapes& shapes;

    // A section's heading, top units below the safe area's top.
    void Heading(const char* name, float top, const char* text) const {
        RectTransform& rect = Child(safe, name);
        Band(rect, top, kHeadingHeight);
        Label(rect.gameObject(), faces.bold, fontsize::kCaption, kMuted, TextAnchor::MiddleLeft,
              text);
    }
};

void BuildHeader(const Builder& b) {
    RectTransform& header = Child(b.safe, "Header");
    Band(header, 0, kHeaderHeight, 0);
    Fill(header.gameObject(), kTeal).SetRaycastTarget(false);
    RectTransform& title = Child(header.gameObject(), "Title");
    Band(title, kTitleTop, kTitleHeight);
    Label(title.gameObject(), b.faces.display, fontsize::kHero, Color::White(),
          TextAnchor::MiddleCenter, "Numbloom");
    RectTransform& subtitle = Child(header.gameObject(), "Subtitle");
    Band(subtitle, kSubtitleTop, kSubtitleHeight);
    Label(subtitle.gameObject(), b.faces.body, fontsize::kBody, kOnTealMuted,
          TextAnchor::MiddleCenter, "Interface toolkit showcase");
}

// Text at several sizes in two fonts.
void BuildText(const Builder& b) {
    b.Heading("TextHeading", kTextHeadingTop, "TEXT");
    struct Line {
        const char* name;
        eng::Font* font;
        int size;
        float top, height;
        Color colour;
        const char* text;
    };
    const Line lines[] = {
        {"Large", b.faces.display, 40, 180, 52, kInk, "Colour by number"},
        {"Medium", b.faces.body, 24, 234, 32, kInk, "Tap a region to fill it with its colour."},
        {"Small", b.faces.body, 18, 268, 24, kMuted, "Hints frame the next region of your colour."},
        {"Tiny", b.faces.body, 13, 294, 18, kMuted,
         "Small print, 13 units: crisp at any window size. 0123456789"},
    };
    for (const Line& l : lines) {
        RectTransform& rect = Child(b.safe, l.name);
        Band(rect, l.top, l.height);
        Label(rect.gameObject(), l.font, l.size, l.colour, TextAnchor::MiddleLeft, l.text);
    }
}

// Images: plain, filled horizontally, filled radially, a raw image and a fill level.
void BuildImages(const Builder& b) {
    b.Heading("ImagesHeading", kImagesHeadingTop, "IMAGES");
    RectTransform& images = Child(b.safe, "Images");
    Band(images, kImagesTop, kTileSize);
    // The spare width is shared among the four gaps: (600 - 2 * kMargin - 480) / 4, or 30 -
    // kMargin / 2. Tiles and gaps together then fill the width between the margins exactly.
    Row(images.gameObject(),
        (kReferenceWidth - 2 * kMargin - kTilesInRow * kTileSize) / (kTilesInRow - 1));
    auto tile = [&](const char* name, const char* caption) -> GameObject& {
        RectTransform& rect = Child(images.gameObject(), name);
        rect.SetSizeDelta({kTileSize, kTileSize});
        // The caption is a child of its tile, not of the row, so the row does not place it as
        // another item. It hangs below the tile's bottom edge, outside the band's height, and is
        // 96 + 16 = 112 units wide.
        RectTransform& label = Child(rect.gameObject(), "Caption");
        label.SetAnchors({0, 0}, {1, 0});
        label.SetPivot({0.5f, 1});
        label.SetAnchoredPosition({0, -kCaptionGap});
        label.SetSizeDelta({kCaptionOverhang, kCaptionHeight});
        Label(label.gameObject(), b.faces.body, fontsize::kCaption, kInk, TextAnchor::UpperCenter,
              caption);
        return rect.gameObject();
    };
    const Shapes& shapes = b.shapes;
    Fill(tile("Plain", "Image"), kCoral, shapes.tile);
    {
        // The grey tile shows the full shape and the bar lies over it, covering 0.65 * 96 = 62.4
        // units. The percentage in the caption is fixed text, so it must be changed together with
        // kFillShare; the radial and level tiles follow the same rule.
        GameObject& t = tile("Fill", "Fill 65%");
        Fill(t, kTileGrey, shapes.tile);
        RectTransform& bar = Child(t, "Bar");
        Stretch(bar, 0, 0, 0, 0);
        auto& image = Fill(bar.gameObject(), kAmber, shapes.tile);
        image.SetType(eng::UIImage::Type::Filled);
        image.SetFillMethod(eng::FillMethod::Horizontal);
        image.SetFillOrigin(0);
        image.SetFillAmount(kFillShare);
    }
    {
        GameObject& t = tile("Radial", "Radial 70%");
        Fill(t, kTileGrey, shapes.disc);
        RectTransform& pie = Child(t, "Pie");
        Stretch(pie, 0, 0, 0, 0);
        auto& image = Fill(pie.gameObject(), kTeal, shapes.disc);
        image.SetType(eng::UIImage::Type::Filled);
        image.SetFillMethod(eng::FillMethod::Radial360);
        image.SetFillOrigin(kRadialOriginTop);
        image.SetFillAmount(kRadialShare);
    }
    {
        GameObject& t = tile("Raw", "Raw image");
        t.AddComponent<eng::RawImage>().SetTexture(shapes.field);
    }
    {
        GameObject& t = tile("Level", "Level 40%");
        // The image is given only the material's address, so the controller has to own the
        // material for the life of the screen.
        auto& material = b.controller.Keep(
            std::make_unique<eng::Material>(eng::MaterialLook::FillLevel, "Level"));
        material.SetFloat(eng::Material::kBaseHeight, kLevelShare);
        Fill(t, kSand, shapes.tile).SetMaterial(&material);
    }
}

// Three switches in a toggle group, Pencil on.
void BuildSwitches(const Builder& b) {
    b.Heading("SwitchesHeading", kSwitchesHeadingTop, "SWITCHES AND BUTTON");
    RectTransform& switches = Child(b.safe, "Switches");
    Band(switches, kSwitchesTop, kSwitchItemSize.y);
    auto& group = switches.gameObject().AddComponent<eng::ToggleGroup>();
    Row(switches.gameObject(), kSwitchSpacing).SetChildAlignment(TextAnchor::MiddleLeft);
    // One string serves as the object's name in script paths, as the visible label and as the name
    // in the log line; changing it changes all three.
    for (const char* name : {"Pencil", "Brush", "Roller"}) {
        RectTransform& rect = Child(switches.gameObject(), name);
        rect.SetSizeDelta(kSwitchItemSize);
        RectTransform& track = Child(rect.gameObject(), "Track");
        track.SetAnchors({0, 0.5f}, {0, 0.5f});
        track.SetPivot({0, 0.5f});
        track.SetAnchoredPosition({0, 0});
        track.SetSizeDelta(kTrackSize);
        auto& off = Fill(track.gameObject(), Color::White(), b.shapes.switchOff);
        // The on picture lies exactly over the off picture and hides it while shown. The white
        // tint leaves the colours painted into both textures unchanged.
        RectTransform& on = Child(track.gameObject(), "On");
        Stretch(on, 0, 0, 0, 0);
        auto& onImage = Fill(on.gameObject(), Color::White(), b.shapes.switchOn);
        onImage.SetRaycastTarget(false);
        RectTransform& text = Child(rect.gameObject(), "Label");
        Stretch(text, kSwitchLabelInset, 0, 0, 0);
        // The item itself has no graphic, so the text must accept touches for a tap beside the
        // track to reach the toggle.
        Label(text.gameObject(), b.faces.body, fontsize::kBody, kInk, TextAnchor::MiddleLeft, name)
            .SetRaycastTarget(true);

        auto& toggle = rect.gameObject().AddComponent<eng::Toggle>();
        toggle.SetTargetGraphic(&off);
        toggle.SetOnGraphic(&onImage);
        // The starting state is set without notifying and before the listener exists, so building
        // the screen logs no switch change. The string_view makes this a comparison of characters,
        // not of pointers.
        toggle.SetIsOnWithoutNotify(std::string_view(name) == "Pencil");
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener(
            b.controller.Watch(),
            [c = &b.controller, n = std::string(name)](bool isOn) { c->OnSwitch(n, isOn); });
    }
}

// The button that shuffles the cells' colours.
void BuildButton(const Builder& b) {
    RectTransform& button = Child(b.safe, "Shuffle");
    button.SetAnchors({0.5f, 1}, {0.5f, 1});
    button.SetPivot({0.5f, 1});
    button.SetAnchoredPosition({0, -kButtonTop});
    button.SetSizeDelta(kButtonSize);
    Fill(button.gameObject(), kCoral, b.shapes.button);
    RectTransform& buttonText = Child(button.gameObject(), "Label");
    Stretch(buttonText, 0, 0, 0, 0);
    Label(buttonText.gameObject(), b.faces.bold, fontsize::kButton, Color::White(),
          TextAnchor::MiddleCenter, "Shuffle colours");
    button.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        b.controller.Watch(), [c = &b.controller] { c->OnShuffle(); });
}

// A vertically scrolling grid of numbered cells in a clipped viewport.
void BuildGrid(const Builder& b) {
    b.Heading("GridHeading", kGridHeadingTop, "GRID OF 200 CELLS  -  DRAG TO SCROLL");
    RectTransform& grid = Child(b.safe, "Grid");
    // The last inset is the top one. The grid takes the height from 698 down to the bottom margin,
    // so it is the section that grows or shrinks with the window.
    Stretch(grid, kMargin, kMargin, kMargin, kGridTop);
    Fill(grid.gameObject(), Color::White());
    RectTransform& viewport = Child(grid.gameObject(), "Viewport");
    Stretch(viewport, 0, 0, 0, 0);
    viewport.gameObject().AddComponent<eng::RectMask2D>();
    RectTransform& content = Child(viewport.gameObject(), "Content");
    // Pinned to the viewport's top edge and as wide as the viewport. With the pivot at the top,
    // added height extends downwards and the first row stays where scrolling begins.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 0});
    auto& layout = content.gameObject().AddComponent<eng::GridLayoutGroup>();
    layout.SetCellSize({kCell, kCell});
    layout.SetSpacing({kCellSpacing, kCellSpacing});
    layout.SetPadding({kCellPadding, kCellPadding, kCellPadding, kCellPadding});
    layout.SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(kColumns);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    // The height comes from the grid layout: 200 cells in 5 columns make 40 rows, so 40 * 96 + 39
    // * 9 + 2 * 10 = 4211 units. Without the fitter the content would keep its zero height and
    // leave nothing to scroll.
    content.gameObject().AddComponent<eng::ContentSizeFitter>().SetVerticalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    ShowcaseController& controller = b.controller;
    for (int number = 1; number <= ShowcaseScreen::kCellCount; ++number) {
        RectTransform& cell = Child(content.gameObject(), "Cell" + std::to_string(number));
        cell.SetSizeDelta({kCell, kCell});
        auto& image = Fill(cell.gameObject(), Color::White(), b.shapes.cell);
        RectTransform& label = Child(cell.gameObject(), "Label");
        Stretch(label, 0, 0, 0, 0);
        auto& text = Label(label.gameObject(), b.faces.display, kCellNumberSize, Color::White(),
                           TextAnchor::MiddleCenter, std::to_string(number));
        controller.AddCell(image, text, number);
        cell.gameObject().AddComponent<eng::Button>().onClick.AddListener(
            controller.Watch(), [c = &controller, number] { c->OnCell(number); });
    }
    // Has to follow the loop: the cells are created white, and this colours those that AddCell has
    // registered.
    controller.ColourCells();
    auto& scroll = grid.gameObject().AddComponent<eng::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(eng::ScrollRect::MovementType::Elastic);
    scroll.SetInertia(true);
}

}  // namespace

eng::Status ShowcaseScreen::LoadFonts() {
    // Fills faces_, which Build hands to the sub-builders. On failure the message gains a prefix
    // but the error keeps its kind, so a caller can still tell failures apart.
    eng::Status loaded = faces_.Load(fonts_);
    if (!loaded) return eng::Error(loaded.kind(), "the showcase cannot start: " + loaded.error());
    return eng::Ok();
}

void ShowcaseScreen::Build(GameObject& root) const {
    GameObject& canvasObject = root.CreateChild("Canvas");
    canvasObject.SetLayer(eng::kInterfaceLayer);
    canvasObject.ReplaceTransform<RectTransform>();
    canvasObject.AddComponent<eng::Canvas>();
    canvasObject.AddComponent<eng::GraphicRaycaster>();
    auto& controller = canvasObject.AddComponent<ShowcaseController>();

    const eng::UISystem* ui = eng::FindUISystem(root.engine());
    // Pixels per layout unit: a screen 1200 pixels wide gives 1200 / 600 = 2. Without a UI system
    // the shapes are first painted at 1.
    const float scale = ui ? static_cast<float>(ui->ScreenWidth()) / kReferenceWidth : 1.0f;
    const Shapes shapes = PaintShapes(controller, scale);

    // Created before the safe area so that it is drawn behind it, and placed outside it so that
    // the paper colour reaches the screen's edges.
    RectTransform& background = Child(canvasObject, "Background");
    Stretch(background, 0, 0, 0, 0);
    Fill(background.gameObject(), kPaper).SetRaycastTarget(false);

    GameObject& safe = Child(canvasObject, "Safe").gameObject();
    safe.AddComponent<SafeAreaPanel>();

    const Builder b{safe, faces_, controller, shapes};
    BuildHeader(b);
    BuildText(b);
    BuildImages(b);
    BuildSwitches(b);
    BuildButton(b);
    BuildGrid(b);

    // The sections were created after the canvas got its layer, so the layer is applied again to
    // the whole tree. Objects added after this call need their layer set separately.
    canvasObject.SetLayerRecursively(eng::kInterfaceLayer);
}

}  // namespace nb
