/*
 * Stores size overrides for the layout to read and requests a rebuild when one changes or the
 * component is switched on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == ignoreLayout_) return;
    ignoreLayout_ = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    SetDirty();
}

// Shared by the six size setters; setting an equal value requests no rebuild.
void LayoutElement::Change(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

// Marks the object itself as well as its parent, each only if it has a RectTransform.
void LayoutElement::SetDirty() {
    if (GameObject* parent = gameObject().Parent())
        if (auto* rect = dynamic_cast<RectTransform*>(&parent->transform()))
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
    if (auto* self = dynamic_cast<RectTransform*>(&transform()))
        LayoutRebuilder::MarkLayoutForRebuild(*self);
}

}  // namespace eng
