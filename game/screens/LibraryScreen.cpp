/*
 * Builds the library screen's whole object tree in code: a header, a strip with four pages, the
 * bottom menu, and over them the detail panel, the creation sheet, the loading cover and the
 * toasts. Build creates the controller and the picture loader, paints the shapes for the current
 * scale, gathers them in a Builder and runs the sub-builders, which store pointers and templates
 * in the controller. Tiles, tabs, entries and category pages are left as functions that furnish an
 * object when they are run later. LoadFonts comes before Build, since the labels take their fonts
 * from faces_.
 */
#include "game/screens/LibraryScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/render/Texture.h"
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
#include "game/create/CreationController.h"
#include "game/data/LoadManager.h"
#include "game/graphics/TileThumbnail.h"
#include "game/library/AppContext.h"
#include "game/library/CategoryTab.h"
#include "game/library/LibraryController.h"
#include "game/library/Loading.h"
#include "game/library/MenuToggle.h"
#include "game/library/MoreGamesEntry.h"
#include "game/library/MyWorkEntry.h"
#include "game/library/PictureTile.h"
#include "game/library/ProgressBadge.h"
#include "game/library/WorkDetailPanel.h"
#include "game/screens/CanvasFit.h"
#include "game/screens/CreationSheet.h"
#include "game/screens/DialogCard.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/ScreenKeeper.h"
#include "game/screens/ScreenTheme.h"
#include "game/screens/SettingsPage.h"
#include "game/screens/ShapeArt.h"
#include "game/screens/ToastOverlay.h"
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

// Lengths here are layout units, turned into pixels only for painted shapes and artwork. The strip
// is inset by the header and menu heights and the category pages by the tab bar's, so changing one
// of these moves the bar and its neighbour together.
constexpr float kHeaderHeight = 84;
constexpr float kMenuHeight = 84;
constexpr float kTabsHeight = 64;
constexpr Vec2 kTabCell{150, 46};
constexpr float kTabSpacing = 10;
constexpr float kGridPadding = 18;
constexpr float kGridSpacing = 16;
// The cell width FitGrid aims for at least, and also the width at which the card is painted and
// from which the artwork's decode size is worked out. The floor of three columns can still make
// cells narrower than this.
constexpr float kMinTileWidth = 160;
constexpr int kMinColumns = 3;
constexpr float kTileAspect = 4.0f / 3.0f;  // pictures are 3 wide by 4 high
constexpr float kTileInset = 6;
constexpr float kTileRadius = 16;
constexpr float kMarkSize = 34;
// The progress badge of a tile or My Work entry, and the larger one of the panel.
constexpr Vec2 kBadge{74, 30};
constexpr float kBadgeRing = 22;
constexpr Vec2 kPanelBadge{300, 44};
constexpr float kPanelBadgeRing = 32;
// With 0.2 taken on each side, the hole is 1 - 2 * 0.2 = 0.6 of the diameter: 13.2 units in the 22
// unit ring, 19.2 in the 32 unit one.
constexpr float kRingWidth = 0.2f;  // of the ring's diameter, on each side
constexpr float kPageHeadingHeight = 64;
constexpr float kGameRowHeight = 104;
constexpr Vec2 kPanelCard{520, 780};
constexpr Vec2 kPanelImage{420, 520};
constexpr Vec2 kPanelButton{150, 56};
constexpr float kMenuPadding = 12;
constexpr float kMenuSpacing = 8;
// Must equal the number of entries in BuildMenu. Build divides the menu's width by it to paint the
// highlight, and nothing checks the two against each other.
constexpr int kMenuControls = 4;
// A pale teal behind the chosen menu control's caption.
constexpr Color kMenuHighlight{0.165f, 0.616f, 0.561f, 0.2f};

// Shapes painted for the screen's scale.
struct Shapes {
    // These textures belong to the ScreenKeeper. The struct is copied freely into the templates,
    // and the copies stay good for as long as the keeper holds the textures.
    eng::Texture* card = nullptr;
    eng::Texture* pill = nullptr;
    eng::Texture* disc = nullptr;
    eng::Texture* button = nullptr;
    eng::Texture* panel = nullptr;
    eng::Texture* row = nullptr;       // a more-games entry, as wide as the page
    eng::Texture* menuPill = nullptr;  // the highlight of a bottom-menu control
    eng::Texture* badge = nullptr;     // a progress badge's pill
    eng::Texture* ring = nullptr;      // its ring's disc
    eng::Texture* ringHole = nullptr;  // the disc that makes the ring a ring
    eng::Texture* panelBadge = nullptr;
    eng::Texture* panelRing = nullptr;
    eng::Texture* panelRingHole = nullptr;
};

// What the sub-builders share.
struct Builder {
    // A Builder is a local of Build and is gone when Build returns. Templates run later, so they
    // copy out the members they need and do not capture the Builder.
    eng::Engine& engine;
    const ScreenFonts& faces;
    Shapes shapes;
    LibraryController& manager;
    // The function behind this refers to Build's own locals, so call it while the screen is being
    // built and do not store it for later.
    PaintShape paint;  // more shapes at the screen's scale
    AppContext& app;
    eng::Handle<LoadManager> loader;  // the screen's picture loader
};

