#pragma once
// CanvasPainter: draws one canvas's tree with a renderer, in hierarchy order (parents before
// children, children in order). Graphics that are active and enabled draw their meshes
// (rebuilt first when still dirty or stale); group faders multiply alpha down the tree; a
// rect mask clips its subtree for as long as the subtree is drawn. Used by UISystem.

#include "engine/core/Affine.h"

namespace eng {

class GameObject;
class Graphic;
class Renderer;

class CanvasPainter {
  public:
    explicit CanvasPainter(Renderer& renderer) : renderer_(renderer) {}

    // Draws root (a canvas's object) and its subtree; worldToTarget maps world space into
    // the target's pixels (y up).
    void Paint(GameObject& root, const Affine& worldToTarget);

  private:
    void Node(GameObject& object, const Affine& toTarget, float alpha);
    void DrawGraphic(Graphic& graphic, const Affine& toTarget, float alpha);

    Renderer& renderer_;
};

}  // namespace eng
