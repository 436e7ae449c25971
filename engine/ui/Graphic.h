#pragma once
// Graphic: the base of everything an interface draws (images, raw images, text, the game's
// own picture graphics).
//
// A graphic keeps a mesh in the local space of its RectTransform and refills it only when it
// is dirty: SetVerticesDirty (or SetAllDirty) marks it and queues it with the interface
// system, which rebuilds every queued graphic that is active and enabled once, in the
// graphics-rebuild phase of the frame. A graphic also becomes dirty when it is enabled, when
// it moves to another parent and when its rectangle changes size. A rebuild calls
// OnPopulateMesh with the graphic's mesh builder, which still holds the previous mesh:
// implementations clear it (or keep it) as they need. Derived graphics override
// OnPopulateMesh; the base fills the rectangle with the colour.
//
// Drawing uses the mesh, MainTexture() (none: plain white), the material (none: the Plain
// look), and an alpha made of the renderer colour's alpha and the group faders above.
// The renderer colour is a multiplier that controls put on top of the colour (a button's
// pressed tint, a toggle showing or hiding its check mark): its red, green and blue tint
// the vertices when the mesh is rebuilt, its alpha applies when drawing.
//
// Raycasts hit a graphic whose raycast target flag is set where its rectangle contains the
// point and IsRaycastLocationValid agrees.
// Main-thread use only.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class DrawingCache;
class RenderTexture;
class Texture;

class Graphic : public Component, public IRectTransformListener {
  public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return color_; }
    void SetColor(Color colour);
    // The material it is drawn with (not owned); nullptr: the Plain look.
    Material* GetMaterial() const { return material_.Get(); }
    void SetMaterial(Material* material);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color RendererColor() const { return rendererColor_; }
    void SetRendererColor(Color multiplier);

    // What the mesh samples: a texture, the content of a render texture, or neither (white).
    virtual const Texture* MainTexture() const { return nullptr; }
    virtual const RenderTexture* MainRenderTexture() const { return nullptr; }

    RectTransform& rectTransform() const { return EnsureRectTransform(gameObject()); }
    // The canvas the graphic is drawn on: the nearest active canvas at or above it.
    Canvas* GetCanvas() const;

    void SetVerticesDirty();
    void SetMaterialDirty();
    // Marks the layout the graphic takes part in (its size may have changed).
    void SetLayoutDirty();
    void SetAllDirty();
    bool IsVerticesDirty() const { return verticesDirty_; }

    // Refills the mesh when it is dirty (whatever the graphic's state); the graphics-rebuild
    // phase calls it for queued graphics that are active and enabled.
    void Rebuild();
    // The mesh as last rebuilt, in the rectangle's local space.
    const MeshBuilder& Mesh() const { return mesh_; }
    // The range the mesh's UVs keep to for as long as the graphic's rectangle and settings
    // stay, when the graphic knows one: a repeating texture is then tiled once for it, not
    // again whenever a rebuild changes the span of the UVs. None: the mesh's own span.
    virtual std::optional<Rect> UVBounds() const { return std::nullopt; }
    // True when the mesh must be rebuilt before it is drawn even though nothing marked it
    // (text whose glyph atlas moved).
    virtual bool MeshIsStale() const { return false; }

    // A point in the graphic's local space that lies in its rectangle: true unless the
    // graphic has a finer shape.
    virtual bool IsRaycastLocationValid(Vec2 localPoint) const;

    // Drawn from a picture of the mesh kept between frames (DrawingCache.h) instead of the
    // mesh itself: for graphics of many triangles that seldom change. Off by default.
    void SetDrawingCached(bool cached);
    // The kept picture when the drawing is cached, else nullptr.
    DrawingCache* Cache() const { return cache_.get(); }
    // Changes whenever the mesh is rebuilt.
    std::uint64_t MeshVersion() const { return meshVersion_; }

    // The interface system clears this when it takes the graphic off its queue.
    void OnDequeued() { queued_ = false; }

  protected:
    // Fills vh with the graphic's mesh (vh holds the previous one; clear it first to start
    // afresh). Positions are in the rectangle's local space.
    virtual void OnPopulateMesh(MeshBuilder& vh);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override;

  private:
    MeshBuilder mesh_;
    std::uint64_t meshVersion_ = 0;
    std::unique_ptr<DrawingCache> cache_;
    Color color_ = Color::White();
    Handle<Material> material_;
    Color rendererColor_ = Color::White();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    bool queued_ = false;
};

// Adds the quad of rect to vh (four vertices lower-left, upper-left, upper-right,
// lower-right; triangles 0-1-2 and 2-3-0) with one colour and the UV rectangle uv.
void AddQuad(MeshBuilder& vh, Rect rect, Color32 colour, Rect uv = {0, 0, 1, 1});

}  // namespace eng
