#pragma once
// The roles a component can play in automatic layout.
//
//   ILayoutElement         reports minimum, preferred and flexible sizes (a negative value
//                          means "no opinion"); the rebuild asks it to compute its input
//                          first, horizontally for the whole tree before vertically
//   ILayoutController      sets sizes and positions: the rebuild calls SetLayoutHorizontal
//                          for the whole tree, then SetLayoutVertical
//   ILayoutGroup           a controller that arranges its children
//   ILayoutSelfController  a controller that sizes its own rectangle (run before the groups
//                          of the same object)
//   ILayoutIgnorer         can take its object out of its parent's layout
//
// Components mix these in beside Component; the layout code finds them with GetComponents.

namespace eng {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Of several elements on one object, those of the highest priority decide.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace eng