// The columns and cell size of a grid across width units.
void FitGrid(eng::GridLayoutGroup& grid, float width) {
    // A row of n columns needs n * 160 + (n - 1) * 16 units, which gives n <= (inner + 16) / 176.
    // At a width of 800, inner is 764 and 780 / 176 = 4.4, so four columns of (764 - 48) / 4 = 179
    // units.
    const float inner = width - 2 * kGridPadding;
    int columns =
        static_cast<int>(std::floor((inner + kGridSpacing) / (kMinTileWidth + kGridSpacing)));
    // On a narrow screen the floor wins: a width of 540 leaves 504, which would give two columns,
    // so three are set and the cells shrink to about 157 units.
    columns = std::max(columns, kMinColumns);
    const float cell =
        (inner - kGridSpacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    grid.SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    // The height is rounded to a whole unit, so 179 wide gives 239 high and the cell is very
    // slightly off the exact 3 to 4 shape.
    grid.SetCellSize({cell, std::round(cell * kTileAspect)});
}

eng::GridLayoutGroup& PictureGrid(GameObject& object) {
    auto& grid = object.AddComponent<eng::GridLayoutGroup>();
    grid.SetSpacing({kGridSpacing, kGridSpacing});
    grid.SetPadding({kGridPadding, kGridPadding, kGridPadding, kGridPadding});
    grid.SetChildAlignment(TextAnchor::UpperLeft);
    // The content's height follows its rows, and that height is what the scroll view around it has
    // to scroll through.
    object.AddComponent<eng::ContentSizeFitter>().SetVerticalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    // A starting value for a width not known yet; the controller's OnResized fits the grid again
    // to the real one.
    FitGrid(grid, eng::Canvas::kDefaultReferenceWidth);
    return grid;
}

// Content anchored at the top of its viewport, as wide as it.
void TopContent(RectTransform& content) {
    // Both anchors lie on the parent's top edge, so the width follows the viewport and the height
    // starts at zero. A size fitter on the content has to supply the height.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 0});
}

// A vertical scroll view filling rect, with a clipped viewport and a content at its top.
eng::ScrollRect& VerticalScroll(RectTransform& rect, RectTransform*& contentOut,
                                const char* contentName = "Content") {
    RectTransform& viewport = Child(rect.gameObject(), "Viewport");
    Stretch(viewport);
    viewport.gameObject().AddComponent<eng::RectMask2D>();
    // The unseen image gives touches something to hit between the entries, so a drag can start on
    // empty space as well.
    Fill(viewport.gameObject(), kInvisible);
    // The content hangs under the viewport and not under rect, because the mask clips only what is
    // below it in the tree.
    RectTransform& content = Child(viewport.gameObject(), contentName);
    TopContent(content);
    auto& scroll = rect.gameObject().AddComponent<eng::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(eng::ScrollRect::MovementType::Elastic);
    scroll.SetInertia(true);
    // The caller gets the bare content back and adds the layout it needs: a grid for My Work, a
    // column for More games.
    contentOut = &content;
    return scroll;
}

// One anchor value picks the corner, serves as the pivot and sets the direction of the inset: {1,
// 1} moves the mark by (-8, -8), {1, 0} by (-8, 8), so it lies 8 units inside its corner either
// way.
GameObject& Mark(GameObject& parent, const char* name, const ScreenFonts& faces,
                 const Shapes& shapes, Color colour, const char* glyph, Vec2 anchor) {
    RectTransform& mark = Child(parent, name);
    mark.SetAnchors(anchor, anchor);
    mark.SetPivot(anchor);
    mark.SetAnchoredPosition({anchor.x > 0.5f ? -8.0f : 8.0f, anchor.y > 0.5f ? -8.0f : 8.0f});
    mark.SetSizeDelta({kMarkSize, kMarkSize});
    // Taps pass through the mark to the tile or entry under it.
    Fill(mark.gameObject(), colour, shapes.disc).SetRaycastTarget(false);
    RectTransform& text = Child(mark.gameObject(), "Glyph");
    Stretch(text);
    Label(text.gameObject(), faces.bold, fontsize::kDetail, Color::White(),
          TextAnchor::MiddleCenter, glyph);
    return mark.gameObject();
}

// How far a picture in progress is: a pill holding a ring (the share filled in
// teal over a pale track, clockwise from the top) and the percentage beside it.
struct BadgeLook {
    Vec2 size;
    float ring;
    eng::Texture* pill;
    eng::Texture* disc;
    eng::Texture* hole;
    int fontSize;
};

// The children are made back to front: edge, pill, track, ring, hole, label. The order matters,
// since the hole makes a ring by covering the middle of the two discs under it. Anchors and
// position are left to the caller.
ProgressBadge& Badge(GameObject& parent, const ScreenFonts& faces, const BadgeLook& look,
                     bool detailed) {
    RectTransform& badge = Child(parent, "Progress");
    badge.SetSizeDelta(look.size);
    // A faint edge keeps the pill apart from a white picture under it.
    Fill(badge.gameObject(), Color{0, 0, 0, 0.14f}, look.pill).SetRaycastTarget(false);
    RectTransform& pill = Child(badge.gameObject(), "Pill");
    Stretch(pill, 1.5f, 1.5f, 1.5f, 1.5f);
    Fill(pill.gameObject(), Color{1, 1, 1, 0.96f}, look.pill).SetRaycastTarget(false);
    // The gap above and below the ring, used again at its left. For a tile, (30 - 22) / 2 = 4, so
    // the ring's centre is at 4 + 11 = 15 and the label starts at 2 * 4 + 22 = 30.
    const float pad = (look.size.y - look.ring) / 2;
    // The track, ring and hole go through this one helper, so they share a centre whatever their
    // diameters.
    auto disc = [&](const char* name, float diameter, Color colour, eng::Texture* sprite) {
        RectTransform& rect = Child(badge.gameObject(), name);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({pad + look.ring / 2, 0});
        rect.SetSizeDelta({diameter, diameter});
        eng::UIImage& image = Fill(rect.gameObject(), colour, sprite);
        image.SetRaycastTarget(false);
        return &image;
    };
    disc("Track", look.ring, kTileGrey, look.disc);
    eng::UIImage* ring = disc("Ring", look.ring, kTeal, look.disc);
    // The ring alone is a filled image: it can be swept to the share done while the track stays a
    // whole disc behind it.
    ring->SetType(eng::UIImage::Type::Filled);
    ring->SetFillMethod(eng::FillMethod::Radial360);
    ring->SetFillOrigin(2);
    disc("Hole", look.ring * (1 - 2 * kRingWidth), Color::White(), look.hole);
    RectTransform& text = Child(badge.gameObject(), "Label");
    Stretch(text, 2 * pad + look.ring, 0, pad, 0);
    auto& progress = badge.gameObject().AddComponent<ProgressBadge>();
    progress.ring = ring;
    progress.label = &Label(text.gameObject(), faces.bold, look.fontSize, kInk,
                            detailed ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter, "");
    progress.detailed = detailed;
    // Built inactive, so a picture without progress shows no badge until something turns it on.
    badge.gameObject().SetActive(false);
    return progress;
}

// A tile's or My Work entry's progress badge, at its lower left corner.
ProgressBadge& TileBadge(GameObject& tile, const ScreenFonts& faces, const Shapes& shapes) {
    // Badge sets no anchors, so they are set here, with the pivot on the same corner. The position
    // is the artwork's inset of 6 plus 6 more, 12 units from both edges.
    ProgressBadge& badge =
        Badge(tile, faces,
              {kBadge, kBadgeRing, shapes.badge, shapes.ring, shapes.ringHole, fontsize::kCaption},
              false);
    auto* rect = badge.gameObject().GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({kTileInset + 6, kTileInset + 6});
    return badge;
}

// The picture tile: card, thumbnail, artwork over it, marks.
eng::Prefab TileTemplate(const Builder& b) {
    // This points into the LibraryScreen's own fonts, so the LibraryScreen object has to outlive
    // every use of the template. The controller and loader go in as handles instead.
    const ScreenFonts* faces = &b.faces;
    const Shapes shapes = b.shapes;
    const eng::Handle<LibraryController> library(&b.manager);
    const eng::Handle<LoadManager> loader = b.loader;
    return [faces, shapes, library, loader](GameObject& root) {
        GameObject& tile = root;
        tile.SetName("Tile");
        // The swap to a RectTransform comes before anything else, as the stretch and the
        // children's anchors need a rectangle to work in.
        auto& rect = tile.ReplaceTransform<RectTransform>();
        Stretch(rect);
        Fill(tile, Color::White(), shapes.card);
        auto& item = tile.AddComponent<PictureTile>();
        item.library = library;
        item.loader = loader;
        RectTransform& thumb = Child(tile, "Thumb");
        // The thumbnail and the artwork have the same inset, so one replaces the other without a
        // shift.
        Stretch(thumb, kTileInset, kTileInset, kTileInset, kTileInset);
        item.pictureCreator = &thumb.gameObject().AddComponent<TileThumbnail>();
        RectTransform& art = Child(tile, "Artwork");
        Stretch(art, kTileInset, kTileInset, kTileInset, kTileInset);
        item.textureIndicator = &art.gameObject().AddComponent<eng::RawImage>();
        item.textureIndicator->SetRaycastTarget(false);
        // Off at first, so the thumbnail under it is what shows until the artwork is turned on.
        art.gameObject().SetActive(false);
        RectTransform& loading = Child(tile, "Loading");
        Centre(loading, {120, 40});
        Label(loading.gameObject(), faces->body, fontsize::kCaption, kMuted,
              TextAnchor::MiddleCenter, "Loading...");
        item.loadingIndicator = &loading.gameObject();
        // Done and Special share the top right corner, so if both were active Special, made later,
        // would cover Done. Link sits at the lower right and the progress badge at the lower left,
        // where they clash with neither.
        item.completedIndicator = &Mark(tile, "Done", *faces, shapes, kTeal, "\u2713", {1, 1});
        item.specialIndicator = &Mark(tile, "Special", *faces, shapes, kAmber, "\u2605", {1, 1});
        item.adsIndicator = &Mark(tile, "Link", *faces, shapes, kCoral, "\u2197", {1, 0});
        item.progressBadge = &TileBadge(tile, *faces, shapes);
        // Made last, so that when it is shown it lies over the thumbnail, the artwork and the
        // marks.
        item.newPictureIndicator = &NewPictureFace(tile, *faces);
        // Has to stay at the end: a child added after this call would miss the interface layer.
        // The call that closes Build cannot help, because tiles are made after it.
        tile.SetLayerRecursively(eng::kInterfaceLayer);
    };
}

eng::Prefab TabTemplate(const Builder& b) {
    const ScreenFonts* faces = &b.faces;
    const Shapes shapes = b.shapes;
    const eng::Handle<LibraryController> library(&b.manager);
    return [faces, shapes, library](GameObject& root) {
        GameObject& tab = root;
        tab.SetName("Tab");
        auto& rect = tab.ReplaceTransform<RectTransform>();
        rect.SetSizeDelta(kTabCell);
        // The tab's own image is the off look and takes the taps; the On child lies over it as the
        // toggle's on graphic. The caption is made after both, so it stays readable in either
        // state.
        auto& off = Fill(tab, kTileGrey, shapes.pill);
        RectTransform& on = Child(tab, "On");
        Stretch(on);
        auto& onImage = Fill(on.gameObject(), kTeal, shapes.pill);
        onImage.SetRaycastTarget(false);
        RectTransform& caption = Child(tab, "Label");
        Stretch(caption);
        auto& text = Label(caption.gameObject(), faces->bold, fontsize::kCaption + 2, kMuted,
                           TextAnchor::MiddleCenter, "");
        auto& toggle = tab.AddComponent<eng::Toggle>();
        toggle.SetTargetGraphic(&off);
        toggle.SetOnGraphic(&onImage);
        // Set without notifying, so that furnishing a tab does not count as choosing a category.
        toggle.SetIsOnWithoutNotify(false);
        auto& album = tab.AddComponent<CategoryTab>();
        // CategoryTab and MenuToggle are given the same label, so a change to the caption's object
        // concerns both. The toggle joins no group here; the group sits on the tabs' Content.
        album.albumeName = &text;
        album.library = library;
        auto& look = tab.AddComponent<MenuToggle>();
        look.kind = MenuToggle::BarKind::TopBanner;
        look.label = &text;
        look.offColour = kMuted;
        tab.SetLayerRecursively(eng::kInterfaceLayer);
    };
}

// Shares the picture tile's card, proportions, Done mark and badge. There is no thumbnail and no
// loader, so the entry shows just what its RawImage is given.
eng::Prefab WorkTemplate(const Builder& b) {
    const ScreenFonts* faces = &b.faces;
    const Shapes shapes = b.shapes;
    const eng::Handle<LibraryController> library(&b.manager);
    return [faces, shapes, library](GameObject& root) {
        GameObject& entry = root;
        entry.SetName("Work");
        auto& rect = entry.ReplaceTransform<RectTransform>();
        rect.SetSizeDelta({kMinTileWidth, kMinTileWidth * kTileAspect});
        Fill(entry, Color::White(), shapes.card);
        auto& work = entry.AddComponent<MyWorkEntry>();
        work.library = library;
        RectTransform& art = Child(entry, "Artwork");
        Stretch(art, kTileInset, kTileInset, kTileInset, kTileInset);
        work.image = &art.gameObject().AddComponent<eng::RawImage>();
        work.image->SetRaycastTarget(false);
        work.checked = &Mark(entry, "Done", *faces, shapes, kTeal, "\u2713", {1, 1});
        work.progress = &TileBadge(entry, *faces, shapes);
        entry.SetLayerRecursively(eng::kInterfaceLayer);
    };
}

eng::Prefab GameTemplate(const Builder& b) {
    const ScreenFonts* faces = &b.faces;
    const Shapes shapes = b.shapes;
    return [faces, shapes](GameObject& root) {
        GameObject& entry = root;
        entry.SetName("Game");
        auto& rect = entry.ReplaceTransform<RectTransform>();
        // The height has to be set here, because the column on the More games page controls its
        // rows' width but not their height. The width of 0 is replaced by the column's.
        rect.SetSizeDelta({0, kGameRowHeight});
        Fill(entry, Color::White(), shapes.row).SetRaycastTarget(false);
        auto& game = entry.AddComponent<MoreGamesEntry>();
        RectTransform& icon = Child(entry, "Icon");
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.SetPivot({0, 0.5f});
        icon.SetAnchoredPosition({16, 0});
        icon.SetSizeDelta({72, 72});
        game.icon = &icon.gameObject().AddComponent<eng::RawImage>();
        RectTransform& name = Child(entry, "Name");
        // The insets keep the name clear of its neighbours: 104 is the icon's 16 + 72 plus a gap
        // of 16, and 150 is the button's 16 + 116 plus a gap of 18.
        Stretch(name, 104, 0, 150, 0);
        game.gameName = &Label(name.gameObject(), faces->bold, fontsize::kBody, kInk,
                               TextAnchor::MiddleLeft, "");
        RectTransform& get = Child(entry, "Get");
        get.SetAnchors({1, 0.5f}, {1, 0.5f});
        get.SetPivot({1, 0.5f});
        get.SetAnchoredPosition({-16, 0});
        get.SetSizeDelta({116, 48});
        Fill(get.gameObject(), kCoral, shapes.pill);
        RectTransform& getText = Child(get.gameObject(), "Label");
        Stretch(getText);
        Label(getText.gameObject(), faces->bold, fontsize::kDetail, Color::White(),
              TextAnchor::MiddleCenter, "Play");
        // The plain pointer is sound because the listener is bound to game.Watch() and so lasts no
        // longer than the entry. The button is the part to tap; the row's card ignores taps.
        get.gameObject().AddComponent<eng::Button>().onClick.AddListener(
            game.Watch(), [g = &game] { g->Download(); });
        entry.SetLayerRecursively(eng::kInterfaceLayer);
    };
}

// A page of the strip: stretched over the strip, moved sideways by LibraryController::Setup.
RectTransform& MenuPage(GameObject& strip, const char* name) {
    RectTransform& page = Child(strip, name);
    Stretch(page);
    return page;
}

RectTransform& PageHeading(const Builder& b, GameObject& page, const char* text) {
    RectTransform& heading = Child(page, "Heading");
    heading.SetAnchors({0, 1}, {1, 1});
    heading.SetPivot({0.5f, 1});
    heading.SetAnchoredPosition({0, 0});
    heading.SetSizeDelta({-2 * kMargin, kPageHeadingHeight});
    Label(heading.gameObject(), b.faces.display, fontsize::kTitle, kInk, TextAnchor::MiddleLeft,
          text);
    return heading;
}

// Makes two scroll views, the sideways tab bar and the category pages under it, but no tabs, pages
// or tiles. The controller receives the parents and the templates and can fill them once the
// catalogue's categories are at hand.
void BuildLibraryPage(const Builder& b, GameObject& strip) {
    LibraryController& m = b.manager;
    RectTransform& page = MenuPage(strip, "Library");
    // The category bar.
    RectTransform& tabs = Child(page.gameObject(), "Tabs");
    tabs.SetAnchors({0, 1}, {1, 1});
    tabs.SetPivot({0.5f, 1});
    tabs.SetAnchoredPosition({0, 0});
    tabs.SetSizeDelta({0, kTabsHeight});
    RectTransform& tabsView = Child(tabs.gameObject(), "Viewport");
    Stretch(tabsView);
    tabsView.gameObject().AddComponent<eng::RectMask2D>();
    Fill(tabsView.gameObject(), kInvisible);
    RectTransform& tabsContent = Child(tabsView.gameObject(), "Content");
    // Anchored to the left edge at full height with no width of its own; the size fitter below
    // widens it to the right as tabs are added.
    tabsContent.SetAnchors({0, 0}, {0, 1});
    tabsContent.SetPivot({0, 0.5f});
    tabsContent.SetAnchoredPosition({0, 0});
    tabsContent.SetSizeDelta({0, 0});
    auto& tabGrid = tabsContent.gameObject().AddComponent<eng::GridLayoutGroup>();
    tabGrid.SetCellSize(kTabCell);
    tabGrid.SetSpacing({kTabSpacing, 0});
    // The 9 units above and below centre the cells in the bar: 46 + 2 * 9 = 64, the bar's height.
    // Change them together with kTabCell or kTabsHeight.
    tabGrid.SetPadding({kGridPadding, kGridPadding, 9, 9});
    tabGrid.SetConstraint(eng::GridLayoutGroup::Constraint::FixedRowCount);
    tabGrid.SetConstraintCount(1);
    tabGrid.SetChildAlignment(TextAnchor::MiddleLeft);
    tabsContent.gameObject().AddComponent<eng::ContentSizeFitter>().SetHorizontalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    auto& group = tabsContent.gameObject().AddComponent<eng::ToggleGroup>();
    // Tapping the chosen tab again cannot switch it off, so the group does not end up with no
    // category chosen.
    group.SetAllowSwitchOff(false);
    auto& tabScroll = tabs.gameObject().AddComponent<eng::ScrollRect>();
    tabScroll.SetContent(&tabsContent);
    tabScroll.SetViewport(&tabsView);
    tabScroll.SetHorizontal(true);
    tabScroll.SetVertical(false);
    tabScroll.SetMovementType(eng::ScrollRect::MovementType::Clamped);
    m.categoryScroll = &tabScroll;
    m.categoryTemplate = TabTemplate(b);

    // The category pages.
    RectTransform& pages = Child(page.gameObject(), "Pages");
    Stretch(pages, 0, 0, 0, kTabsHeight);
    RectTransform& viewport = Child(pages.gameObject(), "Viewport");
    Stretch(viewport);
    viewport.gameObject().AddComponent<eng::RectMask2D>();
    Fill(viewport.gameObject(), kInvisible);
    RectTransform& parent = Child(viewport.gameObject(), "PagesParent");
    Stretch(parent);
    // Unlike the tab bar, this view is given no content here, because the category pages do not
    // exist yet. They are made later from contentImages.
    auto& scroll = pages.gameObject().AddComponent<eng::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(eng::ScrollRect::MovementType::Elastic);
    scroll.SetInertia(true);
    // The controller's two fields name the same scroll view; repointing one without the other
    // would split them.
    m.pagesScroll = &scroll;
    m.levelListScrollView = &scroll;
    m.pagesParent = &parent;
    // Needs no captures: the fonts and shapes belong to the tiles, and a page is just a
    // top-anchored grid. OnResized finds it again by its GridLayoutGroup, so the grid must stay on
    // the page's root object.
    m.contentImages = [](GameObject& root) {
        GameObject& content = root;
        content.SetName("Category");
        auto& rect = content.ReplaceTransform<RectTransform>();
        TopContent(rect);
        PictureGrid(content);
        content.SetLayerRecursively(eng::kInterfaceLayer);
    };
    // The template is paired with a size of 160 by about 213 units, the same proportions FitGrid
    // gives the cells.
    m.levelListItemTemplate = {TileTemplate(b), {kMinTileWidth, kMinTileWidth * kTileAspect}};
}

void BuildMyWorkPage(const Builder& b, GameObject& strip) {
    LibraryController& m = b.manager;
    RectTransform& page = MenuPage(strip, "MyWork");
    m.myWork = &page.gameObject();
    PageHeading(b, page.gameObject(), "My Work");
    RectTransform& empty = Child(page.gameObject(), "Empty");
    // The message covers the same area as the list below, apart from the side margins. Its object
    // goes to the controller, which can show it when there are no entries.
    Stretch(empty, kMargin, 0, kMargin, kPageHeadingHeight);
    Label(empty.gameObject(), b.faces.body, fontsize::kBody, kMuted, TextAnchor::MiddleCenter,
          "Pictures you colour show up here.");
    m.myWorkEmpty = &empty.gameObject();
    RectTransform& list = Child(page.gameObject(), "List");
    Stretch(list, 0, 0, 0, kPageHeadingHeight);
    Fill(list.gameObject(), kInvisible);
    RectTransform* content = nullptr;
    m.myWorkScroll = &VerticalScroll(list, content);
    // The grid goes on the scroll view's content itself, which is where OnResized looks for it.
    PictureGrid(content->gameObject());
    m.myWorkTemplate = WorkTemplate(b);
}

void BuildSettingsPage(const Builder& b, GameObject& strip) {
    RectTransform& page = MenuPage(strip, "Settings");
    b.manager.settingsPage = &page.gameObject();
    PageHeading(b, page.gameObject(), "Settings");
    // Reads mainCanvas, so Build has to set that before it builds the pages. The controls receive
    // the canvas as well as the page.
    SettingsPanel& panel = BuildSettingsControls(b.faces, page.gameObject(),
                                                 b.manager.mainCanvas->gameObject(), b.paint);
    // The builder of the controls is given neither the app nor the library, so both are filled in
    // on the panel it returns.
    panel.app = &b.app;
    panel.library = eng::Handle<LibraryController>(&b.manager);
}

void BuildMoreGamesPage(const Builder& b, GameObject& strip) {
    LibraryController& m = b.manager;
    RectTransform& page = MenuPage(strip, "MoreGames");
    m.moreGame = &page.gameObject();
    PageHeading(b, page.gameObject(), "More games");
    RectTransform& list = Child(page.gameObject(), "List");
    Stretch(list, 0, 0, 0, kPageHeadingHeight);
    RectTransform* content = nullptr;
    m.moreGameScroll = &VerticalScroll(list, content);
    auto& column = content->gameObject().AddComponent<eng::VerticalLayoutGroup>();
    column.SetSpacing(kGridSpacing);
    column.SetPadding({kGridPadding, kGridPadding, 4, kGridPadding});
    // Rows are stretched to the page's width but keep the height their template gave them, and the
    // size fitter adds those heights up for scrolling.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<eng::ContentSizeFitter>().SetVerticalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    m.moreGameTemplate = GameTemplate(b);
}

void BuildMenu(const Builder& b, GameObject& safe) {
    LibraryController& m = b.manager;
    RectTransform& menu = Child(safe, "Menu");
    menu.SetAnchors({0, 0}, {1, 0});
    menu.SetPivot({0.5f, 0});
    menu.SetAnchoredPosition({0, 0});
    menu.SetSizeDelta({0, kMenuHeight});
    Fill(menu.gameObject(), Color::White());
    auto& row = menu.gameObject().AddComponent<eng::HorizontalLayoutGroup>();
    // The padding of 12 leaves 84 - 24 = 60 units for the controls. Build works out the same
    // figure for the highlight's shape, so the two must change together.
    row.SetPadding({kMenuPadding, kMenuPadding, kMenuPadding, kMenuPadding});
    row.SetSpacing(kMenuSpacing);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    auto& group = menu.gameObject().AddComponent<eng::ToggleGroup>();
    group.SetAllowSwitchOff(false);
    struct Entry {
        const char* name;
        const char* caption;
        void (LibraryController::*go)();
    };
    // The order here is the order from left to right. A new entry also needs kMenuControls raised,
    // or the highlight is painted for the wrong width.
    const Entry entries[] = {{"Library", "Library", &LibraryController::Go_Library},
                             {"MyWork", "My Work", &LibraryController::Go_MyWork},
                             {"Settings", "Settings", &LibraryController::Go_Settings},
                             {"MoreGames", "More", &LibraryController::Go_MoreGames}};
    for (const Entry& e : entries) {
        RectTransform& control = Child(menu.gameObject(), e.name);
        auto& background = Fill(control.gameObject(), kInvisible);
        RectTransform& check = Child(control.gameObject(), "Check");
        Stretch(check);
        auto& checkImage = Fill(check.gameObject(), kMenuHighlight, b.shapes.menuPill);
        checkImage.SetRaycastTarget(false);
        RectTransform& caption = Child(control.gameObject(), "Label");
        Stretch(caption);
        Label(caption.gameObject(), b.faces.bold, fontsize::kDetail, kInk, TextAnchor::MiddleCenter,
              e.caption);
        auto& toggle = control.gameObject().AddComponent<eng::Toggle>();
        toggle.SetTargetGraphic(&background);
        toggle.SetOnGraphic(&checkImage);
        // Library starts as the chosen control. This is done without notifying and before the
        // listener is added, so building the menu opens no page.
        toggle.SetIsOnWithoutNotify(e.go == &LibraryController::Go_Library);
        toggle.SetGroup(&group);
        // Choosing a control changes two toggles, the old one to off and the new one to on.
        // Without the test on the value, the page being left would be opened too. The member
        // pointer is copied, as the entries are gone once BuildMenu returns.
        toggle.onValueChanged.AddListener(m.Watch(), [gm = &m, go = e.go](bool on) {
            if (on) (gm->*go)();
        });
        control.gameObject().AddComponent<MenuToggle>().kind = MenuToggle::BarKind::BottomBanner;
    }
}

// Makes the look alone, with no Button on it. The position counts from the middle of the card's
// bottom edge to the middle of the button's, so y is the gap beneath the button.
eng::UIImage& ButtonShape(const Builder& b, GameObject& parent, const char* name, const char* text,
                          Color colour, Vec2 position) {
    RectTransform& rect = Child(parent, name);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(kPanelButton);
    auto& image = Fill(rect.gameObject(), colour, b.shapes.button);
    RectTransform& caption = Child(rect.gameObject(), "Label");
    Stretch(caption);
    Label(caption.gameObject(), b.faces.bold, fontsize::kDetail + 2, Color::White(),
          TextAnchor::MiddleCenter, text);
    return image;
}

void BuildPanel(const Builder& b, GameObject& canvas) {
    LibraryController& m = b.manager;
    RectTransform& panel = Child(canvas, "Panel");
    Stretch(panel);
    // The scrim spans the canvas and keeps taking taps, so the library behind it cannot be used
    // while the panel is open.
    Fill(panel.gameObject(), kScrim);
    auto& share = panel.gameObject().AddComponent<WorkDetailPanel>();
    share.gallery = b.app.gallery;
    RectTransform& card = Child(panel.gameObject(), "Card");
    Centre(card, kPanelCard);
    Fill(card.gameObject(), kPaper, b.shapes.panel);
    // The artwork's frame; the image takes the largest box of its own shape in it.
    RectTransform& frame = Child(card.gameObject(), "Frame");
    frame.SetAnchors({0.5f, 1}, {0.5f, 1});
    frame.SetPivot({0.5f, 1});
    frame.SetAnchoredPosition({0, -40});
    frame.SetSizeDelta(kPanelImage);
    RectTransform& image = Child(frame.gameObject(), "Image");
    Stretch(image);
    share.image = &image.gameObject().AddComponent<eng::RawImage>();
    share.progress = &Badge(card.gameObject(), b.faces,
                            {kPanelBadge, kPanelBadgeRing, b.shapes.panelBadge, b.shapes.panelRing,
                             b.shapes.panelRingHole, fontsize::kDetail},
                            true);
    if (auto* rect = share.progress->gameObject().GetComponent<RectTransform>()) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        // Puts the badge's top 12 units under the frame: -40 - 520 - 12 = -572. It ends at 616,
        // which leaves 12 units to the upper button row, whose top is at 780 - 96 - 56 = 628 from
        // the card's top.
        rect->SetAnchoredPosition({0, -40 - kPanelImage.y - 12});
    }
    // The distance between button centres, 150 + 12 = 162. Three buttons take 474 of the card's
    // 520 units, so a wider button needs a wider card.
    const float gap = kPanelButton.x + 12;
    // Every action is a member function of the panel, so one helper wires them. The listener keeps
    // copies and is bound to the panel's life, so it may outlast this function.
    auto bind = [&](eng::UIImage& button, auto action) {
        button.gameObject().AddComponent<eng::Button>().onClick.AddListener(
            share.Watch(), [s = &share, action] { (s->*action)(); });
    };
    bind(ButtonShape(b, card.gameObject(), "Continue", "Continue", kCoral, {-gap, 96}),
         &WorkDetailPanel::Continue);
    // Save takes the very same place as Continue. The panel is handed both objects below so that
    // it can show one and hide the other.
    bind(ButtonShape(b, card.gameObject(), "Save", "Save", kCoral, {-gap, 96}),
         &WorkDetailPanel::Save);
    bind(ButtonShape(b, card.gameObject(), "Restart", "Restart", kTeal, {0, 96}),
         &WorkDetailPanel::Restart);
    bind(ButtonShape(b, card.gameObject(), "Delete", "Delete", kMuted, {gap, 96}),
         &WorkDetailPanel::Delete);
    bind(ButtonShape(b, card.gameObject(), "Share", "Share", kTeal, {0, 24}),
         &WorkDetailPanel::ShareMyArt);
    // Looked up by object name, so these strings must match the names given to ButtonShape, and
    // the lookup has to follow the calls that make the buttons.
    share.continueButton = card.gameObject().Find("Continue");
    share.saveButton = card.gameObject().Find("Save");
    share.shareButton = card.gameObject().Find("Share");
    RectTransform& close = Child(card.gameObject(), "Close");
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    close.SetAnchoredPosition({-8, -4});
    close.SetSizeDelta({44, 36});
    // A label made by this helper ignores taps. There is no image behind the cross, so the text
    // has to take them itself for the button to work.
    Label(close.gameObject(), b.faces.bold, fontsize::kTitle, kMuted, TextAnchor::MiddleCenter,
          "\u00d7")
        .SetRaycastTarget(true);
    // Closing just deactivates the panel's object, so the panel and its dialogs are still there
    // for the next picture.
    close.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        share.Watch(), [p = &panel.gameObject()] { p->SetActive(false); });
    // Restart and Delete ask first; Cancel (or the back key) keeps everything.
    using Question = WorkDetailPanel::Question;
    auto ask = [&](const char* name, const char* heading, const char* detail, const char* caption,
                   Question question, void (WorkDetailPanel::*action)()) {
        // The dialogs are children of the panel, made after the card: they cover it, and they
        // vanish with the panel. Their actions copy the pointer, the question and the member
        // function, because they run long after this lambda has gone.
        return &BuildDialogCard(b.faces, b.paint, panel.gameObject(), name, heading, detail,
                                {"Cancel", [s = &share, question] { s->Cancel(question); }},
                                {caption, [s = &share, action] { (s->*action)(); }}, share.Watch());
    };
    share.confirmRestartPanel =
        ask("ConfirmRestart", "Start this picture again?", "Every region you filled is cleared.",
            "Restart", Question::Restart, &WorkDetailPanel::ConfirmRestart);
    // The two delete dialogs differ in name and wording alone. Both cancel with Question::Delete
    // and confirm through ConfirmDelete, so telling the two cases apart is up to the panel.
    share.confirmClearPanel = ask("ConfirmClear", "Delete your colouring of this picture?",
                                  "Its colours and progress go; the picture stays.", "Delete",
                                  Question::Delete, &WorkDetailPanel::ConfirmDelete);
    share.confirmDeletePanel = ask("ConfirmDelete", "Delete this picture?",
                                   "The picture you made goes, with its colouring and progress.",
                                   "Delete", Question::Delete, &WorkDetailPanel::ConfirmDelete);
    m.sharePanel = &share;
    panel.gameObject().SetActive(false);
}

