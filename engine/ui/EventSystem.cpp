/*
 * Turns each frame's pointer samples into handler calls on interface objects. A sample goes
 * through ProcessOne, which sends its wheel steps to Scroll and then runs Press or Drag, and
 * Release last, so a final move reaches the handlers before the release does. The state that links
 * these steps is one PointerEventData per pointer that is down, kept in pointers_ from the press
 * until just before Release works on a copy. The object under a pointer comes from FrontHit, which
 * takes the first entry of the sorted RaycastAll.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

namespace eng {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

// A touch on the screen hides the mouse. If the left button was being tracked when a finger lands,
// its id is missing from the samples and Process ends that press without a click. Without such
// touches the mouse sample is produced in each frame, pressed or not.
std::vector<PointerSample> EventSystem::SamplesFrom(const Input& input) {
    std::vector<PointerSample> samples;
    // Fingers on a trackpad point at the pad, not the screen: the mouse they move points.
    for (const Touch& t : input.Touches()) {
        if (t.fromTrackpad) continue;
        PointerSample s;
        s.pointerId = t.fingerId;
        s.position = t.position;
        s.pressed = t.phase == TouchPhase::Began;
        s.released = t.phase == TouchPhase::Ended;
        s.cancelled = t.phase == TouchPhase::Cancelled;
        s.held = !s.released && !s.cancelled;
        samples.push_back(s);
    }
    if (!samples.empty()) return samples;
    PointerSample s;
    s.pointerId = kMouseLeftId;
    s.position = input.MousePosition();
    s.pressed = input.MouseButtonPressed(MouseButton::Left);
    s.released = input.MouseButtonReleased(MouseButton::Left);
    s.held = input.MouseButtonHeld(MouseButton::Left);
    s.scrollDelta = input.MouseScrollDelta();
    samples.push_back(s);
    return samples;
}

void EventSystem::Process(const Input& input) {
    const std::vector<PointerSample> samples = SamplesFrom(input);
    Process(samples);
}

void EventSystem::Process(std::span<const PointerSample> samples) {
    for (const PointerSample& s : samples) ProcessOne(s);
    // Pointers that vanished without a release (the input lost them) end without a click.
    std::vector<int> gone;
    // The ids are collected first and erased in a second loop, because erasing from the map inside
    // this loop would invalidate the iterator it stands on.
    for (const auto& entry : pointers_) {
        const int id = entry.first;
        const bool present =
            std::any_of(samples.begin(), samples.end(),
                        [id](const PointerSample& s) { return s.pointerId == id; });
        if (!present) gone.push_back(id);
    }
    for (int id : gone) {
        // The state is copied and its entry erased before any handler runs, so a handler that
        // calls back into Process finds this pointer already gone and cannot end it twice. Its
        // last raycast is kept as it was, since there is no new position to test.
        PointerEventData data = pointers_[id];
        pointers_.erase(id);
        Release(data, true);
    }
}

// A sample that is neither pressed nor already in pointers_, such as a mouse moving with no button
// down, does nothing here beyond its scroll.
void EventSystem::ProcessOne(const PointerSample& sample) {
    if (sample.scrollDelta.x != 0 || sample.scrollDelta.y != 0) Scroll(sample);

    auto it = pointers_.find(sample.pointerId);
    if (sample.pressed) {
        // The old press is ended as cancelled, so its objects still get pointer up, and end drag
        // if a drag was running, before the new press starts from fresh data.
        if (it != pointers_.end()) {  // a press without the release before it
            PointerEventData stale = it->second;
            pointers_.erase(it);
            Release(stale, true);
        }
        PointerEventData data;
        data.pointerId = sample.pointerId;
        data.position = sample.position;
        data.pressPosition = sample.position;
        it = pointers_.emplace(sample.pointerId, data).first;
        Press(it->second);
    } else if (it != pointers_.end()) {
        PointerEventData& data = it->second;
        // The delta has to be taken before position is overwritten. From (100, 50) to (103, 54) it
        // is (3, 4). The raycast is renewed on the release frame too, and Release relies on that
        // to compare the click handler under the pointer now with the one noted at the press.
        data.delta = sample.position - data.position;
        data.position = sample.position;
        data.pointerCurrentRaycast = FrontHit(data);
        Drag(data);
    }

    // Looks the pointer up again because handlers have run since the first lookup. This also
    // serves a sample that is both pressed and released: it is pressed above and released here, so
    // a tap within one frame can still click.
    if ((sample.released || sample.cancelled) &&
        (it = pointers_.find(sample.pointerId)) != pointers_.end()) {
        PointerEventData data = it->second;
        pointers_.erase(it);
        Release(data, sample.cancelled);
    }
}

void EventSystem::Press(PointerEventData& data) {
    // The flags are set before the first handler call, so what a handler changes in data stays
    // changed. An initialize potential drag handler that clears useDragThreshold, for instance,
    // makes the first move begin the drag.
    data.delta = {};
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.used = false;
    data.pointerCurrentRaycast = FrontHit(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* over = data.pointerCurrentRaycast.Object();

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a pointer down handler the nearest click handler counts as pressed, so it gets
    // pointer up if it also handles that. Drag compares this object with the drag handler's object
    // to decide whether the press was taken over.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = Handle<GameObject>(pressed);
    data.rawPointerPress = Handle<GameObject>(over);
    data.pointerClick = Handle<GameObject>(GetEventHandler<IPointerClickHandler>(over));
    data.pointerDrag = Handle<GameObject>(GetEventHandler<IDragHandler>(over));
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Runs on each sample of a pointer that is already down. A press with no drag handler above it
// leaves at once and keeps its click however far it moves, as long as it is released over the same
// click handler.
void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging && data.IsPointerMoving()) {
        // The distance is measured from the press position, not from the last frame, so slow moves
        // add up. Squares are compared to spare a root: with a threshold of 10, an offset of (6,
        // 8) gives 100 and begins the drag, while (6, 7) gives 85 and does not.
        const Vec2 moved = data.position - data.pressPosition;
        const bool past = !data.useDragThreshold ||
                          moved.x * moved.x + moved.y * moved.y >= dragThreshold_ * dragThreshold_;
        if (past) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after the call, so begin drag handlers still see dragging as false. The move
            // that passed the threshold goes on to the drag call below in the same frame.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // When the pressed object is also the drag handler, this is skipped and the click stays
    // possible after a drag. Otherwise clearing pointerPress keeps Release from sending pointer up
    // a second time; in later frames the block runs again, but Execute returns at once on null.
    if (data.pointerPress.Get() != drag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (data.IsPointerMoving())
        Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// The order is pointer up, click, end drag, and dragging is still true during the first two, so
// their handlers can tell that a drag is ending. A cancelled pointer skips the click but still
// gets the other two.
void EventSystem::Release(PointerEventData& data, bool cancelled) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHere =
        GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.Object());
    GameObject* click = data.pointerClick.Get();
    // The click target must be non-null as well as equal, since a press and a release over empty
    // space both give null and would otherwise match.
    if (!cancelled && click && click == clickHere && data.eligibleForClick)
        Execute<IPointerClickHandler>(click,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.pointerClick.Reset();
}

// Uses event data of its own, so scrolling works with no button down and leaves a press in
// progress untouched.
void EventSystem::Scroll(const PointerSample& sample) {
    PointerEventData data;
    data.pointerId = sample.pointerId;
    data.position = sample.position;
    data.scrollDelta = sample.scrollDelta;
    data.pointerCurrentRaycast = FrontHit(data);
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.Object(),
                                     [&](IScrollHandler& h) { h.OnScroll(data); });
}

RaycastResult EventSystem::FrontHit(const PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    int index = 0;
    // The index is the raycaster's place in the system's list and becomes moduleIndex, which
    // breaks ties between canvases of equal order in favour of the later one.
    for (const GraphicRaycaster* raycaster : system_.Raycasters())
        raycaster->Raycast(data, results, index++);
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // Depth comes last because each raycaster counts it from 0, so it only
                         // has meaning within one of them. A hit with sorting order 3 and depth 0
                         // comes before one with order 1 and depth 40 on the same sort layer.
                         if (a.sortLayer != b.sortLayer) return a.sortLayer > b.sortLayer;
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder > b.sortingOrder;
                         if (a.moduleIndex != b.moduleIndex) return a.moduleIndex > b.moduleIndex;
                         return a.depth > b.depth;
                     });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

std::vector<RaycastResult> EventSystem::RaycastAt(Vec2 screenPosition) const {
    PointerEventData data;
    data.position = screenPosition;
    return RaycastAll(data);
}

// Looks at all hits, not just the front one, so an object on the layer counts even when another
// layer's graphic covers it.
bool EventSystem::IsOverLayer(Vec2 screenPosition, int layer) const {
    for (const RaycastResult& hit : RaycastAt(screenPosition))
        if (const GameObject* o = hit.Object(); o && o->Layer() == layer) return true;
    return false;
}

}  // namespace eng
