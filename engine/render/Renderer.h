#pragma once
// Renderer: draws triangle lists into the frame or into a render texture, over SDL2.
//
// Two kinds: windowed (SDL's accelerated renderer on a given SDL_Window, presented to the
// screen) and headless (SDL's software renderer on a memory surface: no display, no video
// driver needed; the frame is read back with ReadPixels). Both draw through
// SDL_RenderGeometry only.
//
// Coordinates: every position and rectangle given to the renderer is in pixels of the
// current target with the origin at its bottom-left corner and y growing upward -- the
// engine's screen convention (Camera::WorldToScreenPoint gives the same space). Pixel
// (i, j) covers [i, i+1] x [j, j+1]. UVs follow Texture's convention ((0, 0) bottom-left).
// Images read back are top-down, as Image always is.
//
// Blending: every draw is alpha blended (SDL's BLEND mode on untextured geometry and on
// every texture): colour = src * srcA + dst * (1 - srcA).
//
// Textures, render textures and materials are plain objects that live elsewhere; the
// renderer keeps a GPU copy per texture (made on first use, refreshed when the texture's
// Version changes) and a surface per render texture, and frees those whose object is gone
// or released at every Present (or Sweep).
//
// Main-thread use only; one renderer per window. Misuse (drawing after the renderer failed,
// a bad rectangle) is logged and skipped; a read-back that cannot be done is an error result.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

struct SDL_Window;

namespace eng {

// A rectangle of whole pixels; x, y is the bottom-left corner (y up).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

// What one draw samples and how it is shaded.
struct DrawSettings {
    const Texture* texture = nullptr;              // none: plain white
    const RenderTexture* targetTexture = nullptr;  // or the content of a render texture
    const Material* material = nullptr;            // none: the Plain look
    float alpha = 1.0f;                            // multiplies every vertex's alpha
    // The range the draw's UVs keep to while the graphic stays as it is (its rectangle and
    // UV settings). A repeating texture is tiled for this range instead of the span of the
    // vertices at hand, so a mesh whose span changes (a region filled) reuses the texture;
    // UVs outside the range read its edge.
    std::optional<Rect> uvBounds = std::nullopt;
};

// Counts since the last Present.
struct DrawStats {
    int drawCalls = 0;           // SDL_RenderGeometry calls made
    std::int64_t triangles = 0;  // triangles handed to SDL
};

// Texture traffic since the renderer was made, and what it holds now.
struct TextureStats {
    std::int64_t created = 0;        // GPU textures made (render texture surfaces included)
    std::int64_t uploads = 0;        // texture uploads (pixels handed to SDL)
    std::int64_t uploadedBytes = 0;  // bytes of those uploads
    std::int64_t residentBytes = 0;  // bytes of the GPU copies held now
};

class Renderer;

// Restores the clip rectangle in force before it was made (see Renderer::PushClip).
class [[nodiscard]] ClipScope {
  public:
    ClipScope(ClipScope&& other) noexcept;
    ClipScope& operator=(ClipScope&&) = delete;
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope();

  private:
    friend class Renderer;
    ClipScope(Renderer* renderer, std::size_t depth) : renderer_(renderer), depth_(depth) {}
    Renderer* renderer_ = nullptr;
    std::size_t depth_ = 0;  // stack size before the push
};

// Restores the target (and its clip rectangles) in force before it was made (see
// Renderer::PushTarget).
class [[nodiscard]] TargetScope {
  public:
    TargetScope(TargetScope&& other) noexcept;
    TargetScope& operator=(TargetScope&&) = delete;
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    ~TargetScope();