void BuildLoading(const Builder& b, GameObject& canvas) {
    RectTransform& cover = Child(canvas, "Loading");
    Stretch(cover);
    Fill(cover.gameObject(), kPaper);
    RectTransform& text = Child(cover.gameObject(), "Text");
    Stretch(text);
    Label(text.gameObject(), b.faces.display, fontsize::kLoading, kTeal, TextAnchor::MiddleCenter,
          "Loading...");
    RectTransform& close = Child(cover.gameObject(), "Close");
    close.SetAnchors({0.5f, 0}, {0.5f, 0});
    close.SetPivot({0.5f, 0});
    close.SetAnchoredPosition({0, 80});
    close.SetSizeDelta({200, 48});
    Label(close.gameObject(), b.faces.body, fontsize::kBody, kMuted, TextAnchor::MiddleCenter,
          "Still loading...");
    // The component is given the "Still loading..." line as its closeControl. That line is a label
    // without a Button, and it ignores taps.
    cover.gameObject().AddComponent<Loading>().closeControl = &close.gameObject();
    b.manager.loadingPanel = &cover.gameObject();
    cover.gameObject().SetActive(false);
}

}  // namespace

eng::Status LibraryScreen::LoadFonts() {
    eng::Status loaded = faces_.Load(fonts_);
    // The kind of the failure is kept, so a caller can still tell causes apart, and the text gains
    // the part that says which screen was stopped.
    if (!loaded) return eng::Error(loaded.kind(), "the library cannot start: " + loaded.error());
    return eng::Ok();
}

