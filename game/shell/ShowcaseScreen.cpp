#include "game/shell/ShowcaseScreen.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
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
#include "game/shell/SafeAreaPanel.h"
#include "game/shell/ShowcaseArt.h"
#include "game/shell/ShowcaseController.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;

constexpr int kInterfaceLayer = 5;

// The palette of the screen.
constexpr Color kBackground{0.969f, 0.957f, 0.937f, 1};
constexpr Color kInk{0.149f, 0.275f, 0.325f, 1};
constexpr Color kMuted{0.42f, 0.478f, 0.502f, 1};
constexpr Color kTeal{0.165f, 0.616f, 0.561f, 1};
constexpr Color kSand{0.914f, 0.769f, 0.416f, 1};
constexpr Color kAmber{0.957f, 0.635f, 0.38f, 1};
constexpr Color kCoral{0.906f, 0.435f, 0.318f, 1};
constexpr Color kTileGrey{0.894f, 0.871f, 0.835f, 1};
constexpr eng::Color32 kTrackOff{204, 198, 189, 255};
constexpr eng::Color32 kTrackOn{42, 157, 143, 255};

// Layout units: the canvas is 600 wide; sections run down from the top of the safe area.
constexpr float kMargin = 24;
constexpr float kHeaderHeight = 140;
constexpr float kTileSize = 96;
constexpr float kCell = 96;
constexpr float kCellSpacing = 9;
constexpr float kCellPadding = 10;
constexpr int kColumns = 5;
constexpr float kReferenceWidth = eng::Canvas::kDefaultReferenceWidth;

// A band across the parent's width, top units below its top edge, height tall.
void Band(RectTransform& rect, float top, float height, float inset = kMargin) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta({-2 * inset, height});
}

}  // namespace

eng::Status ShowcaseScreen::LoadFonts() {
    eng::Status loaded = faces_.Load(fonts_);
    if (!loaded) return eng::Error("the showcase cannot start: " + loaded.error());
    return eng::Ok();
}

