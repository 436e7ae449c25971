#pragma once
// LayoutElement: overrides the layout sizes of its object (values below 0 leave the other
// elements' say), or takes the object out of its parent's layout (ignore layout). Its
// priority (1 by default) is above that of graphics and groups (0).
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool IgnoreLayout() const override { return ignoreLayout_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

    // The setters below stay beside the getters the layout reads: the one way to change them.
    void SetMinWidth(float v) { Change(minWidth_, v); }
    void SetPreferredWidth(float v) { Change(preferredWidth_, v); }
    void SetFlexibleWidth(float v) { Change(flexibleWidth_, v); }
    void SetMinHeight(float v) { Change(minHeight_, v); }
    void SetPreferredHeight(float v) { Change(preferredHeight_, v); }
    void SetFlexibleHeight(float v) { Change(flexibleHeight_, v); }
    void SetLayoutPriority(int priority);

  protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

  private:
    void Change(float& field, float value);
    // Marks the layout of the parent (where this object is laid out).
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace eng
