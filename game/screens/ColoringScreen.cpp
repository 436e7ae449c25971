#include "game/screens/ColoringScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/PaletteRow.h"
#include "game/coloring/PanAndZoom.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionEdges.h"
#include "game/graphics/RegionNumbers.h"
#include "game/library/AppContext.h"
#include "game/library/PictureCatalogue.h"
#include "game/screens/CanvasFit.h"
#include "game/screens/ColoringFit.h"
#include "game/screens/FeedbackLayout.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/SafeAreaPanel.h"
#include "game/screens/ScreenKeeper.h"
#include "game/screens/ScreenTheme.h"
#include "game/screens/ShapeArt.h"
#include "game/screens/ToastOverlay.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;
using namespace theme;

// The start framing of the main camera: the full view, which the camera controller keeps
// the view inside.
constexpr float kCameraSize = 6;
constexpr eng::Vec3 kCameraPosition{0, 0, -10};
// The widest screen (width / height) the finished picture's white cover fills.
constexpr float kWidestAspect = 4;
// The picture area, canvas units.
constexpr Vec2 kPictureArea{600, 800};
// The highlight's pattern repeats every so many canvas units.
constexpr float kPatternPeriod = 14;
// The number labels: the size their glyphs are made at, and the range best fit picks from.
constexpr int kLabelGlyphSize = 40;
// The gap between the digits of a number, in glyph units: digits never touch, however large.
constexpr float kLabelLetterSpacing = 2;
constexpr int kLabelMinSize = 10;
constexpr int kLabelMaxSize = 60;
// The top bar, layout units.
constexpr float kBarHeight = 76;
constexpr float kToolSize = 56;
// The error panel, layout units.
constexpr Vec2 kPanelSize{480, 260};
constexpr float kPanelRadius = 28;
constexpr float kHeadingTop = 30;
constexpr float kHeadingHeight = 40;
constexpr float kDetailTop = 78;
constexpr float kDetailHeight = 60;
constexpr Vec2 kBackSize{220, 64};  // the panel's back button
constexpr float kBackBottom = 28;
// The loading cover's text, layout units.
constexpr Vec2 kLoadingTextSize{400, 60};

// Soft diagonal stripes, white on a light grey, tinted by the highlight's colour: the
// pattern the unfilled regions of the selected colour wear.
std::unique_ptr<eng::Texture> StripeTexture() {
    constexpr int kSize = 32;
    eng::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance across the stripe, 0..1, anti-aliased at the edges.
            const float t = static_cast<float>((x + y) % 16) / 16.0f;
            const float edge = std::clamp(std::min(t, 1 - t) * 16 - 3.5f, 0.0f, 1.0f);
            const auto v = static_cast<std::uint8_t>(200 + 55 * edge);
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    auto texture = std::make_unique<eng::Texture>(std::move(image));
    texture->SetWrap(eng::WrapMode::Repeat);
    texture->SetFilter(eng::FilterMode::Bilinear);
    return texture;
}

// A world-space canvas of the screen's size in canvas units, scaled so that the picture
// area's 600 units span the camera's visible width; its picture area is the child
// "imageParent" and, in it, the picture's own rectangle "Picture".
struct WorldCanvas {
    RectTransform* root = nullptr;
    RectTransform* area = nullptr;
    RectTransform* picture = nullptr;
};