void LibraryScreen::Build(GameObject& root, AppContext& app) const {
    eng::Engine& engine = root.engine();
    // The catalogue (app.catalogue) is made once for the run, before the first library
    // screen; the picture loader belongs to this screen.
    auto& loader = root.CreateChild("Managers").AddComponent<LoadManager>();

    GameObject& canvasObject = root.CreateChild("Canvas");
    canvasObject.SetLayer(eng::kInterfaceLayer);
    // Swapped in before the components are added; the controller keeps a pointer to this rectangle
    // as its mainCanvas.
    auto& canvasRect = canvasObject.ReplaceTransform<RectTransform>();
    auto& canvas = canvasObject.AddComponent<eng::Canvas>();
    canvasObject.AddComponent<CanvasFit>();
    canvasObject.AddComponent<eng::GraphicRaycaster>();
    // The keeper sits on the canvas object, so the painted textures last as long as the interface
    // that draws them.
    auto& keeper = canvasObject.AddComponent<ScreenKeeper>();
    auto& manager = canvasObject.AddComponent<LibraryController>();
    manager.app = &app;
    manager.mainCanvas = &canvasRect;

    const eng::UISystem* ui = eng::FindUISystem(engine);
    // Without a UI system the screen counts as 540 by 960, so the scale is still a usable number.
    const float sw = ui ? static_cast<float>(ui->ScreenWidth()) : 540;
    const float sh = ui ? static_cast<float>(ui->ScreenHeight()) : 960;
    const float reference = CanvasFit::ReferenceWidthFor(sw, sh);
    canvas.SetReferenceWidth(reference);
    // Screen pixels per layout unit. With 1080 pixels and a reference of 540 it is 2, and a 160
    // unit card is painted 320 pixels wide.
    const float scale = sw / reference;
    // Each call paints and keeps a new texture, even for a size already painted, so shapes used
    // repeatedly are painted once here and shared.
    auto paint = [&](float w, float h, float radius) {
        return &keeper.Keep(std::make_unique<eng::Texture>(
            RoundedRectImage(Pixels(w, scale), Pixels(h, scale), radius * scale)));
    };
    Shapes shapes;
    shapes.card = paint(kMinTileWidth, kMinTileWidth * kTileAspect, kTileRadius);
    shapes.pill = paint(kTabCell.x, kTabCell.y, kTabCell.y / 2);
    shapes.disc = paint(kMarkSize, kMarkSize, kMarkSize / 2);
    shapes.button = paint(kPanelButton.x, kPanelButton.y, kPanelButton.y / 2);
    shapes.panel = paint(kPanelCard.x, kPanelCard.y, 28);
    shapes.row = paint(reference - 2 * kGridPadding, kGameRowHeight, kTileRadius);
    // The highlight must fit one menu control. For a reference of 540: (540 - 24 - 3 * 8) / 4 =
    // 123 units wide and 84 - 24 = 60 high.
    const float menuControl =
        (reference - 2 * kMenuPadding - kMenuSpacing * (kMenuControls - 1)) / kMenuControls;
    const float menuHeight = kMenuHeight - 2 * kMenuPadding;
    shapes.menuPill = paint(menuControl, menuHeight, menuHeight / 2);
    const float hole = 1 - 2 * kRingWidth;
    shapes.badge = paint(kBadge.x, kBadge.y, kBadge.y / 2);
    shapes.ring = paint(kBadgeRing, kBadgeRing, kBadgeRing / 2);
    shapes.ringHole = paint(kBadgeRing * hole, kBadgeRing * hole, kBadgeRing * hole / 2);
    shapes.panelBadge = paint(kPanelBadge.x, kPanelBadge.y, kPanelBadge.y / 2);
    shapes.panelRing = paint(kPanelBadgeRing, kPanelBadgeRing, kPanelBadgeRing / 2);
    shapes.panelRingHole =
        paint(kPanelBadgeRing * hole, kPanelBadgeRing * hole, kPanelBadgeRing * hole / 2);
    // Artwork is decoded at about the pixels a tile shows it at.
    manager.ArtworkDecodeSize = {std::round(kMinTileWidth * 1.6f * scale),
                                 std::round(kMinTileWidth * 1.6f * kTileAspect * scale)};
    // Made after the shapes are filled in, because it takes a copy of them; a shape painted later
    // would not reach the sub-builders.
    const Builder b{engine, faces_, shapes, manager, paint, app, eng::Handle<LoadManager>(&loader)};

    // A child of the canvas and not of Safe, so the paper colour also fills the edges outside the
    // safe area.
    RectTransform& background = Child(canvasObject, "Background");
    Stretch(background);
    Fill(background.gameObject(), kPaper).SetRaycastTarget(false);

    RectTransform& safe = Child(canvasObject, "Safe");
    Stretch(safe);
    manager.safeAreas.push_back(&safe);

    RectTransform& header = Child(safe.gameObject(), "Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetAnchoredPosition({0, 0});
    header.SetSizeDelta({0, kHeaderHeight});
    Fill(header.gameObject(), kTeal).SetRaycastTarget(false);
    RectTransform& title = Child(header.gameObject(), "Title");
    Stretch(title, kMargin, 0, kMargin, 0);
    Label(title.gameObject(), b.faces.display, fontsize::kTitle + 10, Color::White(),
          TextAnchor::MiddleCenter, "Numbloom");

    RectTransform& strip = Child(safe.gameObject(), "Strip");
    Stretch(strip, 0, kMenuHeight, 0, kHeaderHeight);
    // The mask stays on the strip while Tab inside it holds the pages. Moving Tab slides the pages
    // past a fixed window, and those beside it are clipped.
    strip.gameObject().AddComponent<eng::RectMask2D>();
    RectTransform& tab = Child(strip.gameObject(), "Tab");
    Stretch(tab);
    manager.pageStrip = &tab;
    BuildLibraryPage(b, tab.gameObject());
    BuildMyWorkPage(b, tab.gameObject());
    BuildSettingsPage(b, tab.gameObject());
    BuildMoreGamesPage(b, tab.gameObject());
    BuildMenu(b, safe.gameObject());

    RectTransform& inset = Child(canvasObject, "BottomInset");
    inset.SetAnchors({0, 0}, {1, 0});
    inset.SetPivot({0.5f, 0});
    // Starts without height and is handed to the controller. Being white like the menu, it reads
    // as part of the menu once it is given a height.
    inset.SetSizeDelta({0, 0});
    Fill(inset.gameObject(), Color::White()).SetRaycastTarget(false);
    manager.bottomInset = &inset;

    // From here on the order of the calls is the stacking order: the panel lies over the pages,
    // the creation sheet over the panel, then the loading cover, with toasts on top.
    BuildPanel(b, canvasObject);
    // The shapes go by position in the order of CreationSheetShapes: card, button, pill, bar. The
    // bar must stay 440 by 22, the size that struct states.
    CreationController& sheet = BuildCreationSheet(
        canvasObject, faces_,
        {paint(540, 760, 28), paint(300, 64, 32), paint(150, 52, 26), paint(440, 22, 11)});
    // The sheet's controller knows neither the app nor the library when it is returned, so both
    // are set here before anything can open it.
    sheet.app = &app;
    sheet.library = eng::Handle<LibraryController>(&manager);
    BuildLoading(b, canvasObject);
    // Toasts come from the detail panel: shown over its picture, clear of its buttons.
    BuildToast(canvasObject, faces_, scale, 340);

    // The grids follow the width: more columns when it is wider.
    manager.OnResized = [m = &manager] {
        // Measures the scroll view and not the screen. My Work uses the same width, since both
        // pages span the strip. The callback is stored in the controller it points to, so the
        // pointer cannot outlive its target.
        const float width = m->pagesScroll ? m->pagesScroll->GetComponent<RectTransform>()->Size().x
                                           : eng::Canvas::kDefaultReferenceWidth;
        // Goes through every category page, also those out of sight, so that switching category
        // after a resize finds the right columns.
        if (m->pagesParent)
            for (std::size_t c = 0; c < m->pagesParent->gameObject().ChildCount(); ++c)
                if (auto* grid = m->pagesParent->gameObject()
                                     .GetChild(c)
                                     .GetComponent<eng::GridLayoutGroup>())
                    FitGrid(*grid, width);
        if (m->myWorkScroll && m->myWorkScroll->Content())
            if (auto* grid =
                    m->myWorkScroll->Content()->gameObject().GetComponent<eng::GridLayoutGroup>())
                FitGrid(*grid, width);
    };
    // Catches everything built above in one pass. Objects made later from the templates are not
    // covered, which is why the templates set the layer themselves.
    canvasObject.SetLayerRecursively(eng::kInterfaceLayer);
}

}  // namespace nb
