#pragma once
// The pointer event handlers a component can implement (mixed in beside Component). The
// event system calls them on active, enabled components; an event goes to the nearest
// object, from the one under the pointer up through its ancestors, that has a handler for
// it, and there to every component with that handler.
//
//   pointer down         a pointer went down over the object
//   pointer up           the pointer that went down over it was released (anywhere), or a
//                        drag was taken over by another object
//   pointer click        released over the object it went down on, without a drag taken by
//                        another object
//   initialize potential drag   went down over an object that takes drags (before any move)
//   begin drag / drag / end drag   the pointer moved past the drag threshold while down,
//                        every move after that, and the release
//   scroll               the mouse wheel turned over the object

namespace eng {

class PointerEventData;

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace eng