WorldCanvas MakeWorldCanvas(GameObject& parent, const char* name, int layer, eng::Camera& camera,
                            float screenWidth, float screenHeight) {
    GameObject& object = parent.CreateChild(name);
    object.SetLayer(layer);
    WorldCanvas c;
    c.root = &object.ReplaceTransform<RectTransform>();
    auto& canvas = object.AddComponent<eng::Canvas>();
    canvas.SetRenderMode(eng::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    c.root->SetSizeDelta({screenWidth, screenHeight});
    // ColoringController::ResizeCustomCanvas scales it and places the area between the bars.
    c.root->SetLocalPosition({0, 0, 0});
    c.area = &Child(object, "ImageParent");
    Centre(*c.area, kPictureArea);
    c.picture = &Child(c.area->gameObject(), "Picture");
    Centre(*c.picture, kPictureArea);
    return c;
}

// A round tool button of the top bar with a glyph on it.
// slot counts the buttons before it from its end of the bar.
GameObject& ToolButton(GameObject& bar, const char* name, eng::Texture& disc, eng::Font* font,
                       const char* glyph, bool right, int slot = 0) {
    RectTransform& rect = Child(bar, name);
    const float side = right ? 1.0f : 0.0f;
    const float inset =
        kToolInset + kToolSize / 2 + static_cast<float>(slot) * (kToolSize + kToolInset);
    rect.SetAnchors({side, 0.5f}, {side, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({right ? -inset : inset, 0});
    rect.SetSizeDelta({kToolSize, kToolSize});
    Fill(rect.gameObject(), kTeal, &disc);
    RectTransform& text = Child(rect.gameObject(), "Glyph");
    Stretch(text);
    Label(text.gameObject(), font, fontsize::kTitle, Color::White(), TextAnchor::MiddleCenter,
          glyph);
    rect.gameObject().AddComponent<eng::Button>();
    rect.SetLocalScale({0, 0, 1});  // ShowTools brings it in
    return rect.gameObject();
}

// A band across the top of parent, top units below its top edge, inset by the panel's
// padding on both sides.
void PanelBand(RectTransform& rect, float top, float height) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta({-2 * kPanelPadding, height});
}

// The title of the open picture: its category's name, or its file name without a catalogue.
std::string PictureTitle(const AppContext& app) {
    if (const PictureCatalogue* catalogue = app.catalogue.Get()) {
        std::string name = catalogue->CategoryNameOf(app.choice.categoryId);
        if (!name.empty()) return name;
    }
    return "Numbloom";
}

// What the sub-builders of the screen share.
struct Builder {
    GameObject& root;
    const ScreenFonts& faces;
    eng::UISystem* ui;
    float screenWidth;
    float screenHeight;
    float referenceWidth;  // the interface's layout width (CanvasFit's rule)
    float pixelsPerUnit;   // screen pixels per layout unit
    ScreenKeeper& keeper;
    ColoringController& test;
    FinishSequence& manager;
    AppContext& app;

    // A rounded rectangle painted at the screen's scale, kept by the screen.
    eng::Texture& Shape(float w, float h, float radius) const {
        return keeper.Keep(std::make_unique<eng::Texture>(RoundedRectImage(
            Pixels(w, pixelsPerUnit), Pixels(h, pixelsPerUnit), radius * pixelsPerUnit)));
    }
};

// The main camera (picture and overlay layers) and the capture camera (the picture layer
// into ColoringController::captureTexture, drawn on request only). Returns the main camera.
eng::Camera& BuildCameras(const Builder& b) {
    GameObject& cameraObject = b.root.CreateChild("Main Camera");
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(kCameraSize);
    camera.SetBackgroundColor(kBackdrop);
    camera.SetCullingMask((1u << ColoringScreen::kPictureLayer) |
                          (1u << ColoringScreen::kOverlayLayer));
    cameraObject.transform().SetLocalPosition(kCameraPosition);
    b.test.mainCamera = eng::Handle<eng::Camera>(&camera);

    GameObject& captureObject = b.root.CreateChild("RenderCamera");
    auto& capture = captureObject.AddComponent<eng::Camera>();
    capture.SetCullingMask(1u << ColoringScreen::kPictureLayer);
    capture.SetDrawer(b.ui);  // it is drawn on request only, while it is switched off
    capture.SetBackgroundColor(Color::Black());
    capture.SetOrthographicSize(kCameraSize);
    captureObject.transform().SetLocalPosition(kCameraPosition);
    b.test.captureTexture = std::make_unique<eng::RenderTexture>(1, 1);
    capture.SetTargetTexture(b.test.captureTexture.get());
    b.test.renderCamera = eng::Handle<eng::Camera>(&capture);
    captureObject.SetActive(false);
    return camera;
}

// The picture's canvas and the special overlay: what the capture camera sees.
void BuildPictureCanvas(const Builder& b, eng::Camera& camera) {
    const int layer = ColoringScreen::kPictureLayer;
    WorldCanvas picture =
        MakeWorldCanvas(b.root, "PictureCanvas", layer, camera, b.screenWidth, b.screenHeight);
    auto& canvasImage = picture.picture->gameObject().AddComponent<CanvasGraphic>();
    canvasImage.SetRaycastTarget(false);
    RectTransform& special = Child(picture.picture->gameObject(), "Special");
    Stretch(special);
    auto& specialImage = special.gameObject().AddComponent<CanvasGraphic>();
    specialImage.SetRaycastTarget(false);
    // The soft region edges, over the regions and the painting alike.
    RectTransform& edges = Child(picture.picture->gameObject(), "Edges");
    Stretch(edges);
    auto& canvasEdges = edges.gameObject().AddComponent<RegionEdges>();
    canvasEdges.SetRaycastTarget(false);
    picture.root->gameObject().SetLayerRecursively(layer);
    ColoringController& test = b.test;
    canvasImage.openPicture = test.PictureSource();
    specialImage.openPicture = test.PictureSource();
    canvasEdges.openPicture = test.PictureSource();
    test.canvasImage = eng::Handle<CanvasGraphic>(&canvasImage);
    test.specialImage = eng::Handle<CanvasGraphic>(&specialImage);
    test.canvasEdges = eng::Handle<RegionEdges>(&canvasEdges);
    test.pictureArea = eng::Handle<RectTransform>(picture.root);
    test.imageParent = eng::Handle<RectTransform>(picture.area);
    test.contentParent = eng::Handle<RectTransform>(picture.picture);
    // The hint's aim marker: anchored on the pivot of the picture's rectangle, so that its
    // anchored position is a point of the picture relative to that pivot.
    RectTransform& aim = Child(picture.picture->gameObject(), "Target");
    aim.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    aim.SetPivot({0.5f, 0.5f});
    aim.SetSizeDelta({1, 1});
    aim.gameObject().SetLayer(layer);
    test.target = eng::Handle<RectTransform>(&aim);
}

// The highlight, the number labels and the input area over the picture (not captured).
void BuildOverlay(const Builder& b, eng::Camera& camera) {
    const int layer = ColoringScreen::kOverlayLayer;
    WorldCanvas overlay =
        MakeWorldCanvas(b.root, "OverlayCanvas", layer, camera, b.screenWidth, b.screenHeight);
    overlay.root->gameObject().AddComponent<eng::GraphicRaycaster>();
    ColoringController& test = b.test;
    auto& highlight = overlay.picture->gameObject().AddComponent<CanvasGraphic>();
    highlight.SetRaycastTarget(false);
    highlight.SetColor(kHighlightTint);
    test.patternTexture = StripeTexture();
    highlight.SetTexture(test.patternTexture.get());
    const eng::Rect patternUV{0, 0, kPictureArea.x / kPatternPeriod,
                              kPictureArea.y / kPatternPeriod};
    highlight.SetUVRect(patternUV);
    // The highlighted regions' soft edges, in the highlight's own pattern; under the numbers.
    RectTransform& edges = Child(overlay.picture->gameObject(), "Edges");
    Stretch(edges);
    auto& highlightEdges = edges.gameObject().AddComponent<RegionEdges>();
    highlightEdges.SetRaycastTarget(false);
    highlightEdges.SetColor(kHighlightTint);
    highlightEdges.SetTexture(test.patternTexture.get());
    highlightEdges.SetUVRect(patternUV);
    test.highlightEdges = eng::Handle<RegionEdges>(&highlightEdges);
    RectTransform& numbers = Child(overlay.picture->gameObject(), "Numbers");
    Stretch(numbers);
    auto& labels = numbers.gameObject().AddComponent<RegionNumbers>();
    labels.SetFont(b.faces.body);
    labels.SetText("0123456789");  // the glyphs every label is copied from
    labels.SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
    labels.SetVerticalOverflow(eng::VerticalOverflow::Overflow);
    labels.SetFontSize(kLabelGlyphSize);
    labels.SetBestFitSizes(kLabelMinSize, kLabelMaxSize);
    labels.minScreenHeight = kLabelMinScreenHeight;
    labels.maxScreenHeight = kLabelMaxScreenHeight;
    labels.SetLineSpacing(1);
    labels.letterSpacing = kLabelLetterSpacing;
    labels.SetColor(kLabelInk);
    labels.SetRaycastTarget(false);
    RectTransform& wrong = Child(overlay.picture->gameObject(), "WrongTap");
    wrong.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    wrong.SetPivot({0.5f, 0.5f});
    auto& wrongLabel = Label(wrong.gameObject(), b.faces.bold, kLabelGlyphSize, kWrongTapInk,
                             TextAnchor::MiddleCenter, "");
    wrongLabel.SetRaycastTarget(false);
    wrongLabel.SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
    wrongLabel.SetVerticalOverflow(eng::VerticalOverflow::Overflow);
    wrong.gameObject().SetActive(false);
    RectTransform& input = Child(overlay.area->gameObject(), "InputArea");
    Stretch(input);
    Fill(input.gameObject(), kInvisible);  // invisible, but it takes the pointer
    overlay.root->gameObject().SetLayerRecursively(layer);
    highlight.openPicture = test.PictureSource();
    highlightEdges.openPicture = test.PictureSource();
    labels.openPicture = test.PictureSource();
    test.highlightImage = eng::Handle<CanvasGraphic>(&highlight);
    test.numbersText = eng::Handle<RegionNumbers>(&labels);
    test.inputArea = eng::Handle<GameObject>(&input.gameObject());
    test.overlayPicture = eng::Handle<RectTransform>(overlay.picture);
    test.overlayCanvas = eng::Handle<RectTransform>(overlay.root);
    test.overlayParent = eng::Handle<RectTransform>(overlay.area);
    test.wrongTapLabel = eng::Handle<eng::Text>(&wrongLabel);
}

// The top bar: the back and hint buttons and the picture's title.
void BuildTopBar(const Builder& b, GameObject& safe) {
    eng::Texture& disc = b.Shape(kToolSize, kToolSize, kToolSize / 2);
    RectTransform& bar = Child(safe, "TopBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    bar.SetSizeDelta({0, kBarHeight});
    // Opaque, so that a zoomed-in picture passes under the bar and taps on it stay on it.
    Fill(bar.gameObject(), kBackdrop);
    GameObject& back =
        ToolButton(bar.gameObject(), "Back", disc, b.faces.bold, "\xE2\x86\x90", false);
    GameObject& hint =
        ToolButton(bar.gameObject(), "Hint", disc, b.faces.bold, "\xE2\x97\x8E", true);
    // A pencil: colour the next region of the selected colour for me.
    GameObject& autoColour =
        ToolButton(bar.gameObject(), "Auto", disc, b.faces.bold, "\xE2\x9C\x8E", true, 1);
    ColoringController& test = b.test;
    back.GetComponent<eng::Button>()->onClick.AddListener(test.Watch(), [t = &test] { t->Back(); });
    hint.GetComponent<eng::Button>()->onClick.AddListener(
        test.Watch(), [t = &test] { t->FindColorWithCamera(); });
    autoColour.GetComponent<eng::Button>()->onClick.AddListener(test.Watch(),
                                                                [t = &test] { t->AutoColoring(); });
    RectTransform& title = Child(bar.gameObject(), "Title");
    Stretch(title);
    Label(title.gameObject(), b.faces.display, fontsize::kTitle, kInk, TextAnchor::MiddleCenter,
          PictureTitle(b.app));
    test.backButton = eng::Handle<GameObject>(&back);
    test.hintButton = eng::Handle<GameObject>(&hint);
    test.autoButton = eng::Handle<GameObject>(&autoColour);
}

// The round "Fit" button over the picture's lower right corner: it returns the zoomed-in
// view to the whole picture. The camera controller shows it while the view is zoomed in.
GameObject& BuildMaximize(const Builder& b, GameObject& safe) {
    eng::Texture& disc = b.Shape(kToolSize, kToolSize, kToolSize / 2);
    RectTransform& rect = Child(safe, "Maximize");
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({0.5f, 0.5f});
    const float inset = kToolInset + kToolSize / 2;
    rect.SetAnchoredPosition({-inset, PaletteRowLook{}.height + inset});
    rect.SetSizeDelta({kToolSize, kToolSize});
    Fill(rect.gameObject(), kTeal, &disc);
    RectTransform& text = Child(rect.gameObject(), "Label");
    Stretch(text);
    Label(text.gameObject(), b.faces.bold, fontsize::kDetail, Color::White(),
          TextAnchor::MiddleCenter, "Fit");
    ColoringController& test = b.test;
    rect.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        test.Watch(), [t = &test] { t->ResetCameraZoom(); });
    rect.SetLocalScale({0, 0, 0});
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// The camera controller on the main camera: pan, zoom, the bounds and the Maximize control.
void BuildCameraControl(const Builder& b, eng::Camera& camera, GameObject& maximize) {
    auto& control = camera.gameObject().AddComponent<PanAndZoom>();
    control.test = eng::Handle<ColoringController>(&b.test);
    control.cam = eng::Handle<eng::Camera>(&camera);
    control.colorNumbers = b.test.numbersText;
    b.manager.maximize = eng::Handle<GameObject>(&maximize);
    control.mm = eng::Handle<FinishSequence>(&b.manager);
    control.useBounds = true;
    control.maxOrthographicSize = kCameraSize;
}

// The white cover a finished picture fades in on: a world-space canvas drawn before the
// picture, so that the picture (and its replay) stays in view on it, and large enough to
// fill the view at the start framing on any screen from portrait to the widest landscape
// (it stays put when the window is resized), where the finished picture is shown. It is not part
// of the artwork (overlay layer) and takes no taps.
void BuildCompleteCover(const Builder& b, eng::Camera& camera) {
    GameObject& object = b.root.CreateChild("CompleteCanvas");
    object.SetLayer(ColoringScreen::kOverlayLayer);
    RectTransform& root = object.ReplaceTransform<RectTransform>();
    auto& canvas = object.AddComponent<eng::Canvas>();
    canvas.SetRenderMode(eng::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    const float visibleHeight = 2 * kCameraSize;
    root.SetSizeDelta({visibleHeight * kWidestAspect * 3, visibleHeight * 3});
    root.SetLocalPosition({kCameraPosition.x, kCameraPosition.y, 0});
    RectTransform& complete = Child(object, "Complete");
    Stretch(complete);
    auto& white = Fill(complete.gameObject(), kInvisible);
    white.SetRaycastTarget(false);
    object.SetLayerRecursively(ColoringScreen::kOverlayLayer);
    complete.gameObject().SetActive(false);
    b.test.finishCover = eng::Handle<eng::UIImage>(&white);
}

// What answers the player: the share bar and the message banner over the bars, the hint's
// badge, and FinishSequence's hold on the bars and tools it moves.
void BuildFeedback(const Builder& b, GameObject& safe, RectTransform& palette) {
    FinishSequence& manager = b.manager;
    const ColoringController& test = b.test;
    manager.bottomBanner = eng::Handle<RectTransform>(&palette);
    if (test.backButton)
        manager.backButton =
            eng::Handle<RectTransform>(test.backButton->GetComponent<RectTransform>());
    if (test.hintButton)
        manager.helper = eng::Handle<RectTransform>(test.hintButton->GetComponent<RectTransform>());
    if (test.autoButton)
        manager.autoColor =
            eng::Handle<RectTransform>(test.autoButton->GetComponent<RectTransform>());
    const FeedbackParts parts{safe, b.faces, b.pixelsPerUnit, b.keeper, manager};
    if (test.hintButton) BuildHintBadge(parts, *test.hintButton);
    BuildShareBar(parts);
    BuildMessageBanner(parts);
}

// "This picture cannot be opened", with a way back.
void BuildErrorPanel(const Builder& b, GameObject& canvas) {
    eng::Texture& card = b.Shape(kPanelSize.x, kPanelSize.y, kPanelRadius);
    eng::Texture& pill = b.Shape(kBackSize.x, kBackSize.y, kBackSize.y / 2);
    RectTransform& error = Child(canvas, "Error");
    Stretch(error);
    Fill(error.gameObject(), kScrim);
    RectTransform& panel = Child(error.gameObject(), "Panel");
    Centre(panel, kPanelSize);
    Fill(panel.gameObject(), Color::White(), &card);
    RectTransform& heading = Child(panel.gameObject(), "Heading");
    PanelBand(heading, kHeadingTop, kHeadingHeight);
    Label(heading.gameObject(), b.faces.display, fontsize::kPanelHeading, kInk,
          TextAnchor::MiddleCenter, "This picture cannot be opened");
    RectTransform& detail = Child(panel.gameObject(), "Detail");
    PanelBand(detail, kDetailTop, kDetailHeight);
    Label(detail.gameObject(), b.faces.body, fontsize::kDetail, kMuted, TextAnchor::MiddleCenter,
          "Its file is missing or damaged. Your other pictures are safe.")
        .SetHorizontalOverflow(eng::HorizontalOverflow::Wrap);
    RectTransform& errorBack = Child(panel.gameObject(), "Back");
    errorBack.SetAnchors({0.5f, 0}, {0.5f, 0});
    errorBack.SetPivot({0.5f, 0});
    errorBack.SetAnchoredPosition({0, kBackBottom});
    errorBack.SetSizeDelta(kBackSize);
    Fill(errorBack.gameObject(), kCoral, &pill);
    RectTransform& errorBackText = Child(errorBack.gameObject(), "Label");
    Stretch(errorBackText);
    Label(errorBackText.gameObject(), b.faces.bold, fontsize::kAction, Color::White(),
          TextAnchor::MiddleCenter, "Back");
    ColoringController& test = b.test;
    errorBack.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        test.Watch(), [t = &test] { t->Back(); });
    error.gameObject().SetActive(false);
    test.errorPanel = eng::Handle<GameObject>(&error.gameObject());
}

// The full-screen cover while the picture loads; it takes the pointer while it covers.
void BuildLoadingCover(const Builder& b, GameObject& canvas) {
    RectTransform& loading = Child(canvas, "Loading");
    Stretch(loading);
    Fill(loading.gameObject(), kBackdrop);
    RectTransform& loadingText = Child(loading.gameObject(), "Label");
    Centre(loadingText, kLoadingTextSize);
    Label(loadingText.gameObject(), b.faces.display, fontsize::kLoading, kInk,
          TextAnchor::MiddleCenter, "Loading\xE2\x80\xA6");
    loading.gameObject().SetActive(false);
    b.test.loadingPanel = eng::Handle<GameObject>(&loading.gameObject());
}

// The screen-space interface on top: the safe area with the top bar and the palette row,
// the bottom spacer, and the covers. Returns the Maximize control.
GameObject& BuildInterface(const Builder& b) {
    GameObject& canvasObject = b.root.CreateChild("Canvas");
    canvasObject.SetLayer(eng::kInterfaceLayer);
    RectTransform& canvasRect = canvasObject.ReplaceTransform<RectTransform>();
    canvasObject.AddComponent<eng::Canvas>().SetReferenceWidth(b.referenceWidth);
    canvasObject.AddComponent<eng::GraphicRaycaster>();
    ColoringController& test = b.test;
    canvasObject.AddComponent<ColoringFit>().test = eng::Handle<ColoringController>(&test);
    test.topBarHeight = kBarHeight;
    test.bottomBarHeight = PaletteRowLook{}.height;
    test.mainCanvas = eng::Handle<RectTransform>(&canvasRect);

    RectTransform& safe = Child(canvasObject, "Safe");
    safe.gameObject().AddComponent<SafeAreaPanel>();
    test.safeArea = eng::Handle<RectTransform>(&safe);
    BuildTopBar(b, safe.gameObject());
    RectTransform& palette = BuildPaletteRow(safe.gameObject(), b.faces.bold, test);
    BuildFeedback(b, safe.gameObject(), palette);
    GameObject& maximize = BuildMaximize(b, safe.gameObject());

    RectTransform& spacer = Child(canvasObject, "BottomSpacer");
    spacer.SetAnchors({0, 0}, {1, 0});
    spacer.SetPivot({0.5f, 0});
    spacer.SetSizeDelta({0, 0});
    test.bottomSpacer = eng::Handle<RectTransform>(&spacer);

    BuildErrorPanel(b, canvasObject);
    BuildLoadingCover(b, canvasObject);
    BuildToast(canvasObject, b.faces, b.pixelsPerUnit);
    canvasObject.SetLayerRecursively(eng::kInterfaceLayer);
    return maximize;
}

}  // namespace

eng::Status ColoringScreen::LoadFonts() {
    eng::Status loaded = faces_.Load(fonts_);
    if (!loaded)
        return eng::Error(loaded.kind(), "the colouring screen cannot start: " + loaded.error());
    return eng::Ok();
}

void ColoringScreen::Build(GameObject& root, AppContext& app) const {
    eng::UISystem* ui = eng::FindUISystem(root.engine());
    const float screenWidth = ui ? static_cast<float>(ui->ScreenWidth()) : 540.0f;
    const float screenHeight = ui ? static_cast<float>(ui->ScreenHeight()) : 960.0f;

    GameObject& controllerObject = root.CreateChild("Controller");
    auto& keeper = controllerObject.AddComponent<ScreenKeeper>();
    auto& test = controllerObject.AddComponent<ColoringController>();
    auto& manager = controllerObject.AddComponent<FinishSequence>();
    test.app = &app;
    test.finisher = eng::Handle<FinishSequence>(&manager);
    manager.test = eng::Handle<ColoringController>(&test);
    const float reference = CanvasFit::ReferenceWidthFor(screenWidth, screenHeight);
    const Builder b{
        root,   faces_, ui,      screenWidth, screenHeight, reference, screenWidth / reference,
        keeper, test,   manager, app};

    BuildSoundPlayer(root, app);
    eng::Camera& camera = BuildCameras(b);
    BuildCompleteCover(b, camera);
    BuildPictureCanvas(b, camera);
    BuildOverlay(b, camera);
    GameObject& maximize = BuildInterface(b);
    BuildCameraControl(b, camera, maximize);
    // The framing the controller gives the canvases when it starts, from the first frame on.
    camera.SetScreenSize(static_cast<int>(screenWidth), static_cast<int>(screenHeight));
    test.ResizeCustomCanvas();
}

}  // namespace nb
