/*
 * Builds the parts of the colouring screen that answer the player, as object trees made in code.
 * The three visual builders paint rounded shapes at the screen's scale, leave the textures with
 * the keeper and store handles to what they built in the FinishSequence, which moves and fills
 * them later. The share bar's buttons call back into that sequence and into the ColoringController
 * found on the same object. The sound player stands apart: it goes to AppContext and is made once,
 * however many screens ask for it.
 */
#include "game/screens/FeedbackLayout.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/SoundManager.h"
#include "game/library/AppContext.h"
#include "game/screens/LayoutKit.h"
#include "game/screens/ScreenFonts.h"
#include "game/screens/ScreenKeeper.h"
#include "game/screens/ScreenTheme.h"
#include "game/screens/ShapeArt.h"

namespace nb {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Vec2;
using namespace layout;
using namespace theme;

// The share bar, layout units.
constexpr float kShareBarHeight = 112;
constexpr float kShareBarRadius = 28;
constexpr Vec2 kShareButtonSize{160, 64};
// The message banner, layout units.
constexpr float kMessageHeight = 64;
// The hint's badge, layout units.
constexpr float kBadgeSize = 26;
constexpr int kBadgeText = 14;

// The pack's effects.
constexpr const char* kFinishShapeSound = "Sounds/colour-finished.wav";
constexpr const char* kFinishDrawingSound = "Sounds/picture-finished.wav";

// The width of a bar across the screen (inside the side margins), layout units: the bars'
// shapes are painted at it, so that their round ends stay round in a wide window.
float BarWidth(const FeedbackParts& p) {
    // Without a UI system or a positive scale the default reference width stands in, so the
    // division never meets zero. At 1080 pixels and 2 pixels per unit the screen is 540 units
    // wide, and the bar is that less two margins.
    const eng::UISystem* ui = eng::FindUISystem(p.safe.engine());
    const float units = ui && p.pixelsPerUnit > 0
                            ? static_cast<float>(ui->ScreenWidth()) / p.pixelsPerUnit
                            : eng::Canvas::kDefaultReferenceWidth;
    return units - 2 * kMargin;
}

// The sides become whole pixels, at least 1, while the radius is scaled without rounding. The
// keeper owns the texture, so the reference holds for as long as the keeper does.
eng::Texture& RoundedShape(const FeedbackParts& p, float w, float h, float radius) {
    return p.keeper.Keep(std::make_unique<eng::Texture>(RoundedRectImage(
        Pixels(w, p.pixelsPerUnit), Pixels(h, p.pixelsPerUnit), radius * p.pixelsPerUnit)));
}

// A pill button of the share bar at the horizontal share x of the bar.
eng::Button& ShareButton(const FeedbackParts& p, GameObject& bar, const char* name, float x,
                         Color colour, eng::Texture& pill) {
    // The name serves twice, as the object's name and as the caption the player reads, so changing
    // one changes the other.
    RectTransform& rect = Child(bar, name);
    rect.SetAnchors({x, 0.5f}, {x, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(kShareButtonSize);
    Fill(rect.gameObject(), colour, &pill);
    RectTransform& text = Child(rect.gameObject(), "Label");
    Stretch(text);
    Label(text.gameObject(), p.faces.bold, fontsize::kAction, Color::White(),
          TextAnchor::MiddleCenter, name);
    return rect.gameObject().AddComponent<eng::Button>();
}

}  // namespace

RectTransform& BuildShareBar(const FeedbackParts& p) {
    eng::Texture& card = RoundedShape(p, BarWidth(p), kShareBarHeight, kShareBarRadius);
    // The three buttons share this one texture and differ by tint; a radius of half the height, 32
    // units, gives fully round ends.
    eng::Texture& pill =
        RoundedShape(p, kShareButtonSize.x, kShareButtonSize.y, kShareButtonSize.y / 2);
    RectTransform& bar = Child(p.safe, "ShareBar");
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({-2 * kMargin, kShareBarHeight});
    // With the pivot on the bar's bottom edge, -112 puts its top edge exactly on the lower edge of
    // the safe area.
    bar.SetAnchoredPosition({0, -kShareBarHeight});  // FinishSequence brings it in
    Fill(bar.gameObject(), kBackdrop, &card);

    FinishSequence& manager = p.manager;
    // The callbacks copy these handles and test them on each tap. If the manager's object has no
    // ColoringController, Save and Share do nothing.
    const eng::Handle<FinishSequence> m(&manager);
    const eng::Handle<ColoringController> t(
        manager.gameObject().GetComponent<ColoringController>());
    // The centres at 1/6, 3/6 and 5/6 are the middles of three equal thirds, so the spacing holds
    // at any bar width.
    ShareButton(p, bar.gameObject(), "Replay", 1.0f / 6, kTeal, pill)
        .onClick.AddListener(manager.Watch(), [m] {
            if (m) m->PlayAnimation();
        });
    ShareButton(p, bar.gameObject(), "Save", 3.0f / 6, kCoral, pill)
        .onClick.AddListener(manager.Watch(), [t] {
            if (t) t->Save();
        });
    ShareButton(p, bar.gameObject(), "Share", 5.0f / 6, kTeal, pill)
        .onClick.AddListener(manager.Watch(), [t] {
            if (t) t->Share();
        });
    bar.gameObject().SetActive(false);
    manager.shareBanner = eng::Handle<RectTransform>(&bar);
    return bar;
}

RectTransform& BuildMessageBanner(const FeedbackParts& p) {
    eng::Texture& pill = RoundedShape(p, BarWidth(p), kMessageHeight, kMessageHeight / 2);
    RectTransform& banner = Child(p.safe, "Message");
    banner.SetAnchors({0, 1}, {1, 1});
    banner.SetPivot({0.5f, 1});
    banner.SetSizeDelta({-2 * kMargin, kMessageHeight});
    banner.SetAnchoredPosition({0, FinishSequence::kBannerOutY});
    // The banner lets taps through, so a message does not block what lies under it.
    Fill(banner.gameObject(), kInk, &pill).SetRaycastTarget(false);
    RectTransform& text = Child(banner.gameObject(), "Text");
    Stretch(text, kPanelPadding, 0, kPanelPadding, 0);
    eng::Text& label = Label(text.gameObject(), p.faces.bold, fontsize::kBody, Color::White(),
                             TextAnchor::MiddleCenter, "");
    p.manager.notifficationBanner = eng::Handle<RectTransform>(&banner);
    p.manager.nottificationText = eng::Handle<eng::Text>(&label);
    return banner;
}

void BuildHintBadge(const FeedbackParts& p, GameObject& hint) {
    eng::Texture& disc = RoundedShape(p, kBadgeSize, kBadgeSize, kBadgeSize / 2);
    RectTransform& badge = Child(hint, "Badge");
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({0.5f, 0.5f});
    // The centre sits 6.5 units inside the corner; with a half size of 13 the badge sticks out 6.5
    // units on both sides.
    badge.SetAnchoredPosition({-kBadgeSize / 4, -kBadgeSize / 4});
    badge.SetSizeDelta({kBadgeSize, kBadgeSize});
    Fill(badge.gameObject(), kCoral, &disc).SetRaycastTarget(false);
    RectTransform& count = Child(badge.gameObject(), "Count");
    Stretch(count);
    eng::Text& label = Label(count.gameObject(), p.faces.bold, kBadgeText, Color::White(),
                             TextAnchor::MiddleCenter, "1");
    // Runs after the label is made, because the recursion reaches only objects that exist by then.
    badge.gameObject().SetLayerRecursively(eng::kInterfaceLayer);
    p.manager.hintText = eng::Handle<eng::Text>(&label);
}

void BuildSoundPlayer(GameObject& root, AppContext& app) {
    // A player made earlier in the run is kept, so calling this again adds no second object and
    // loads no clips.
    if (app.sound) return;
    GameObject& object = root.CreateChild("SoundManager");
    auto& player = object.AddComponent<SoundManager>();
    app.sound = eng::Handle<SoundManager>(&player);
    eng::Engine& engine = root.engine();
    player.onFinishShape = SoundManager::LoadClip(engine, "OnFinishShape", kFinishShapeSound);
    player.onFinishDrawing = SoundManager::LoadClip(engine, "OnFinishDrawing", kFinishDrawingSound);
}

}  // namespace nb
