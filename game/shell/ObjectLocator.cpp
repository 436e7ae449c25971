/*
 * Turns an object's path into a screen point, refusing with a reason at each step that cannot go
 * on: lookup, active state, rectangle, canvas.
 */
#include "game/shell/ObjectLocator.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace nb {

eng::Result<eng::Vec2> LocateObject(const eng::Engine& engine, const std::string& path) {
    const eng::GameObject* object = engine.ScreenRoot().Find(path);
    if (!object)
        return eng::Error("no object at '" + path + "' on the screen '" +
                          engine.ActiveScreenName() + "'");

    if (!object->ActiveInHierarchy()) return eng::Error("'" + path + "' is not active");

    const auto* rect = object->GetComponent<eng::RectTransform>();
    if (!rect) return eng::Error("'" + path + "' is not an interface object (it has no rectangle)");

    // The root canvas decides how its tree reaches the screen.
    eng::Canvas* canvas = object->GetComponentInParent<eng::Canvas>();
    // A nested canvas does not decide the mapping, so the search restarts from its parent until it
    // meets the root canvas.
    while (canvas && !canvas->IsRootCanvas() && canvas->gameObject().Parent())
        canvas = canvas->gameObject().Parent()->GetComponentInParent<eng::Canvas>();
    if (!canvas) return eng::Error("'" + path + "' is on no canvas");

    const eng::Camera* camera =
        canvas->Mode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera();
    const auto corners = rect->WorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rectangle is
    // rotated: (0,0) and (100,40) give (50,20).
    const eng::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return eng::RectTransformUtility::WorldToScreen(centre, camera);
}

}  // namespace nb