  private:
    friend class Renderer;
    explicit TargetScope(Renderer* renderer) : renderer_(renderer) {}
    Renderer* renderer_ = nullptr;
};

class Renderer {
  public:
    // Software renderer on a width x height memory frame (at least 1 x 1). Needs no SDL
    // video subsystem. An error gives SDL's reason.
    static Result<std::unique_ptr<Renderer>> CreateHeadless(int width, int height);
    // SDL's accelerated renderer on window (vsync when asked), falling back to any renderer
    // SDL offers for it. An error gives SDL's reason.
    static Result<std::unique_ptr<Renderer>> CreateForWindow(SDL_Window* window, bool vsync = true);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const;
    // SDL's name of the back end ("software", "opengl", ...).
    std::string BackendName() const;
    // True when the back end places vertices on whole pixels (SDL's software renderer
    // truncates their positions): geometry finer than a pixel comes out uneven there.
    bool SnapsVerticesToPixels() const;
    // The frame's size in pixels (for a window: its drawable size, which follows resizes).
    int OutputWidth() const;
    int OutputHeight() const;

    // --- targets ---
    // The render texture draws go to; nullptr for the frame.
    RenderTexture* Target() const;
    // Draws go to target (nullptr: the frame) without clipping until the scope ends; then
    // the previous target and its clip rectangles are back.
    TargetScope PushTarget(RenderTexture* target);
    // The current target's size in pixels.
    int TargetWidth() const;
    int TargetHeight() const;

    // --- drawing ---
    // Fills the whole current target with colour (no blending, clip ignored).
    void Clear(Color colour);
    // Draws a triangle list (every three vertices one triangle; a trailing one or two are
    // ignored): vertex positions in target pixels (x, y; z ignored), vertex colours, uv0.
    // With a Repeat texture the UVs may leave 0..1: the renderer draws with a texture tiled
    // enough times for settings.uvBounds (else for the UVs drawn) and divides the UVs to
    // match. A texture of several copies stays within 4 MB (1,048,576 texels): beyond that
    // each copy is shrunk (area averaged) to fit. Up to 1024 copies on a side; beyond that
    // the UVs are clamped and a warning logged once per texture.
    void DrawTriangles(std::span<const UIVertex> triangles, const DrawSettings& settings = {});
    // Draws an indexed mesh whose positions toTarget maps into target pixels.
    void DrawMesh(const MeshBuilder& mesh, const Affine& toTarget,
                  const DrawSettings& settings = {});

    // --- clipping ---
    // Limits drawing to rect (target pixels, y up; fractions rounded to whole pixels)
    // intersected with the clip in force, until the scope ends. Clear ignores clipping.
    ClipScope PushClip(Rect rect);
    // The clip in force; none when drawing is not clipped.
    std::optional<PixelRect> CurrentClip() const;

    // --- reading back ---
    // The pixels of area (target pixels, y up) of the current target, rows top-down; an
    // error when area leaves the target or SDL fails. Read the frame before Present.
    Result<Image> ReadPixels(PixelRect area);
    // The whole current target.
    Result<Image> ReadPixels();
    // The whole of target (its content as last drawn; transparent when never drawn),
    // leaving the current target as it was.
    Result<Image> ReadPixels(RenderTexture& target);

    // --- frames ---
    // Shows the frame (windowed), frees GPU copies of deleted or released objects and
    // resets the counts.
    void Present();
    // Frees GPU copies of deleted textures and of deleted or released render textures.
    void Sweep();
    DrawStats Stats() const;
    TextureStats Textures() const;
    // Bytes of the GPU copy of texture (tiled, for a repeating one); 0 while it has none.
    std::int64_t GpuBytes(const Texture& texture) const;

    // Expires when the renderer is deleted.
    WeakRef Watch() const { return lifetime_.Watch(); }

  private:
    friend class ClipScope;
    friend class TargetScope;
    struct State;
    explicit Renderer(std::unique_ptr<State> state);
    // Draws go to target from now on (nullptr: the frame), keeping the clip rectangles.
    void SetTarget(RenderTexture* target);
    void PopClip(std::size_t depth);
    void PopTarget();
    void ApplyClip();

    std::unique_ptr<State> state_;
    Lifetime lifetime_;
};

}  // namespace eng
