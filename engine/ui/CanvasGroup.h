#pragma once
// CanvasGroup: a fader over an object and everything below it.
//
//   alpha            multiplies the alpha of every graphic below (and of nested groups)
//   interactable     false makes every control below non-interactable
//   blocksRaycasts   false lets raycasts pass through every graphic below, as if they were
//                    not there
//   ignoreParentGroups  the group starts afresh instead of combining with groups above
//
// Only active, enabled groups count. Tweens animate Alpha through SetAlpha with Watch() as
// the target's liveness.
// Main-thread use only.

#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The combined effect of the groups on object and its ancestors.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
