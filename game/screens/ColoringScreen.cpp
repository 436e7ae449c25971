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
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/PaletteRow.h"
#include "game/coloring/Test.h"
#include "game/graphics/ColorNumbersText.h"
#include "game/graphics/CustomImage.h"
#include "game/library/GlobaleInfo.h"
#include "game/library/ImageManager.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/ScreenKeeper.h"
#include "game/shell/SafeAreaPanel.h"
#include "game/shell/ShowcaseArt.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;

constexpr int kInterfaceLayer = 5;

// The look of the screen.
constexpr Color kBackdrop{0.937f, 0.925f, 0.902f, 1};  // around the picture
constexpr Color kBar{1, 1, 1, 0.96f};
constexpr Color kInk{0.149f, 0.275f, 0.325f, 1};
constexpr Color kMuted{0.42f, 0.478f, 0.502f, 1};
constexpr Color kTeal{0.165f, 0.616f, 0.561f, 1};
constexpr Color kCoral{0.906f, 0.435f, 0.318f, 1};
constexpr Color kLabelInk{0.30f, 0.30f, 0.33f, 1};       // the numbers in the regions
constexpr Color kHighlightTint{0.74f, 0.77f, 0.83f, 1};  // the pattern's tint

// The start framing of the main camera.
constexpr float kCameraSize = 6;
constexpr eng::Vec3 kCameraPosition{0, -1, -10};
// The picture area, canvas units.
constexpr Vec2 kPictureArea{600, 800};
// The top bar, layout units.
constexpr float kBarHeight = 76;
constexpr float kToolSize = 56;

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
// "ImageParent" and, in it, the picture's own rectangle "Picture".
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
    const float visibleWidth = 2 * kCameraSize * screenWidth / screenHeight;
    const float g = visibleWidth / kPictureArea.x;
    c.root->SetLocalScale({g, g, 1});
    c.root->SetLocalPosition({0, 0, 0});
    c.area = &Child(object, "ImageParent");
    Centre(*c.area, kPictureArea);
    // The start framing looks at y = -1: lift the area back so that it sits centred in the
    // space between the top bar and the palette row instead of under the bar.
    const float gapCentre = (PaletteRowLook{}.height - kBarHeight) / 2;
    c.area->SetAnchoredPosition({0, gapCentre + kCameraPosition.y / g});
    c.picture = &Child(c.area->gameObject(), "Picture");
    Centre(*c.picture, kPictureArea);
    return c;
}

