#pragma once
// Loading: a waiting overlay whose close control shows only once the overlay has stayed up
// for 5 s (what the close control does is the layout's business).

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace nb {

class Loading : public eng::Component {
  public:
    static constexpr float kCloseAfterSeconds = 5;

    eng::GameObject* closeControl = nullptr;

    void ivk();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nb
