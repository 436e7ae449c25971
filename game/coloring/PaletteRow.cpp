// Builds the palette row and the palette button template.

#include "game/coloring/PaletteRow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/PaletteArt.h"
#include "game/coloring/PaletteButton.h"

namespace nb {
namespace {

using eng::GameObject;
using eng::RectTransform;

// Must stay equal to kIdleScale in PaletteNavigation.cpp, or buttons would change size at the
// first selection.
constexpr float kRestingScale = 0.8f;
constexpr float kGapInset = 5;     // width of the coloured rim
// Measured from the button's edge, not from the gap: in a cell of 92 the rim is 5 wide, the white
// gap another 5, and the level disc 92 - 2 * 10 = 72 across.
constexpr float kLevelInset = 10;  // rim plus the white gap
constexpr int kNumberSize = 34;
// The selection ring, outside the disc: how far it reaches beyond it, its dark band and the
// white gap inside the band (the gap overlaps the disc's soft edge by half a unit).
constexpr float kRingOutset = 7;
// Band and gap make 7.5 against an outset of 7, which is where the half unit of overlap comes
// from.
constexpr float kRingBand = 4;
constexpr float kRingGap = 3.5f;
// The tick, over the disc: its inset from the disc's edge, stroke and halo.
constexpr float kTickInset = 18;
constexpr float kTickStroke = 9;
constexpr float kTickHalo = 3;
constexpr eng::Color kDone{1, 1, 1, 0.85f};

// A new child gets a RectTransform in place of its plain transform, since the anchors and offsets
// used throughout this builder exist only there.
RectTransform& Child(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).ReplaceTransform<RectTransform>();
}

// Stretches rect over its parent, inset by the same margin on every side.
void Inset(RectTransform& rect, float margin) {
    // With the anchors on the parent's corners, the offsets are distances from its edges. A
    // negative margin therefore grows the rectangle beyond the parent: -7 around a cell of 92
    // gives 106.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({margin, margin});
    rect.SetOffsetMax({-margin, -margin});
}

eng::UIImage& Disc(GameObject& object, eng::Color colour, eng::Texture* disc) {
    auto& image = object.AddComponent<eng::UIImage>();
    image.SetSprite(disc);
    image.SetColor(colour);
    return image;
}

// The palette button template: see PaletteRow.h for its parts.
eng::Prefab ButtonTemplate(eng::Handle<PaletteArt> art, eng::Font* font, float cell) {
    // This runs once for each button made, long after BuildPaletteRow has returned. The art is
    // held by handle and tested, but the font is a plain pointer and must outlive the template.
    return [art, font, cell](GameObject& root) {
        eng::Texture* shape = art ? &art->disc() : nullptr;
        auto& rect = root.ReplaceTransform<RectTransform>();
        rect.SetSizeDelta({cell, cell});
        rect.SetLocalScale({kRestingScale, kRestingScale, kRestingScale});
        Disc(root, eng::Color::White(), shape);
        root.AddComponent<eng::Button>();
        root.AddComponent<PaletteButton>();

        // The order of creation from here to Level is a contract: AddNumberButton and PaletteEntry
        // address these children by position. Anything new has to go after Level.
        RectTransform& gap = Child(root, "Gap");
        Inset(gap, kGapInset);
        // The decorations do not take raycasts, so that a press anywhere on the disc lands on the
        // root, which carries the Button.
        Disc(gap.gameObject(), eng::Color::White(), shape).SetRaycastTarget(false);

        RectTransform& track = Child(root, "Track");
        Inset(track, kLevelInset);
        Disc(track.gameObject(), eng::Color::White(), shape).SetRaycastTarget(false);

        RectTransform& done = Child(root, "Done");
        Inset(done, kLevelInset);
        auto& doneImage = Disc(done.gameObject(), kDone, shape);
        doneImage.SetType(eng::UIImage::Type::Filled);
        doneImage.SetFillMethod(eng::FillMethod::Radial360);
        // Starts empty; a finished colour's fill amount goes to 1.
        doneImage.SetFillAmount(0);
        doneImage.SetRaycastTarget(false);

        RectTransform& level = Child(root, "Level");
        Inset(level, kLevelInset);
        Disc(level.gameObject(), eng::Color::White(), shape).SetRaycastTarget(false);

        // Leaving the number out moves the ring and the tick one position forward, which is
        // harmless to the positions in use because those end at child 3. The ring and the tick are
        // given shared names instead.
        if (font) {
            RectTransform& number = Child(root, "Number");
            Inset(number, 0);
            auto& text = number.gameObject().AddComponent<eng::Text>();
            text.SetFont(font);
            text.SetFontSize(kNumberSize);
            text.SetAlignment(eng::TextAnchor::MiddleCenter);
            text.SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
            text.SetVerticalOverflow(eng::VerticalOverflow::Overflow);
            text.SetRaycastTarget(false);
        }

        RectTransform& ring = Child(root, kRingName);
        // The negative margin puts the ring outside the disc.
        Inset(ring, -kRingOutset);
        Disc(ring.gameObject(), eng::Color::White(), art ? &art->ring() : nullptr)
            .SetRaycastTarget(false);
        ring.gameObject().SetActive(false);

        RectTransform& tick = Child(root, kTickName);
        Inset(tick, kTickInset);
        Disc(tick.gameObject(), eng::Color::White(), art ? &art->tick() : nullptr)
            .SetRaycastTarget(false);
        tick.gameObject().SetActive(false);
        // Comes last so that it reaches all the children made above. The call at the end of
        // BuildPaletteRow cannot do this, as no button exists by then.
        root.SetLayerRecursively(eng::kInterfaceLayer);
    };
}

}  // namespace