// A round tool button of the top bar with a glyph on it.
GameObject& ToolButton(GameObject& bar, const char* name, eng::Texture& disc, eng::Font* font,
                       const char* glyph, bool right) {
    RectTransform& rect = Child(bar, name);
    rect.SetAnchors({right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({right ? -(12 + kToolSize / 2) : 12 + kToolSize / 2, 0});
    rect.SetSizeDelta({kToolSize, kToolSize});
    Fill(rect.gameObject(), kTeal, &disc);
    RectTransform& text = Child(rect.gameObject(), "Glyph");
    Stretch(text);
    Label(text.gameObject(), font, 30, Color::White(), TextAnchor::MiddleCenter, glyph);
    rect.gameObject().AddComponent<eng::Button>();
    rect.SetLocalScale({0, 0, 1});  // ShowTools brings it in
    return rect.gameObject();
}

// The title of the open picture: its category's name, or its file name without a catalogue.
std::string PictureTitle() {
    if (const ImageManager* catalogue = ImageManager::instance) {
        const auto& list = catalogue->CategoriesList;
        const auto c = static_cast<std::size_t>(GlobaleInfo::SelectedCategoryId);
        if (GlobaleInfo::SelectedCategoryId >= 0 && c < list.size()) return list[c].CategoryName;
    }
    return "Numbloom";
}

}  // namespace

eng::Status ColoringScreen::LoadFonts() {
    eng::Status loaded = faces_.Load(fonts_);
    if (!loaded) return eng::Error("the colouring screen cannot start: " + loaded.error());
    return eng::Ok();
}

void ColoringScreen::Build(GameObject& root) const {
    eng::UISystem* ui = eng::FindUISystem(root.engine());
    const float screenWidth = ui ? static_cast<float>(ui->ScreenWidth()) : 540.0f;
    const float screenHeight = ui ? static_cast<float>(ui->ScreenHeight()) : 960.0f;
    const float pixelsPerUnit = screenWidth / eng::Canvas::kDefaultReferenceWidth;

    GameObject& controllerObject = root.CreateChild("Controller");
    auto& keeper = controllerObject.AddComponent<ScreenKeeper>();
    auto& test = controllerObject.AddComponent<Test>();

    // --- cameras ---
    GameObject& cameraObject = root.CreateChild("Main Camera");
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(kCameraSize);
    camera.SetBackgroundColor(kBackdrop);
    camera.SetCullingMask((1u << kPictureLayer) | (1u << kOverlayLayer));
    cameraObject.transform().SetLocalPosition(kCameraPosition);
    test.MainCamera = eng::Handle<eng::Camera>(&camera);

    GameObject& captureObject = root.CreateChild("RenderCamera");
    auto& capture = captureObject.AddComponent<eng::Camera>();
    capture.SetCullingMask(1u << kPictureLayer);
    capture.SetDrawer(ui);  // it is drawn on request only, while it is switched off
    capture.SetBackgroundColor(Color::Black());
    capture.SetOrthographicSize(kCameraSize);
    captureObject.transform().SetLocalPosition(kCameraPosition);
    test.rdTexture = std::make_unique<eng::RenderTexture>(1, 1);
    capture.SetTargetTexture(test.rdTexture.get());
    test.RenderCamera = eng::Handle<eng::Camera>(&capture);
    captureObject.SetActive(false);

    // --- the picture: canvas and special overlay (captured) ---
    WorldCanvas picture =
        MakeWorldCanvas(root, "PictureCanvas", kPictureLayer, camera, screenWidth, screenHeight);
    auto& canvasImage = picture.picture->gameObject().AddComponent<CustomImage>();
    canvasImage.SetRaycastTarget(false);
    RectTransform& special = Child(picture.picture->gameObject(), "Special");
    Stretch(special);
    auto& specialImage = special.gameObject().AddComponent<CustomImage>();
    specialImage.SetRaycastTarget(false);
    picture.root->gameObject().SetLayerRecursively(kPictureLayer);
    test.customImage = eng::Handle<CustomImage>(&canvasImage);
    test.SpecialImage = eng::Handle<CustomImage>(&specialImage);
    test.Custom_Canvas = eng::Handle<RectTransform>(picture.root);
    test.ImageParent = eng::Handle<RectTransform>(picture.area);
    test.ContentParent = eng::Handle<RectTransform>(picture.picture);
    test.target = eng::Handle<RectTransform>(picture.picture);

    // --- highlight, labels and the input area (not captured) ---
    WorldCanvas overlay =
        MakeWorldCanvas(root, "OverlayCanvas", kOverlayLayer, camera, screenWidth, screenHeight);
    overlay.root->gameObject().AddComponent<eng::GraphicRaycaster>();
    auto& highlight = overlay.picture->gameObject().AddComponent<CustomImage>();
    highlight.SetRaycastTarget(false);
    highlight.SetColor(kHighlightTint);
    test.PatternTexture = StripeTexture();
    highlight.SetTexture(test.PatternTexture.get());
    highlight.SetUVRect({0, 0, kPictureArea.x / 14, kPictureArea.y / 14});
    RectTransform& numbers = Child(overlay.picture->gameObject(), "Numbers");
    Stretch(numbers);
    auto& labels = numbers.gameObject().AddComponent<ColorNumbersText>();
    labels.SetFont(faces_.body);
    labels.SetText("0123456789");  // the glyphs every label is copied from
    labels.SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
    labels.SetVerticalOverflow(eng::VerticalOverflow::Overflow);
    labels.SetFontSize(40);
    labels.SetBestFitSizes(10, 60);
    labels.SetLineSpacing(1);
    labels.SetColor(kLabelInk);
    labels.SetRaycastTarget(false);
    RectTransform& input = Child(overlay.area->gameObject(), "InputArea");
    Stretch(input);
    Fill(input.gameObject(), {1, 1, 1, 0});  // invisible, but it takes the pointer
    overlay.root->gameObject().SetLayerRecursively(kOverlayLayer);
    test.HighlightImage = eng::Handle<CustomImage>(&highlight);
    test.NumbersText = eng::Handle<ColorNumbersText>(&labels);
    test.InputArea = eng::Handle<GameObject>(&input.gameObject());
    test.OverlayPicture = eng::Handle<RectTransform>(overlay.picture);

    // --- the interface on top ---
    GameObject& canvasObject = root.CreateChild("Canvas");
    canvasObject.SetLayer(kInterfaceLayer);
    RectTransform& canvasRect = canvasObject.ReplaceTransform<RectTransform>();
    canvasObject.AddComponent<eng::Canvas>();
    canvasObject.AddComponent<eng::GraphicRaycaster>();
    test.Maincanvas = eng::Handle<RectTransform>(&canvasRect);

    auto shape = [&](float w, float h, float radius) -> eng::Texture& {
        return keeper.Keep(std::make_unique<eng::Texture>(RoundedRectImage(
            Pixels(w, pixelsPerUnit), Pixels(h, pixelsPerUnit), radius * pixelsPerUnit)));
    };
    eng::Texture& disc = shape(kToolSize, kToolSize, kToolSize / 2);
    eng::Texture& card = shape(480, 260, 28);
    eng::Texture& pill = shape(220, 64, 32);

    RectTransform& safe = Child(canvasObject, "Safe");
    safe.gameObject().AddComponent<SafeAreaPanel>();
    test.SafeArea = eng::Handle<RectTransform>(&safe);

    RectTransform& bar = Child(safe.gameObject(), "TopBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    bar.SetSizeDelta({0, kBarHeight});
    GameObject& back =
        ToolButton(bar.gameObject(), "Back", disc, faces_.bold, "\xE2\x86\x90", false);
    GameObject& hint =
        ToolButton(bar.gameObject(), "Hint", disc, faces_.bold, "\xE2\x97\x8E", true);
    back.GetComponent<eng::Button>()->onClick.AddListener(test.Watch(), [t = &test] { t->Back(); });
    RectTransform& title = Child(bar.gameObject(), "Title");
    Stretch(title);
    Label(title.gameObject(), faces_.display, 30, kInk, TextAnchor::MiddleCenter, PictureTitle());
    test.BackButton = eng::Handle<GameObject>(&back);
    test.HintButton = eng::Handle<GameObject>(&hint);

    BuildPaletteRow(safe.gameObject(), faces_.bold, test);

    RectTransform& spacer = Child(canvasObject, "BottomSpacer");
    spacer.SetAnchors({0, 0}, {1, 0});
    spacer.SetPivot({0.5f, 0});
    spacer.SetSizeDelta({0, 0});
    test.BottomSpacer = eng::Handle<RectTransform>(&spacer);

    // --- covers ---
    RectTransform& complete = Child(canvasObject, "Complete");
    Stretch(complete);
    auto& white = Fill(complete.gameObject(), {1, 1, 1, 0});
    white.SetRaycastTarget(false);
    complete.gameObject().SetActive(false);
    test.OncompletePanel = eng::Handle<eng::UIImage>(&white);

    RectTransform& error = Child(canvasObject, "Error");
    Stretch(error);
    Fill(error.gameObject(), {0.1f, 0.12f, 0.14f, 0.55f});
    RectTransform& panel = Child(error.gameObject(), "Panel");
    Centre(panel, {480, 260});
    Fill(panel.gameObject(), Color::White(), &card);
    RectTransform& heading = Child(panel.gameObject(), "Heading");
    heading.SetAnchors({0, 1}, {1, 1});
    heading.SetPivot({0.5f, 1});
    heading.SetAnchoredPosition({0, -30});
    heading.SetSizeDelta({-40, 40});
    Label(heading.gameObject(), faces_.display, 28, kInk, TextAnchor::MiddleCenter,
          "This picture cannot be opened");
    RectTransform& detail = Child(panel.gameObject(), "Detail");
    detail.SetAnchors({0, 1}, {1, 1});
    detail.SetPivot({0.5f, 1});
    detail.SetAnchoredPosition({0, -78});
    detail.SetSizeDelta({-40, 60});
    Label(detail.gameObject(), faces_.body, 18, kMuted, TextAnchor::MiddleCenter,
          "Its file is missing or damaged. Your other pictures are safe.");
    RectTransform& errorBack = Child(panel.gameObject(), "Back");
    errorBack.SetAnchors({0.5f, 0}, {0.5f, 0});
    errorBack.SetPivot({0.5f, 0});
    errorBack.SetAnchoredPosition({0, 28});
    errorBack.SetSizeDelta({220, 64});
    Fill(errorBack.gameObject(), kCoral, &pill);
    RectTransform& errorBackText = Child(errorBack.gameObject(), "Label");
    Stretch(errorBackText);
    Label(errorBackText.gameObject(), faces_.bold, 24, Color::White(), TextAnchor::MiddleCenter,
          "Back");
    errorBack.gameObject().AddComponent<eng::Button>().onClick.AddListener(
        test.Watch(), [t = &test] { t->Back(); });
    error.gameObject().SetActive(false);
    test.ErrorPanel = eng::Handle<GameObject>(&error.gameObject());

    RectTransform& loading = Child(canvasObject, "Loading");
    Stretch(loading);
    Fill(loading.gameObject(), kBackdrop);  // takes the pointer while it covers the screen
    RectTransform& loadingText = Child(loading.gameObject(), "Label");
    Centre(loadingText, {400, 60});
    Label(loadingText.gameObject(), faces_.display, 34, kInk, TextAnchor::MiddleCenter,
          "Loading\xE2\x80\xA6");
    loading.gameObject().SetActive(false);
    test.LoadingPanel = eng::Handle<GameObject>(&loading.gameObject());

    canvasObject.SetLayerRecursively(kInterfaceLayer);
}

}  // namespace nb
