#pragma once
// A small interface world for the toolkit's tests: an engine with its interface system (no
// renderer unless a test makes one), a 600 x 800 screen and a screen-space canvas on the
// interface layer, whose units are screen pixels (reference width 600). Pointers are fed
// through the event system inside the frame, in the pointer-events phase, as the input
// would feed them.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng::testing {

class UiWorld {
  public:
    UiWorld() {
        ui.SetScreenSize(600, 800);
        feed_ = engine.AddFrameHook(FramePhase::PointerEvents, [this] {
            if (pending_.empty()) return;  // a frame without a sample would lift every pointer
            ui.Events().Process(pending_);
            pending_.clear();
        });
        canvasObject = &engine.CreateObject("Canvas");
        canvasObject->SetLayer(kInterfaceLayer);
        EnsureRectTransform(*canvasObject);
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        ui.ForceUpdateCanvases();  // the canvas takes the screen's size
    }

    // A child rectangle: anchors, pivot, anchored position and size delta.
    static RectTransform& AddRect(GameObject& parent, std::string name, Vec2 anchorMin,
                                  Vec2 anchorMax, Vec2 position, Vec2 size,
                                  Vec2 pivot = {0.5f, 0.5f}) {
        GameObject& o = parent.CreateChild(std::move(name));
        RectTransform& r = EnsureRectTransform(o);
        r.SetAnchors(anchorMin, anchorMax);
        r.SetPivot(pivot);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return r;
    }
    // A rectangle of size w x h centred at (x, y) of the canvas (screen pixels).
    RectTransform& AddBox(GameObject& parent, std::string name, float x, float y, float w,
                          float h) {
        return AddRect(parent, std::move(name), {0, 0}, {0, 0}, {x, y}, {w, h});
    }
    RectTransform& AddBox(std::string name, float x, float y, float w, float h) {
        return AddBox(*canvasObject, std::move(name), x, y, w, h);
    }

    // --- pointers (one frame per call) ---
    void Down(Vec2 at, int id = 0) { Send({id, at, true, false, false, true, {}}); }
    void Move(Vec2 to, int id = 0) { Send({id, to, false, false, false, true, {}}); }
    void Up(Vec2 at, int id = 0) { Send({id, at, false, true, false, false, {}}); }
    void Wheel(Vec2 at, float steps) {
        Send({kMouseLeftId, at, false, false, false, false, {0, steps}});
    }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    // Down at from, moved in steps (one frame each) to to, released there.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        if (release) Up(to);
    }
    void Send(PointerSample sample) {
        pending_.push_back(sample);
        engine.Step();
    }

    Engine engine;
    UISystem ui{engine};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

  private:
    std::vector<PointerSample> pending_;
    Connection feed_;
};

}  // namespace eng::testing
