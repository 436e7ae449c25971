/*
 * Draws triangles through SDL, in a window or into an in-memory surface, turning engine
 * coordinates (y up) into SDL's (y down). DrawTriangles and DrawMesh convert their vertices into
 * scratch buffers in State; Submit then binds the target, brings the texture up to date, maps the
 * UVs and hands the result to SDL as geometry or, in software, as rectangles where it can.
 * Textures and targets are cached by address with a WeakRef beside each, and Sweep frees those
 * whose owner died. Targets and clips are stacked and undone by scope objects, so target scopes
 * must end in reverse order.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GeometrySplit.h"
#include "engine/render/RectQuads.h"

namespace eng {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;  // bytes R, G, B, A in memory
// Passed to TilingFor with a picture size of 1 x 1, so it limits copies; texels are limited
// separately by kTiledTexelBudget.
constexpr int kMaxTiles = 1024;                          // copies of a repeating texture on a side
// A 256 x 256 picture repeated 8 x 8 would need 4 times this many texels, so FitTiles brings each
// copy down to about 128 x 128.
constexpr long long kTiledTexelBudget = 1024 * 1024;     // 4 MB of RGBA8 per tiled texture

// The GPU copy of a Texture.
struct GpuTexture {
    // Entries are keyed by address, so this tells a living Texture from a deleted one whose
    // address is in use again.
    WeakRef alive;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    // The layout of the last upload. One layout is kept per texture, so draws that alternate
    // between tile counts upload the pixels again each time.
    int tilesX = 1, tilesY = 1;
    render_detail::TileSize tile;  // each copy's size (the texture's own unless shrunk)
    FilterMode filter = FilterMode::Bilinear;
    bool clampWarned = false;
};

// The GPU surface of a RenderTexture.
struct GpuTarget {
    WeakRef alive;
    SDL_Texture* texture = nullptr;
    // The Generation() the surface was made for. Release() raises that number, which outdates this
    // surface without the renderer being told.
    std::uint64_t generation = 0;
};

SDL_ScaleMode ScaleMode(FilterMode filter) {
    return filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// Factors of 1 or more return the value unchanged and negative ones give 0, so the product stays
// within 0..255. 200 at 0.5 becomes 100.
std::uint8_t Scale(std::uint8_t value, float factor) {
    if (factor >= 1.0f) return value;
    return static_cast<std::uint8_t>(std::lround(value * std::max(factor, 0.0f)));
}

// Rectangles that do not overlap give a size of 0, not a negative one: spans 0..10 and 20..30 give
// x = 20 and width max(10 - 20, 0) = 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// SDL's software rasteriser reads outside a texture for triangles that reach far beyond the
// target (its fixed-point edge steps lose precision over thousands of pixels), which a zoomed
// picture's long edges do. Triangles are therefore clipped to a band this many pixels wide
// around the target before they reach it; the band hides the cut edges.
constexpr float kGuardBand = 64;

// Blends position, colour and texture coordinate at share t of the way from a to b. Colours go
// through float because b - a can be negative, then are rounded: 100 to 200 at 0.25 gives 125.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mix8 = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) +
                                              (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    SDL_Vertex v;
    v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.color = {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
               mix8(a.color.a, b.color.a)};
    v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    return v;
}

// Keeps the part of polygon on the side where side(v) >= 0; cross(a, b) is where the edge
// from a to b meets the line (0..1 along it).
template <class Side>
void ClipPolygon(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch, Side side) {
    // One step of Sutherland-Hodgman clipping: walk the edges, keep each start point that is
    // inside and add a point where an edge crosses the line. The result is built in scratch
    // because a and b refer into polygon. A polygon wholly outside comes out empty, and an empty
    // one stays empty.
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = side(a), db = side(b);
        if (da >= 0) scratch.push_back(a);
        // side is a signed distance that changes linearly along the edge, so the crossing lies at
        // da / (da - db): 10 inside and 30 outside gives 10 / 40 = 0.25. The signs differ here, so
        // the divisor is not 0.
        if ((da >= 0) != (db >= 0)) scratch.push_back(Between(a, b, da / (da - db)));
    }
    polygon.swap(scratch);
}

// Rewrites the triangles (indexed or not) as a plain triangle list clipped to the target of
// width x height pixels grown by kGuardBand; leaves them alone when every vertex is inside.
// True when it rewrote them.
bool ClipToGuardBand(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, bool indexed,
                     float width, float height) {
    const float x0 = -kGuardBand, y0 = -kGuardBand;
    const float x1 = width + kGuardBand, y1 = height + kGuardBand;
    auto inside = [&](const SDL_Vertex& v) {
        return v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1;
    };
    // Tests all vertices, even those no index uses. When they are inside, the buffers and the
    // indexing stay as they are.
    if (std::all_of(vertices.begin(), vertices.end(), inside)) return false;
    const size_t corners = indexed ? indices.size() : vertices.size();
    std::vector<SDL_Vertex> out, polygon, scratch;
    out.reserve(corners);
    for (size_t t = 0; t + 2 < corners; t += 3) {
        const SDL_Vertex& a = vertices[indexed ? static_cast<size_t>(indices[t]) : t];
        const SDL_Vertex& b = vertices[indexed ? static_cast<size_t>(indices[t + 1]) : t + 1];
        const SDL_Vertex& c = vertices[indexed ? static_cast<size_t>(indices[t + 2]) : t + 2];
        if (inside(a) && inside(b) && inside(c)) {
            out.insert(out.end(), {a, b, c});
            continue;
        }
        // Each of the four edges can add one corner, so the triangle grows to at most 7. The
        // functions return the distance to an edge, positive inside the band.
        polygon = {a, b, c};
        ClipPolygon(polygon, scratch, [&](const SDL_Vertex& v) { return v.position.x - x0; });
        ClipPolygon(polygon, scratch, [&](const SDL_Vertex& v) { return x1 - v.position.x; });
        ClipPolygon(polygon, scratch, [&](const SDL_Vertex& v) { return v.position.y - y0; });
        ClipPolygon(polygon, scratch, [&](const SDL_Vertex& v) { return y1 - v.position.y; });
        // The clipped polygon is convex, so a fan from its first corner covers it: 5 corners give
        // 3 triangles. Writing k + 1 < size() avoids an unsigned wrap for an empty polygon, which
        // adds nothing.
        for (size_t k = 1; k + 1 < polygon.size(); ++k)
            out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }
    // The new list shares no vertices, so the old indices no longer fit; the caller has to go on
    // as not indexed.
    vertices.swap(out);
    indices.clear();
    return true;
}

}  // namespace

// The SDL objects and drawing state behind Renderer. target is what the caller asked for,
// boundTarget what SDL was last told to draw into; BindTarget brings the two together before a
// draw, since a target can be deleted, released or resized in between.
struct Renderer::State {
    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr;  // the headless frame; owned
    bool headless = false;
    bool software = false;  // SDL's software rasteriser draws: triangles are clipped first
                            // and rectangles drawn as fills and copies

    std::unordered_map<const Texture*, GpuTexture> textures;
    std::unordered_map<const RenderTexture*, GpuTarget> targets;

    RenderTexture* target = nullptr;  // nullptr: the frame
    // Paired with target: that pointer may be dereferenced only while this is alive.
    WeakRef targetAlive;
    // Reset to nullptr when its texture is destroyed, so that no freed pointer is compared later.
    SDL_Texture* boundTarget = nullptr;
    std::vector<PixelRect> clips;  // each entry already intersected with the one before

    // What PopTarget puts back. Clips are in the pixels of their target, so they are saved and
    // restored along with it.
    struct SavedTarget {
        RenderTexture* target;
        WeakRef alive;
        std::vector<PixelRect> clips;
    };
    std::vector<SavedTarget> savedTargets;

    // Counts since the last Present, which resets them; traffic below keeps adding up over the
    // renderer's life.
    DrawStats stats;
    TextureStats traffic;
    std::vector<SDL_Vertex> vertices;  // scratch buffers, reused between draws
    std::vector<int> indices;
    std::vector<render_detail::RectQuad> rects;
    std::vector<UIVertex> expanded, below, above;

    // Order matters: the software renderer draws into surface, so it must go before the surface is
    // freed. States left half built by a failed creation pass through here too, hence the two
    // tests.
    ~State() {
        // SDL_DestroyRenderer frees every texture made with it.
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }

    int OutputWidth() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        return w;
    }
    int OutputHeight() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        return h;
    }

    RenderTexture* LiveTarget() const { return targetAlive ? target : nullptr; }

    // The surface of rt, made (transparent) when missing or released.
    SDL_Texture* TargetSurface(const RenderTexture& rt) {
        // operator[] adds an empty entry on first use. If creation fails below, the entry stays
        // with a null texture and the next use tries again.
        GpuTarget& entry = targets[&rt];
        if (entry.texture && (!entry.alive || entry.generation != rt.Generation())) {
            // Dropped with the surface, so BindTarget sees a difference and binds the replacement.
            if (entry.texture == boundTarget) boundTarget = nullptr;
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
        if (!entry.texture) {
            entry.texture = SDL_CreateTexture(sdl, kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                              rt.Width(), rt.Height());
            if (!entry.texture) {
                Log::Error(std::string("[Renderer] could not make a render texture: ") +
                           SDL_GetError());
                return nullptr;
            }
            ++traffic.created;
            entry.alive = rt.Watch();
            entry.generation = rt.Generation();
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            // A fresh surface starts transparent.
            SDL_Texture* previous = SDL_GetRenderTarget(sdl);
            // Clearing needs the surface bound, which may happen in the middle of a draw to
            // another target; SDL's previous target is put back so that boundTarget stays true.
            SDL_SetRenderTarget(sdl, entry.texture);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
            SDL_RenderClear(sdl);
            SDL_SetRenderTarget(sdl, previous);
        }
        // Set on each use, because a filter change does not raise the generation.
        SDL_SetTextureScaleMode(entry.texture, ScaleMode(rt.Filter()));
        return entry.texture;
    }

    // Binds the current target's surface (remaking it after a release) and its clip.
    bool BindTarget() {
        // False means there is no surface to draw into, and the drawing calls then stop. A deleted
        // target is not a failure: the frame takes its place.
        RenderTexture* rt = LiveTarget();
        if (target && !rt) {
            // The target was deleted while current: fall back to the frame.
            target = nullptr;
            targetAlive = WeakRef{};
        }
        // May destroy and remake the surface after a release, so it has to run before the
        // comparison with boundTarget.
        SDL_Texture* wanted = rt ? TargetSurface(*rt) : nullptr;
        if (rt && !wanted) return false;
        if (wanted != boundTarget || SDL_GetRenderTarget(sdl) != wanted) {
            if (SDL_SetRenderTarget(sdl, wanted) != 0) {
                Log::Error(std::string("[Renderer] could not set the render target: ") +
                           SDL_GetError());
                return false;
            }
            boundTarget = wanted;
            // The clip's y is flipped by the target's height, so a rectangle worked out for the
            // last target may not fit this one.
            ApplyClip();
        }
        return true;
    }

    int TargetHeight() const {
        RenderTexture* rt = LiveTarget();
        return rt ? rt->Height() : OutputHeight();
    }
    int TargetWidth() const {
        RenderTexture* rt = LiveTarget();
        return rt ? rt->Width() : OutputWidth();
    }

    // Applies the top of the clip stack; false when it leaves nothing to draw into.
    bool ApplyClip() {
        // Without clips, a null rectangle turns SDL's clipping off. An empty clip leaves SDL's
        // rectangle as it was and reports false, so Submit has to test for an empty clip itself.
        if (clips.empty()) {
            SDL_RenderSetClipRect(sdl, nullptr);
            return true;
        }
        const PixelRect& c = clips.back();
        if (c.Empty()) return false;
        // Flips the rectangle to y down, measured from its top edge: in a target 600 high, y = 20
        // and height = 50 give 600 - 70 = 530.
        const SDL_Rect r{c.x, TargetHeight() - (c.y + c.height), c.width, c.height};
        SDL_RenderSetClipRect(sdl, &r);
        return true;
    }

    // The GPU copy of texture, tilesX x tilesY copies of tile texels each.
    SDL_Texture* Upload(const Texture& texture, int tilesX, int tilesY,
                        render_detail::TileSize tile) {
        // Works in steps: drop a dead entry, drop a surface of the wrong size, make one if
        // missing, write the pixels if anything changed, then set the filter. stale is worked out
        // early because the later steps overwrite the fields it compares.
        GpuTexture& entry = textures[&texture];
        if (entry.texture && !entry.alive) {  // a new texture at a dead one's address
            SDL_DestroyTexture(entry.texture);
            entry = GpuTexture{};
        }
        const bool layoutChanged =
            entry.tilesX != tilesX || entry.tilesY != tilesY || !(entry.tile == tile);
        const bool stale = entry.version != texture.Version() || layoutChanged;
        const int width = tile.width * tilesX, height = tile.height * tilesY;
        if (entry.texture && stale) {
            int w = 0, h = 0;
            SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
            // A surface of the right size is kept and overwritten, so a change of pixels alone
            // makes no new SDL texture.
            if (w != width || h != height) {
                SDL_DestroyTexture(entry.texture);
                entry.texture = nullptr;
            }
        }
        if (!entry.texture) {
            entry.texture =
                SDL_CreateTexture(sdl, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
            if (!entry.texture) {
                Log::Error(std::string("[Renderer] could not make a texture: ") + SDL_GetError());
                // The reference entry dangles from here on, so the function has to return at once.
                textures.erase(&texture);
                return nullptr;
            }
            ++traffic.created;
            entry.alive = texture.Watch();
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.version = 0;  // upload below
        }
        if (entry.version != texture.Version() || layoutChanged) {
            const Image& pixels = texture.Pixels();
            // A single copy at full size is uploaded straight from the texture's own pixels, with
            // no temporary picture.
            if (tilesX == 1 && tilesY == 1 && tile.width == pixels.width &&
                tile.height == pixels.height) {
                SDL_UpdateTexture(entry.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
            } else {
                // The tiled copy lives only for the upload.
                const std::vector<std::uint8_t> shrunk =
                    tile.width == pixels.width && tile.height == pixels.height
                        ? std::vector<std::uint8_t>()
                        : render_detail::Resample(pixels.rgba, pixels.width, pixels.height,
                                                  tile.width, tile.height);
                // shrunk is empty when the copies keep the picture's size, and the original pixels
                // are used then. Shrinking comes before tiling, so the repeated picture is built
                // at its final size.
                const auto tiled = render_detail::Tile(shrunk.empty() ? pixels.rgba : shrunk,
                                                       tile.width, tile.height, tilesX, tilesY);
                SDL_UpdateTexture(entry.texture, nullptr, tiled.data(), width * 4);
            }
            ++traffic.uploads;
            traffic.uploadedBytes += static_cast<std::int64_t>(width) * height * 4;
            entry.version = texture.Version();
            entry.tilesX = tilesX;
            entry.tilesY = tilesY;
            entry.tile = tile;
        }
        // stale still holds the answer from before the upload, so a texture just remade for a new
        // size gets its scale mode even when the filter is unchanged.
        if (entry.filter != texture.Filter() || stale) {
            SDL_SetTextureScaleMode(entry.texture, ScaleMode(texture.Filter()));
            entry.filter = texture.Filter();
        }
        return entry.texture;
    }

    // Hands the converted vertices (positions in SDL's y-down pixels, raw engine UVs) to SDL.
    void Submit(const DrawSettings& settings, bool indexed) {
        // The steps depend on their order: the UVs need the tiling chosen for the upload, and
        // clipping comes after them so that cut corners blend finished texture coordinates.
        if (vertices.empty()) return;
        // Every draw blends, so one whose vertices are all fully transparent changes nothing
        // (invisible graphics that only take taps draw so).
        if (std::all_of(vertices.begin(), vertices.end(),
                        [](const SDL_Vertex& v) { return v.color.a == 0; }))
            return;
        if (!BindTarget()) return;
        // ApplyClip does not pass an empty clip to SDL, so the draw has to stop here.
        if (!clips.empty() && clips.back().Empty()) return;

        SDL_Texture* sdlTexture = nullptr;
        const Texture* texture = settings.texture;
        // A texture without pixels counts as none; the draw then uses targetTexture if given, else
        // plain vertex colours.
        if (texture && texture->Empty()) texture = nullptr;
        if (texture) {
            render_detail::Tiling tiling;
            render_detail::TileSize tile{texture->Width(), texture->Height()};
            if (texture->Wrap() == WrapMode::Repeat) {
                float uMin = std::numeric_limits<float>::max(), vMin = uMin;
                float uMax = std::numeric_limits<float>::lowest(), vMax = uMax;
                // Bounds from the caller replace the scan over the vertices. They decide how many
                // copies are made, and UVs past the tiled area are clamped further down.
                if (settings.uvBounds) {
                    uMin = settings.uvBounds->x;
                    uMax = settings.uvBounds->xMax();
                    vMin = settings.uvBounds->y;
                    vMax = settings.uvBounds->yMax();
                } else {
                    for (const SDL_Vertex& v : vertices) {
                        uMin = std::min(uMin, v.tex_coord.x);
                        uMax = std::max(uMax, v.tex_coord.x);
                        vMin = std::min(vMin, v.tex_coord.y);
                        vMax = std::max(vMax, v.tex_coord.y);
                    }
                }
                // A picture size of 1 x 1 makes the limit count copies. UVs from 2.5 to 4.5 start
                // in copy 2 and need 3 copies: 2..3, 3..4 and 4..5.
                tiling = render_detail::TilingFor(uMin, uMax, vMin, vMax, 1, 1, kMaxTiles);
                if (tiling.tilesX * tiling.tilesY > 1)
                    tile = render_detail::FitTiles(tiling.tilesX, tiling.tilesY, texture->Width(),
                                                   texture->Height(), kTiledTexelBudget);
            }
            sdlTexture = Upload(*texture, tiling.tilesX, tiling.tilesY, tile);
            if (!sdlTexture) return;
            if (tiling.clamped) {
                GpuTexture& entry = textures[texture];
                if (!entry.clampWarned) {
                    entry.clampWarned = true;
                    Log::Warning(
                        "[Renderer] a repeating texture's UVs span more than 1024 copies; "
                        "the rest is clamped");
                }
            }
            // Maps the UVs onto the tiled picture: subtract the whole-tile offset, then divide by
            // the number of copies. With an offset of 2 and 3 copies, u = 4.5 becomes 2.5 / 3 =
            // 0.83.
            const float su = 1.0f / static_cast<float>(tiling.tilesX);
            const float sv = 1.0f / static_cast<float>(tiling.tilesY);
            for (SDL_Vertex& v : vertices) {
                const float u = std::clamp((v.tex_coord.x - tiling.offsetU) * su, 0.0f, 1.0f);
                const float w = std::clamp((v.tex_coord.y - tiling.offsetV) * sv, 0.0f, 1.0f);
                // v runs up in the engine and down in SDL. Flipping after tiling works because the
                // copies fill the height a whole number of times.
                v.tex_coord = {u, 1.0f - w};
            }
        } else if (const RenderTexture* source = settings.targetTexture) {
            if (source == LiveTarget()) {
                Log::Error("[Renderer] a render texture cannot be drawn into itself");
                return;
            }
            // A source without a surface gets a transparent one here. Unlike a Texture it does not
            // repeat: its UVs are clamped to 0..1.
            sdlTexture = TargetSurface(*source);
            if (!sdlTexture) return;
            for (SDL_Vertex& v : vertices)
                v.tex_coord = {std::clamp(v.tex_coord.x, 0.0f, 1.0f),
                               1.0f - std::clamp(v.tex_coord.y, 0.0f, 1.0f)};
        }

        // A rewritten list has no indices, so the rest must read it as consecutive triples.
        if (software &&
            ClipToGuardBand(vertices, indices, indexed, static_cast<float>(TargetWidth()),
                            static_cast<float>(TargetHeight())))
            indexed = false;
        const int count = indexed ? static_cast<int>(indices.size())
                                  : static_cast<int>(vertices.size() - vertices.size() % 3);
        // Clipping can leave nothing when the triangles all lie outside the band.
        if (count < 3) return;
        // A list drawn as rectangles still counts as one draw call, with the triangles it stood
        // for; one that clipping rewrote counts its new triangles.
        if (software && DrawAsRects(sdlTexture, indexed)) {
            ++stats.drawCalls;
            stats.triangles += count / 3;
            return;
        }
        const int result =
            SDL_RenderGeometry(sdl, sdlTexture, vertices.data(), static_cast<int>(vertices.size()),
                               indexed ? indices.data() : nullptr, indexed ? count : 0);
        if (result != 0) {
            Log::Error(std::string("[Renderer] SDL_RenderGeometry failed: ") + SDL_GetError());
            return;
        }
        ++stats.drawCalls;
        stats.triangles += count / 3;
    }

    // Draws the converted vertices as fills or texture copies when they are all axis-aligned
    // rectangles (see RectQuads.h); false, having drawn nothing, when they are not.
    bool DrawAsRects(SDL_Texture* texture, bool indexed) {
        // The size comes from SDL's texture, not from the Texture, because by now the coordinates
        // refer to the whole tiled picture.
        int width = 0, height = 0;
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
            return false;
        if (!render_detail::FindRectQuads(vertices, indices, indexed, width, height, rects))
            return false;
        // From here on the result is true even if a rectangle fails: returning false would make
        // Submit draw the list again as triangles, blending over what is already there.
        for (const render_detail::RectQuad& q : rects) {
            const SDL_Color& c = q.colour;
            int result = 0;
            if (texture) {
                // SDL multiplies the copied texels by these two settings, which stand in for the
                // single colour that the quad's vertices share.
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                result = SDL_RenderCopyExF(sdl, texture, &q.src, &q.dst, 0, nullptr, q.flip);
            } else {
                // The fill blends with what is there because the Renderer constructor sets the
                // draw blend mode.
                SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
                result = SDL_RenderFillRectF(sdl, &q.dst);
            }
            if (result != 0) {
                Log::Error(std::string("[Renderer] drawing a rectangle failed: ") + SDL_GetError());
                continue;
            }
        }
        // Triangles take their tint from their vertices alone.
        if (texture) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        return true;
    }

    static SDL_Vertex Convert(Color32 colour, Vec2 uv, float x, float y, float height,
                              float alpha) {
        SDL_Vertex out;
        // Engine y = 0 is the bottom edge, which is SDL's y = height. v is not flipped here, since
        // Submit needs the raw UVs to choose the tiling first.
        out.position = {x, height - y};
        out.color = {colour.r, colour.g, colour.b, Scale(colour.a, alpha)};
        out.tex_coord = {uv.x, uv.y};
        return out;
    }
    static SDL_Vertex Convert(const UIVertex& v, float x, float y, float height, float alpha) {
        return Convert(v.color, v.uv0, x, y, height, alpha);
    }
};

// ---------------------------------------------------------------------------------------
// Scopes.

ClipScope::ClipScope(ClipScope&& other) noexcept
    : renderer_(std::exchange(other.renderer_, nullptr)), depth_(other.depth_) {}

// A moved-from scope has a null renderer_ and pops nothing, so a push is undone once however often
// its scope is moved.
ClipScope::~ClipScope() {
    if (renderer_) renderer_->PopClip(depth_);
}

TargetScope::TargetScope(TargetScope&& other) noexcept
    : renderer_(std::exchange(other.renderer_, nullptr)) {}

// PopTarget puts back the most recently saved target, whichever scope calls it; a scope ending out
// of turn would restore the wrong one.
TargetScope::~TargetScope() {
    if (renderer_) renderer_->PopTarget();
}

// ---------------------------------------------------------------------------------------
// Creation.

Renderer::Renderer(std::unique_ptr<State> state) : state_(std::move(state)) {
    // SDL's default for fills is no blending, and the rectangle fills in DrawAsRects rely on this
    // setting. Textures have a blend mode of their own, set when they are made.
    SDL_SetRenderDrawBlendMode(state_->sdl, SDL_BLENDMODE_BLEND);
}

// Defined here, where State is a complete type, because unique_ptr needs the full type to delete
// it.
Renderer::~Renderer() = default;

// On a failed step the early return destroys state, whose destructor frees what was made so far.
// Sizes below 1 are raised to 1.
Result<std::unique_ptr<Renderer>> Renderer::CreateHeadless(int width, int height) {
    auto state = std::make_unique<State>();
    state->headless = true;
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    kPixelFormat);
    if (!state->surface)
        return Error(std::string("could not make the headless frame: ") + SDL_GetError());
    state->sdl = SDL_CreateSoftwareRenderer(state->surface);
    if (!state->sdl)
        return Error(std::string("could not make the software renderer: ") + SDL_GetError());
    state->software = true;
    return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

// Tries an accelerated renderer first, then one that can draw into textures. The second try drops
// the vsync flag along with the acceleration flag, so vsync is not asked for there.
Result<std::unique_ptr<Renderer>> Renderer::CreateForWindow(SDL_Window* window, bool vsync) {
    if (!window) return Error("no window to render to");
    auto state = std::make_unique<State>();
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    state->sdl = SDL_CreateRenderer(window, -1, flags);
    if (!state->sdl) {
        Log::Warning(std::string("[Renderer] no accelerated renderer (") + SDL_GetError() +
                     "); trying any renderer");
        state->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!state->sdl)
        return Error(std::string("could not make a renderer for the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    // A window can end up with SDL's software driver, recognised by its name; it then takes the
    // same clipping and rectangle path as the headless renderer. If the query fails, that path
    // stays off.
    state->software = SDL_GetRendererInfo(state->sdl, &info) == 0 && info.name &&
                      std::string_view(info.name) == "software";
    return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

bool Renderer::IsHeadless() const {
    return state_->headless;
}

std::string Renderer::BackendName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(state_->sdl, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

bool Renderer::SnapsVerticesToPixels() const {
    return BackendName() == "software";
}

int Renderer::OutputWidth() const {
    return state_->OutputWidth();
}
int Renderer::OutputHeight() const {
    return state_->OutputHeight();
}

// ---------------------------------------------------------------------------------------
// Targets.

void Renderer::SetTarget(RenderTexture* target) {
    // The pointer and its WeakRef are set together before binding, since BindTarget reads both. A
    // failed bind needs no handling here: each draw binds again and stops if that fails.
    state_->target = target;
    state_->targetAlive = target ? target->Watch() : WeakRef{};
    state_->BindTarget();
}

RenderTexture* Renderer::Target() const {
    return state_->LiveTarget();
}

TargetScope Renderer::PushTarget(RenderTexture* target) {
    // Moves the current clips into the saved entry and leaves an empty stack, so clips pushed from
    // now on are not cut by those of the outer target.
    state_->savedTargets.push_back(
        {state_->target, state_->targetAlive, std::exchange(state_->clips, {})});
    SetTarget(target);
    return TargetScope(this);
}

void Renderer::PopTarget() {
    if (state_->savedTargets.empty()) return;
    State::SavedTarget saved = std::move(state_->savedTargets.back());
    state_->savedTargets.pop_back();
    state_->clips = std::move(saved.clips);
    // An outer target deleted in the meantime is replaced by the frame.
    state_->target = saved.alive ? saved.target : nullptr;
    state_->targetAlive = saved.alive;
    state_->BindTarget();
    // BindTarget applies the clip only when the surface changes; this call covers a pop between
    // equal targets.
    state_->ApplyClip();
}

int Renderer::TargetWidth() const {
    return state_->TargetWidth();
}
int Renderer::TargetHeight() const {
    return state_->TargetHeight();
}

// ---------------------------------------------------------------------------------------
// Drawing.

void Renderer::Clear(Color colour) {
    if (!state_->BindTarget()) return;
    const Color32 c = Color32::From(colour);
    SDL_SetRenderDrawColor(state_->sdl, c.r, c.g, c.b, c.a);
    // SDL's clear ignores the clip rectangle, so the whole target is filled whatever clips are
    // pushed.
    SDL_RenderClear(state_->sdl);
}

void Renderer::DrawTriangles(std::span<const UIVertex> triangles, const DrawSettings& settings) {
    State& s = *state_;
    // A trailing one or two vertices are dropped: of 8 vertices, 6 are used for 2 triangles.
    const size_t usable = triangles.size() - triangles.size() % 3;
    if (usable == 0 || settings.alpha <= 0.0f) return;
    triangles = triangles.first(usable);
    const float height = static_cast<float>(s.TargetHeight());
    s.vertices.clear();
    s.vertices.reserve(usable);

    if (settings.material && settings.material->Look() == MaterialLook::FillLevel) {
        float yMin = std::numeric_limits<float>::max();
        float yMax = std::numeric_limits<float>::lowest();
        for (const UIVertex& v : triangles) {
            yMin = std::min(yMin, v.position.y);
            yMax = std::max(yMax, v.position.y);
        }
        // Without the property the level is 1 and everything stays in colour. With heights from
        // 100 to 300 and a level of 0.25, the cut is at 100 + 0.25 * 200 = 150.
        const float level =
            std::clamp(settings.material->GetFloat(Material::kBaseHeight, 1.0f), 0.0f, 1.0f);
        const float fade = settings.material->GetFloat(Material::kFadeAlpha, 0.35f);
        // The cut sits on a whole pixel row so that both halves meet without a seam.
        const float cut = std::round(yMin + level * (yMax - yMin));
        s.below.clear();
        s.above.clear();
        render_detail::SplitAtHeight(triangles, cut, s.below, s.above);
        for (const UIVertex& v : s.below)
            s.vertices.push_back(s.Convert(v, v.position.x, v.position.y, height, settings.alpha));
        // Takes a copy because the colour changes. fade and settings.alpha both multiply the
        // alpha: 0.35 and 0.5 leave about 0.175 of it.
        for (UIVertex v : s.above) {
            v.color = render_detail::Faded(v.color, fade);
            s.vertices.push_back(s.Convert(v, v.position.x, v.position.y, height, settings.alpha));
        }
    } else {
        for (const UIVertex& v : triangles)
            s.vertices.push_back(s.Convert(v, v.position.x, v.position.y, height, settings.alpha));
    }
    s.Submit(settings, false);
}

void Renderer::DrawMesh(const MeshBuilder& mesh, const Affine& toTarget,
                        const DrawSettings& settings) {
    State& s = *state_;
    const auto& verts = mesh.Vertices();
    const auto& idx = mesh.Indices();
    if (idx.size() < 3 || settings.alpha <= 0.0f) return;
    // The indices are checked before any is used, because the expansion below and ClipToGuardBand
    // read the vertices without a test of their own.
    for (int i : idx)
        if (i < 0 || static_cast<size_t>(i) >= verts.size()) {
            Log::Error("[Renderer] DrawMesh: an index points past the vertices; not drawn");
            return;
        }
    if (settings.material && settings.material->Look() != MaterialLook::Plain) {
        // Looks that reshape geometry work on a triangle list in target pixels.
        s.expanded.clear();
        s.expanded.reserve(idx.size());
        for (int i : idx) {
            UIVertex v = verts[static_cast<size_t>(i)].Expanded();
            const Vec2 p = toTarget.Apply(v.position.xy());
            v.position = {p.x, p.y, v.position.z};
            s.expanded.push_back(v);
        }
        // Held in a local while DrawTriangles refills State's scratch buffers, then moved back so
        // that its storage serves the next draw.
        std::vector<UIVertex> list = std::move(s.expanded);
        DrawTriangles(list, settings);
        s.expanded = std::move(list);
        return;
    }
    const float height = static_cast<float>(s.TargetHeight());
    s.vertices.clear();
    s.vertices.reserve(verts.size());
    // One output vertex per input vertex, in the same order, so the mesh's indices stay valid and
    // a vertex shared by several triangles is converted once.
    s.vertices.resize(verts.size());
    SDL_Vertex* out = s.vertices.data();
    for (const MeshVertex& v : verts) {
        const Vec2 p = toTarget.Apply(v.position.xy());
        *out++ = State::Convert(v.color, v.uv, p.x, p.y, height, settings.alpha);
    }
    // Copied because clipping may clear the list, and trimmed to whole triangles.
    s.indices.assign(idx.begin(), idx.end() - static_cast<std::ptrdiff_t>(idx.size() % 3));
    s.Submit(settings, true);
}

// ---------------------------------------------------------------------------------------
// Clipping.

ClipScope Renderer::PushClip(Rect rect) {
    State& s = *state_;
    const size_t depth = s.clips.size();
    // Rounds the edges, not the size, so clips that share an edge meet without gap or overlap: x =
    // 10.4 with width 5.3 runs from 10 to 16, and a neighbour from 15.7 starts at 16.
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.xMax()));
    const int y1 = static_cast<int>(std::lround(rect.yMax()));
    PixelRect clip{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    // Cutting with the entry below makes the top entry the whole clip, so nested clips can shrink
    // the area but not grow it.
    if (!s.clips.empty()) clip = Intersect(clip, s.clips.back());
    s.clips.push_back(clip);
    // Binding comes first so that the clip is set on the surface that will be drawn into.
    // ApplyClip follows because BindTarget skips it when the surface stays the same.
    s.BindTarget();
    s.ApplyClip();
    return ClipScope(this, depth);
}

void Renderer::PopClip(std::size_t depth) {
    State& s = *state_;
    // Cuts the stack back to its height before the matching push, which also drops clips pushed
    // later. A scope that ends after its entry is gone removes nothing.
    if (s.clips.size() > depth) s.clips.resize(depth);
    s.ApplyClip();
}

void Renderer::ApplyClip() {
    state_->ApplyClip();
}

std::optional<PixelRect> Renderer::CurrentClip() const {
    // No value means unclipped; an empty rectangle means that nothing can be drawn.
    if (state_->clips.empty()) return std::nullopt;
    return state_->clips.back();
}

// ---------------------------------------------------------------------------------------
// Reading back.

Result<Image> Renderer::ReadPixels(PixelRect area) {
    State& s = *state_;
    if (!s.BindTarget()) return Error("ReadPixels: the render target could not be bound");
    const int w = s.TargetWidth(), h = s.TargetHeight();
    // An area that reaches outside is refused, not cut, so a returned image has the size asked
    // for.
    if (area.Empty() || area.x < 0 || area.y < 0 || area.x + area.width > w ||
        area.y + area.height > h)
        return Error("ReadPixels: the area leaves the target (" + std::to_string(w) + " x " +
                     std::to_string(h) + ")");
    Image image(area.width, area.height);
    // Flips the area to y down, as ApplyClip does: in a target 600 high, the bottom 100 rows are
    // SDL's rows 500 to 599.
    const SDL_Rect r{area.x, h - (area.y + area.height), area.width, area.height};
    // SDL writes rows from the top down, so the image's first row is the top one; rows are 4 bytes
    // per pixel without padding.
    if (SDL_RenderReadPixels(s.sdl, &r, kPixelFormat, image.rgba.data(), area.width * 4) != 0)
        return Error(std::string("ReadPixels failed: ") + SDL_GetError());
    return image;
}

Result<Image> Renderer::ReadPixels() {
    return ReadPixels(PixelRect{0, 0, TargetWidth(), TargetHeight()});
}

Result<Image> Renderer::ReadPixels(RenderTexture& target) {
    // scope lives until the pixels are copied out, then puts the earlier target and clips back,
    // also when reading fails.
    TargetScope scope = PushTarget(&target);
    return ReadPixels();
}

// ---------------------------------------------------------------------------------------
// Frames.

void Renderer::Present() {
    // A headless frame has nothing to show and stays in surface; sweeping and resetting the counts
    // happen either way.
    if (!state_->headless) SDL_RenderPresent(state_->sdl);
    Sweep();
    state_->stats = {};
}

void Renderer::Sweep() {
    State& s = *state_;
    std::erase_if(s.textures, [](auto& item) {
        // The key may be the address of a deleted Texture, so the entry's own fields are read and
        // the key is not dereferenced.
        if (item.second.alive) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
    std::erase_if(s.targets, [&s](auto& item) {
        const GpuTarget& entry = item.second;
        // alive is tested first: the key may be dereferenced for its generation only while the
        // RenderTexture exists.
        const bool gone = !entry.alive || entry.generation != item.first->Generation();
        if (!gone) return false;
        if (entry.texture) {
            if (entry.texture == s.boundTarget) s.boundTarget = nullptr;
            SDL_DestroyTexture(entry.texture);
        }
        return true;
    });
}

DrawStats Renderer::Stats() const {
    return state_->stats;
}

namespace {

// Asks SDL for the size, so tiled and shrunk copies count as they are stored: a 64 x 64 texture in
// 3 x 2 full-size copies takes 192 * 128 * 4 = 98304 bytes. No texture gives 0.
std::int64_t Bytes(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return static_cast<std::int64_t>(w) * h * 4;
}

}  // namespace

TextureStats Renderer::Textures() const {
    // traffic grows as work is done, while residentBytes is added up anew at each call. Dead
    // entries count until Sweep removes them, since their memory is still held.
    TextureStats stats = state_->traffic;
    stats.residentBytes = 0;
    for (const auto& item : state_->textures) stats.residentBytes += Bytes(item.second.texture);
    for (const auto& item : state_->targets) stats.residentBytes += Bytes(item.second.texture);
    return stats;
}

std::int64_t Renderer::GpuBytes(const Texture& texture) const {
    // find, unlike operator[], adds no entry for a texture that has none. The alive test rejects
    // an entry left by a deleted texture at the same address.
    const auto found = state_->textures.find(&texture);
    if (found == state_->textures.end() || !found->second.alive) return 0;
    return Bytes(found->second.texture);
}

}  // namespace eng
