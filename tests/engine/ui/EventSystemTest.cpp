// Pointer events and raycasting: taps click, drags go to the scroll view instead, events
// bubble to the nearest handler, the front-most element takes the pointer unless its fader
// lets raycasts through, world-space canvases are hit through their camera.

#include <gtest/gtest.h>

#include <SDL_events.h>

#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

struct ClickCounter {
    int clicks = 0;
    void Listen(Button& b) {
        b.onClick.AddListener([this] { ++clicks; });
    }
};

Button& AddButton(UiWorld& w, GameObject& parent, std::string name, float x, float y) {
    RectTransform& r = w.AddBox(parent, std::move(name), x, y, 100, 40);
    r.gameObject().AddComponent<UIImage>();
    return r.gameObject().AddComponent<Button>();
}

// A vertical scroll view with a 400-high viewport at the canvas's lower-left and a 1000-high
// content anchored to its top, holding a button near the top.
struct ScrollWithButton {
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;

    explicit ScrollWithButton(UiWorld& w) {
        view = &w.AddRect(*w.canvasObject, "View", {0, 0}, {0, 0}, {0, 0}, {300, 400}, {0, 0});
        view->gameObject().AddComponent<UIImage>();
        view->gameObject().AddComponent<RectMask2D>();
        content =
            &w.AddRect(view->gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
        scroll = &view->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        button = &AddButton(w, content->gameObject(), "Button", 0, 0);
        RectTransform& br = EnsureRectTransform(button->gameObject());
        br.SetAnchors({0.5f, 1}, {0.5f, 1});
        br.SetAnchoredPosition({0, -100});  // at (150, 300) on screen
    }
};

TEST(EventSystem, TapClicksButDragScrollsInstead) {
    UiWorld w;
    ScrollWithButton s(w);
    ClickCounter counter;
    counter.Listen(*s.button);

    w.Tap({150, 300});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_FLOAT_EQ(s.content->AnchoredPosition().y, 0) << "a tap does not scroll";

    // A small wobble under the drag threshold is still a tap.
    w.Down({150, 300});
    w.Move({154, 306});
    EXPECT_TRUE(s.button->IsPressed());
    w.Up({154, 306});
    EXPECT_EQ(counter.clicks, 2);

    // Up by 100 pixels: the scroll view takes the drag, the button is released, no click.
    w.Down({150, 300});
    w.Move({150, 320});
    w.Move({150, 400});
    EXPECT_FALSE(s.button->IsPressed()) << "the drag handed the press back";
    EXPECT_TRUE(s.scroll->IsDragging());
    w.Up({150, 400});
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_GT(s.content->AnchoredPosition().y, 50);
    EXPECT_FALSE(s.scroll->IsDragging());
}

TEST(EventSystem, EventsBubbleToTheNearestHandler) {
    UiWorld w;
    Button& button = AddButton(w, *w.canvasObject, "Button", 300, 400);
    ClickCounter counter;
    counter.Listen(button);
    // A label inside the button has no handler of its own: the button takes its taps.
    RectTransform& label = w.AddBox(button.gameObject(), "Label", 0, 0, 40, 20);
    label.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label.gameObject().AddComponent<UIImage>();
    w.Tap({300, 400});
    EXPECT_EQ(counter.clicks, 1);

    // Once the label has a click handler, it takes the click and the button hears nothing.
    auto& trigger = label.gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    trigger.onPointerDown.AddListener([&](PointerEventData&) { heard.push_back("down"); });
    trigger.onPointerUp.AddListener([&](PointerEventData&) { heard.push_back("up"); });
    trigger.onPointerClick.AddListener([&](PointerEventData& d) {
        heard.push_back("click");
        EXPECT_EQ(d.pressPosition, (Vec2{300, 400}));
    });
    w.Tap({300, 400});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

    // Released elsewhere: pointer up, but no click.
    heard.clear();
    w.Down({300, 400});
    w.Up({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST(EventSystem, FrontElementBlocksUnlessItsFaderLetsRaycastsThrough) {
    UiWorld w;
    Button& button = AddButton(w, *w.canvasObject, "Button", 300, 400);
    ClickCounter counter;
    counter.Listen(button);
    // A panel drawn after the button, covering it.
    RectTransform& panel = w.AddBox("Panel", 300, 400, 400, 400);
    panel.gameObject().AddComponent<UIImage>();

    std::vector<RaycastResult> hits = w.ui.Events().RaycastAt({300, 400});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object(), &panel.gameObject()) << "front-most first";
    w.Tap({300, 400});
    EXPECT_EQ(counter.clicks, 0) << "the panel blocks the button";

    auto& fader = panel.gameObject().AddComponent<CanvasGroup>();
    fader.SetBlocksRaycasts(false);
    hits = w.ui.Events().RaycastAt({300, 400});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Object(), &button.gameObject());
    w.Tap({300, 400});
    EXPECT_EQ(counter.clicks, 1);

    // A fader that is not interactable silences the button; code can still invoke it.
    panel.gameObject().SetActive(false);
    auto& buttonFader = button.gameObject().AddComponent<CanvasGroup>();
    buttonFader.SetInteractable(false);
    w.Tap({300, 400});
    EXPECT_EQ(counter.clicks, 1);
    button.onClick.Invoke();
    EXPECT_EQ(counter.clicks, 2);
    // Points outside every element hit nothing.
    EXPECT_TRUE(w.ui.Events().RaycastAt({10, 790}).empty());
    // "Is the pointer over the interface" asks for a hit on the interface layer.
    EXPECT_FALSE(w.ui.Events().IsOverLayer({300, 400}, 3));
    w.canvasObject->SetLayerRecursively(kInterfaceLayer);
    EXPECT_TRUE(w.ui.Events().IsOverLayer({300, 400}));
    EXPECT_FALSE(w.ui.Events().IsOverLayer({10, 790}));
}

TEST(EventSystem, WorldCanvasIsHitThroughItsCameraBehindScreenSpace) {
    UiWorld w;
    GameObject& camObject = w.engine.CreateObject("Camera");
    camObject.transform().SetLocalPosition({0, 0, -10});
    auto& camera = camObject.AddComponent<Camera>();
    camera.SetOrthographicSize(4);  // 600 x 800 pixels: 100 pixels per unit

    GameObject& worldObject = w.engine.CreateObject("World");
    RectTransform& worldRect = EnsureRectTransform(worldObject);
    worldRect.SetSizeDelta({2, 2});
    worldRect.SetLocalScale({1, 1, 0});  // flattened, as a picture canvas may be
    auto& worldCanvas = worldObject.AddComponent<Canvas>();
    worldCanvas.SetRenderMode(RenderMode::WorldSpace);
    worldObject.AddComponent<GraphicRaycaster>();
    RectTransform& picture = w.AddRect(worldObject, "Picture", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& area = picture.gameObject().AddComponent<EventTrigger>();
    picture.gameObject().AddComponent<UIImage>();
    int ups = 0;
    area.onPointerUp.AddListener([&](PointerEventData& d) {
        ++ups;
        EXPECT_EQ(d.PressEventCamera(), &camera);
    });
    w.engine.Step();  // the interface system adopts the camera

    // Screen (350, 450) is world (0.5, 0.5): on the picture.
    std::vector<RaycastResult> hits = w.ui.Events().RaycastAt({350, 450});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Object(), &picture.gameObject());
    EXPECT_NEAR(hits[0].worldPosition.x, 0.5f, 1e-4);
    EXPECT_TRUE(w.ui.Events().RaycastAt({450, 400}).empty()) << "world x 1.5 is off it";
    w.Tap({350, 450});
    EXPECT_EQ(ups, 1);
    // A camera that does not show the canvas's layer (0) does not reach it.
    camera.SetCullingMask(~1u);
    EXPECT_TRUE(w.ui.Events().RaycastAt({350, 450}).empty());
    camera.SetCullingMask(~0u);

    // A screen-space button over the same place is in front of the world canvas.
    Button& button = AddButton(w, *w.canvasObject, "Button", 350, 450);
    hits = w.ui.Events().RaycastAt({350, 450});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object(), &button.gameObject());
    w.Tap({350, 450});
    EXPECT_EQ(ups, 1);
}

TEST(EventSystem, ScriptedTouchesThroughTheInputClickAndAHandlerMayDestroyItsButton) {
    UiWorld w;
    Input input;
    input.SetScreenSize(600, 800);
    w.ui.SetInput(&input);
    Connection readInput = w.engine.AddFrameHook(FramePhase::Input, [&] { input.Update(); });
    Button& button = AddButton(w, *w.canvasObject, "Button", 300, 400);
    int clicks = 0;
    button.onClick.AddListener(button.Watch(), [&] {
        ++clicks;
        w.engine.Destroy(button.gameObject());
    });

    auto finger = [&](Uint32 type, Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        const Vec2 n = input.ToNormalised(screen);
        e.tfinger.x = n.x;
        e.tfinger.y = n.y;
        input.Push(e);
    };
    finger(SDL_FINGERDOWN, {300, 400});
    finger(SDL_FINGERUP, {300, 400});
    w.engine.StepFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.canvasObject->ChildCount(), 0u) << "the button went at the end of the frame";
    w.engine.StepFrames(2);
    w.ui.SetInput(nullptr);
}

}  // namespace
}  // namespace eng