// Builds the panel, then its art, the viewport, the content and the scroll view, and finally fills
// in the controller's fields. The art must exist before the template that refers to it, and
// AddNumberButton can make buttons only once those fields are set.
RectTransform& BuildPaletteRow(GameObject& parent, eng::Font* font, ColoringController& test,
                               const PaletteRowLook& look) {
    RectTransform& panel = Child(parent, "Palette");
    // Anchored to both bottom corners with a width delta of 0, the panel is as wide as its parent;
    // the pivot on its bottom edge makes y 0 mean flush with the parent's bottom.
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0.5f, 0});
    panel.SetSizeDelta({0, look.height});
    panel.SetAnchoredPosition({0, -look.height});  // ShowTools slides it up
    panel.gameObject().AddComponent<eng::UIImage>().SetColor(look.background);

    // The disc is painted at the size a button has on the screen: at the scale of the canvas
    // the row is built in.
    float pixelsPerUnit = 1.0f;
    // Searches upward from parent and stops at the nearest canvas; with none, one unit counts as
    // one pixel.
    for (const GameObject* o = &parent; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<eng::Canvas>()) {
            pixelsPerUnit = canvas->ScaleFactor();
            break;
        }
    auto pixels = [pixelsPerUnit](float units) {
        // Adding 0.5 before the cast rounds to the nearest pixel, with 8 as the floor: at scale
        // 1.5 a cell of 92 becomes 138, at scale 0.05 it would be 5 and becomes 8.
        return std::max(8, static_cast<int>(units * pixelsPerUnit + 0.5f));
    };
    PaletteArtSizes sizes;
    sizes.disc = pixels(look.cell);
    // Texture sizes mirror the template's insets, here 92 + 2 * 7 = 106 units and for the tick 92
    // - 2 * 18 = 56. Changing an inset in only one place would stretch the picture.
    sizes.ring = pixels(look.cell + 2 * kRingOutset);
    sizes.ringBand = kRingBand * pixelsPerUnit;
    sizes.ringGap = kRingGap * pixelsPerUnit;
    sizes.tick = pixels(look.cell - 2 * kTickInset);
    sizes.tickStroke = kTickStroke * pixelsPerUnit;
    sizes.tickHalo = kTickHalo * pixelsPerUnit;
    auto& art = panel.gameObject().AddComponent<PaletteArt>(sizes);

    RectTransform& viewport = Child(panel.gameObject(), "Viewport");
    Inset(viewport, 0);
    viewport.gameObject().AddComponent<eng::RectMask2D>();

    RectTransform& content = Child(viewport.gameObject(), "Content");
    // Pinned to the viewport's left edge with the pivot on its own left side, so the anchored x is
    // 0 at the start of the row and negative when scrolled, as PaletteScrollTarget expects.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 0});
    auto& grid = content.gameObject().AddComponent<eng::GridLayoutGroup>();
    grid.SetCellSize({look.cell, look.cell});
    grid.SetSpacing({look.spacing, 0});
    // Centres the single row of buttons: (128 - 92) / 2 = 18 above and below. A cell taller than
    // the strip gets no padding instead of a negative one.
    const float vertical = std::max(0.0f, (look.height - look.cell) / 2);
    grid.SetPadding({look.padding, look.padding, vertical, vertical});
    grid.SetConstraint(eng::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    grid.SetStartAxis(eng::GridLayoutGroup::Axis::Vertical);
    grid.SetChildAlignment(eng::TextAnchor::MiddleLeft);
    // The content's width follows its buttons and so sets how far the row can scroll: ten buttons
    // take 2 * 18 + 10 * 92 + 9 * 14 = 1082 units.
    content.gameObject().AddComponent<eng::ContentSizeFitter>().SetHorizontalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);

    auto& scroll = panel.gameObject().AddComponent<eng::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetMovementType(eng::ScrollRect::MovementType::Elastic);
    scroll.SetInertia(true);

    test.numbersParent = eng::Handle<RectTransform>(&content);
    test.paletteView = eng::Handle<eng::ScrollRect>(&scroll);
    test.numberButtonPrefab = ButtonTemplate(eng::Handle<PaletteArt>(&art), font, look.cell);
    // The controller owns this material; AddNumberButton passes it to each button's PaletteButton.
    // It starts at a full level, matching entries that begin with all their regions unfilled.
    test.buttonMat = std::make_unique<eng::Material>(eng::MaterialLook::FillLevel, "PaletteLevel");
    test.buttonMat->SetFloat(eng::Material::kBaseHeight, 1);
    // The level's drained part is left out: the track below shows the paler colour there.
    test.buttonMat->SetFloat(eng::Material::kFadeAlpha, 0);

    panel.gameObject().SetLayerRecursively(eng::kInterfaceLayer);
    return panel;
}

}  // namespace nb
