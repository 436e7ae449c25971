#pragma once
// Finds where an interface object is on the screen, for the automation command tap-object.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace eng {
class Engine;
}

namespace nb {

// The centre of the active object at path (names joined by '/' from the open screen's
// root) in screen pixels, origin bottom-left: its rectangle's world corners mapped through
// its root canvas (screen space: world is pixels; world space: the canvas's event camera).
// Fails, with the reason, when there is no such object, it is inactive, it has no
// rectangle or it is on no canvas.
eng::Result<eng::Vec2> LocateObject(const eng::Engine& engine, const std::string& path);

}  // namespace nb
