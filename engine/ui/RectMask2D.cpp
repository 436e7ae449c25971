/*
 * Tests a world point in the rectangle's own local space; when the transform cannot be inverted,
 * no point counts as inside.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

bool RectMask2D::ContainsWorldPoint(Vec3 world) const {
    const RectTransform& rect = EnsureRectTransform(gameObject());
    const auto local = RectTransformUtility::WorldToLocal(rect, world.xy());
    return local && rect.LocalRect().Contains(*local);
}

void RectMask2D::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace eng
