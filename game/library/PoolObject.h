#pragma once
// PoolObject: the mark an ObjectPool leaves on every object it makes -- which pool made it,
// whether it waits in that pool, and (when the pool hides objects by fading) its fader.

#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
}

namespace nb {

class ObjectPool;

class PoolObject : public eng::Component {
  public:
    bool isInPool = false;                    // the object waits in its pool
    ObjectPool* pool = nullptr;               // the pool that made it
    eng::CanvasGroup* canvasGroup = nullptr;  // its fader (FadeGroup pools only)
};

}  // namespace nb
