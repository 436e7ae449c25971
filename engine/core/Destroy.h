#pragma once
// Free-standing forms of the engine's destruction calls, for code that holds only the
// object or component (see Engine::Destroy and Destroyer.h for the rules).

#include "engine/core/Engine.h"

namespace eng {

// Deferred: gone at the end of the frame; leaves updates and input at once.
inline void Destroy(GameObject& object) {
    object.engine().Destroy(object);
}
inline void Destroy(Component& component) {
    component.engine().Destroy(component);
}
// Immediate where safe, else deferred.
inline void DestroyImmediate(GameObject& object) {
    object.engine().DestroyImmediate(object);
}
inline void DestroyImmediate(Component& component) {
    component.engine().DestroyImmediate(component);
}

}  // namespace eng
