#include "game/shell/ObjectLocator.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace nb {

CommandOutcome LocateObject(const eng::Engine& engine, const std::string& path) {
    CommandOutcome out;
    const eng::GameObject* object = engine.ScreenRoot().Find(path);
    if (!object) {
        out.error = "no object at '" + path + "' on the screen '" + engine.ActiveScreenName() + "'";
        return out;
    }
    if (!object->ActiveInHierarchy()) {
        out.error = "'" + path + "' is not active";
        return out;
    }
    const auto* rect = object->GetComponent<eng::RectTransform>();
    if (!rect) {
        out.error = "'" + path + "' is not an interface object (it has no rectangle)";
        return out;
    }
    // The root canvas decides how its tree reaches the screen.
    eng::Canvas* canvas = object->GetComponentInParent<eng::Canvas>();
    while (canvas && !canvas->IsRootCanvas() && canvas->gameObject().Parent())
        canvas = canvas->gameObject().Parent()->GetComponentInParent<eng::Canvas>();
    if (!canvas) {
        out.error = "'" + path + "' is on no canvas";
        return out;
    }
    const eng::Camera* camera =
        canvas->Mode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera();
    const auto corners = rect->WorldCorners();
    const eng::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    out.tapAt = eng::RectTransformUtility::WorldToScreen(centre, camera);
    return out;
}

}  // namespace nb