void ShowcaseScreen::Build(GameObject& root) const {
    GameObject& canvasObject = root.CreateChild("Canvas");
    canvasObject.SetLayer(kInterfaceLayer);
    canvasObject.ReplaceTransform<RectTransform>();
    canvasObject.AddComponent<eng::Canvas>();
    canvasObject.AddComponent<eng::GraphicRaycaster>();
    auto& controller = canvasObject.AddComponent<ShowcaseController>();

    // Shapes, shared, painted for the screen's scale (and again when it changes).
    const eng::UISystem* ui = eng::FindUISystem(root.engine());
    const float scale = ui ? static_cast<float>(ui->ScreenWidth()) / kReferenceWidth : 1.0f;
    auto rounded = [&](float w, float h, float radius) -> eng::Texture& {
        return controller.Keep(
            [=](float s) { return RoundedRectImage(Pixels(w, s), Pixels(h, s), radius * s); },
            scale);
    };
    eng::Texture& tileShape = rounded(kTileSize, kTileSize, 15);
    eng::Texture& disc = rounded(kTileSize, kTileSize, kTileSize);
    eng::Texture& cellShape = rounded(kCell, kCell, 13);
    eng::Texture& buttonShape = rounded(300, 60, 30);
    auto switchShape = [&](eng::Color32 track, bool on) -> eng::Texture& {
        return controller.Keep(
            [=](float s) { return SwitchImage(Pixels(64, s), Pixels(34, s), track, on); }, scale);
    };
    eng::Texture& switchOff = switchShape(kTrackOff, false);
    eng::Texture& switchOn = switchShape(kTrackOn, true);
    eng::Texture& field =
        controller.Keep([](float s) { return ColourFieldImage(Pixels(kTileSize, s)); }, scale);

    RectTransform& background = Child(canvasObject, "Background");
    Stretch(background, 0, 0, 0, 0);
    Fill(background.gameObject(), kBackground).SetRaycastTarget(false);

    GameObject& safe = Child(canvasObject, "Safe").gameObject();
    safe.AddComponent<SafeAreaPanel>();

    // --- header ---
    RectTransform& header = Child(safe, "Header");
    Band(header, 0, kHeaderHeight, 0);
    Fill(header.gameObject(), kTeal).SetRaycastTarget(false);
    RectTransform& title = Child(header.gameObject(), "Title");
    Band(title, 22, 72);
    Label(title.gameObject(), faces_.display, 60, Color::White(), TextAnchor::MiddleCenter,
          "Numbloom");
    RectTransform& subtitle = Child(header.gameObject(), "Subtitle");
    Band(subtitle, 96, 28);
    Label(subtitle.gameObject(), faces_.body, 20, {1, 1, 1, 0.85f}, TextAnchor::MiddleCenter,
          "Interface toolkit showcase");

    auto heading = [&](const char* name, float top, const char* text) {
        RectTransform& rect = Child(safe, name);
        Band(rect, top, 22);
        Label(rect.gameObject(), faces_.bold, 15, kMuted, TextAnchor::MiddleLeft, text);
    };

    // --- text at several sizes ---
    heading("TextHeading", 156, "TEXT");
    struct Line {
        const char* name;
        eng::Font* font;
        int size;
        float top, height;
        Color colour;
        const char* text;
    };
    const Line lines[] = {
        {"Large", faces_.display, 40, 180, 52, kInk, "Colour by number"},
        {"Medium", faces_.body, 24, 234, 32, kInk, "Tap a region to fill it with its colour."},
        {"Small", faces_.body, 18, 268, 24, kMuted, "Hints frame the next region of your colour."},
        {"Tiny", faces_.body, 13, 294, 18, kMuted,
         "Small print, 13 units: crisp at any window size. 0123456789"},
    };
    for (const Line& l : lines) {
        RectTransform& rect = Child(safe, l.name);
        Band(rect, l.top, l.height);
        Label(rect.gameObject(), l.font, l.size, l.colour, TextAnchor::MiddleLeft, l.text);
    }

    // --- images ---
    heading("ImagesHeading", 330, "IMAGES");
    RectTransform& images = Child(safe, "Images");
    Band(images, 356, kTileSize);
    auto& row = images.gameObject().AddComponent<eng::HorizontalLayoutGroup>();
    row.SetSpacing((kReferenceWidth - 2 * kMargin - 5 * kTileSize) / 4);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto tile = [&](const char* name, const char* caption) -> GameObject& {
        RectTransform& rect = Child(images.gameObject(), name);
        rect.SetSizeDelta({kTileSize, kTileSize});
        RectTransform& label = Child(rect.gameObject(), "Caption");
        label.SetAnchors({0, 0}, {1, 0});
        label.SetPivot({0.5f, 1});
        label.SetAnchoredPosition({0, -6});
        label.SetSizeDelta({16, 22});
        Label(label.gameObject(), faces_.body, 15, kInk, TextAnchor::UpperCenter, caption);
        return rect.gameObject();
    };
    Fill(tile("Plain", "Image"), kCoral, &tileShape);
    {
        GameObject& t = tile("Fill", "Fill 65%");
        Fill(t, kTileGrey, &tileShape);
        RectTransform& bar = Child(t, "Bar");
        Stretch(bar, 0, 0, 0, 0);
        auto& image = Fill(bar.gameObject(), kAmber, &tileShape);
        image.SetType(eng::UIImage::Type::Filled);
        image.SetFillMethod(eng::FillMethod::Horizontal);
        image.SetFillOrigin(0);
        image.SetFillAmount(0.65f);
    }
    {
        GameObject& t = tile("Radial", "Radial 70%");
        Fill(t, kTileGrey, &disc);
        RectTransform& pie = Child(t, "Pie");
        Stretch(pie, 0, 0, 0, 0);
        auto& image = Fill(pie.gameObject(), kTeal, &disc);
        image.SetType(eng::UIImage::Type::Filled);
        image.SetFillMethod(eng::FillMethod::Radial360);
        image.SetFillOrigin(2);
        image.SetFillAmount(0.7f);
    }
    {
        GameObject& t = tile("Raw", "Raw image");
        t.AddComponent<eng::RawImage>().SetTexture(&field);
    }
    {
        GameObject& t = tile("Level", "Level 40%");
        auto& material =
            controller.Keep(std::make_unique<eng::Material>(eng::MaterialLook::FillLevel, "Level"));
        material.SetFloat(eng::Material::kBaseHeight, 0.4f);
        Fill(t, kSand, &tileShape).SetMaterial(&material);
    }

    // --- switches in a toggle group ---
    heading("SwitchesHeading", 496, "SWITCHES AND BUTTON");
    RectTransform& switches = Child(safe, "Switches");
    Band(switches, 522, 48);
    auto& group = switches.gameObject().AddComponent<eng::ToggleGroup>();
    auto& switchRow = switches.gameObject().AddComponent<eng::HorizontalLayoutGroup>();
    switchRow.SetSpacing(9);
    switchRow.SetChildControlWidth(false);
    switchRow.SetChildControlHeight(false);
    switchRow.SetChildForceExpandWidth(false);
    switchRow.SetChildForceExpandHeight(false);
    switchRow.SetChildAlignment(TextAnchor::MiddleLeft);
    for (const char* name : {"Pencil", "Brush", "Roller"}) {
        RectTransform& rect = Child(switches.gameObject(), name);
        rect.SetSizeDelta({178, 48});
        RectTransform& track = Child(rect.gameObject(), "Track");
        track.SetAnchors({0, 0.5f}, {0, 0.5f});
        track.SetPivot({0, 0.5f});
        track.SetAnchoredPosition({0, 0});
        track.SetSizeDelta({64, 34});
        auto& off = Fill(track.gameObject(), Color::White(), &switchOff);
        RectTransform& on = Child(track.gameObject(), "On");
        Stretch(on, 0, 0, 0, 0);
        auto& onImage = Fill(on.gameObject(), Color::White(), &switchOn);
        onImage.SetRaycastTarget(false);
        RectTransform& text = Child(rect.gameObject(), "Label");
        Stretch(text, 76, 0, 0, 0);
        Label(text.gameObject(), faces_.body, 20, kInk, TextAnchor::MiddleLeft, name)
            .SetRaycastTarget(true);

        auto& toggle = rect.gameObject().AddComponent<eng::Toggle>();
        toggle.SetTargetGraphic(&off);
        toggle.SetOnGraphic(&onImage);
        toggle.SetIsOnWithoutNotify(std::string_view(name) == "Pencil");
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener(
            controller.Watch(),
            [c = &controller, n = std::string(name)](bool isOn) { c->OnSwitch(n, isOn); });
    }

    // --- a button ---
    RectTransform& button = Child(safe, "Shuffle");
    button.SetAnchors({0.5f, 1}, {0.5f, 1});
    button.SetPivot({0.5f, 1});
    button.SetAnchoredPosition({0, -590});
    button.SetSizeDelta({300, 60});
    Fill(button.gameObject(), kCoral, &buttonShape);
    RectTransform& buttonText = Child(button.gameObject(), "Label");
    Stretch(buttonText, 0, 0, 0, 0);
    Label(buttonText.gameObject(), faces_.bold, 22, Color::White(), TextAnchor::MiddleCenter,
          "Shuffle colours");
    button.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        controller.Watch(), [c = &controller] { c->OnShuffle(); });

    // --- a scrolling grid of cells ---
    heading("GridHeading", 672, "GRID OF 200 CELLS  -  DRAG TO SCROLL");
    RectTransform& grid = Child(safe, "Grid");
    Stretch(grid, kMargin, kMargin, kMargin, 698);
    Fill(grid.gameObject(), Color::White());
    RectTransform& viewport = Child(grid.gameObject(), "Viewport");
    Stretch(viewport, 0, 0, 0, 0);
    viewport.gameObject().AddComponent<eng::RectMask2D>();
    RectTransform& content = Child(viewport.gameObject(), "Content");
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
    content.gameObject().AddComponent<eng::ContentSizeFitter>().SetVerticalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    for (int number = 1; number <= kCellCount; ++number) {
        RectTransform& cell = Child(content.gameObject(), "Cell" + std::to_string(number));
        cell.SetSizeDelta({kCell, kCell});
        auto& image = Fill(cell.gameObject(), Color::White(), &cellShape);
        RectTransform& label = Child(cell.gameObject(), "Label");
        Stretch(label, 0, 0, 0, 0);
        auto& text = Label(label.gameObject(), faces_.display, 30, Color::White(),
                           TextAnchor::MiddleCenter, std::to_string(number));
        controller.AddCell(image, text, number);
        cell.gameObject().AddComponent<eng::Button>().onClick.AddListener(
            controller.Watch(), [c = &controller, number] { c->OnCell(number); });
    }
    controller.ColourCells();
    auto& scroll = grid.gameObject().AddComponent<eng::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(eng::ScrollRect::MovementType::Elastic);
    scroll.SetInertia(true);

    canvasObject.SetLayerRecursively(kInterfaceLayer);
}

}  // namespace nb
