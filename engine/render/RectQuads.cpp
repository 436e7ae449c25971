#include "engine/render/RectQuads.h"

#include <cmath>
#include <utility>

namespace eng::render_detail {
namespace {

constexpr float kSame = 1e-3f;        // positions this close (pixels) are one
constexpr float kSameUv = 1e-5f;      // texture coordinates this close are one
constexpr float kWholeTexel = 1e-2f;  // how near a whole texel a rectangle's edge must be

bool Near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texel edge a texture coordinate falls on, or -1 when it falls between two.
int WholeTexel(float coordinate, int size) {
    const float texel = coordinate * static_cast<float>(size);
    const float whole = std::round(texel);
    return Near(texel, whole, kWholeTexel) ? static_cast<int>(whole) : -1;
}

// The pixels the software rasteriser's triangles cover along one axis, from x0 to x1: it
// places a triangle's box at its first corner with the fraction dropped (towards zero) and
// drops the fraction of the box's size, so they run from trunc(x0) to
// trunc(x0) + trunc(x1 - x0), the end excluded.
std::pair<float, float> PixelSpan(float x0, float x1) {
    const float first = std::trunc(x0);
    return {first, first + std::trunc(x1 - x0)};
}

// One pair of triangles as a rectangle, or false.
bool AsRect(const SDL_Vertex* const (&v)[6], int texWidth, int texHeight, RectQuad& out,
            bool& empty) {
    for (int k = 1; k < 6; ++k)
        if (!SameColour(v[k]->color, v[0]->color)) return false;
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (const SDL_Vertex* p : v) {
        x0 = std::fmin(x0, p->position.x);
        x1 = std::fmax(x1, p->position.x);
        y0 = std::fmin(y0, p->position.y);
        y1 = std::fmax(y1, p->position.y);
    }
    if (x1 - x0 <= kSame || y1 - y0 <= kSame) return false;
    // Every vertex on a corner; corner k: bit 0 right, bit 1 bottom.
    int corner[6];
    for (int k = 0; k < 6; ++k) {
        const SDL_FPoint& p = v[k]->position;
        const bool left = Near(p.x, x0, kSame), right = Near(p.x, x1, kSame);
        const bool top = Near(p.y, y0, kSame), bottom = Near(p.y, y1, kSame);
        if (left == right || top == bottom) return false;
        corner[k] = (right ? 1 : 0) | (bottom ? 2 : 0);
    }
    // Each triangle has three corners, and the two share a diagonal: together they cover
    // the rectangle once.
    int shared = 0, sharedCount = 0;
    for (int t = 0; t < 2; ++t) {
        const int a = corner[3 * t], b = corner[3 * t + 1], c = corner[3 * t + 2];
        if (a == b || b == c || a == c) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 3; j < 6; ++j) {
            if (corner[i] == corner[j]) {
                shared |= 1 << corner[i];
                ++sharedCount;
            }
        }
    }
    if (sharedCount != 2 || (shared != 0b1001 && shared != 0b0110)) return false;
    // Texture coordinates that follow x and y: one u per side, one v per top and bottom.
    float u[2] = {-1, -1}, w[2] = {-1, -1};
    bool uSet[2] = {false, false}, wSet[2] = {false, false};
    for (int k = 0; k < 6; ++k) {
        const int side = corner[k] & 1, row = corner[k] >> 1;
        const SDL_FPoint& t = v[k]->tex_coord;
        if (!uSet[side]) {
            u[side] = t.x;
            uSet[side] = true;
        } else if (!Near(u[side], t.x, kSameUv)) {
            return false;
        }
        if (!wSet[row]) {
            w[row] = t.y;
            wSet[row] = true;
        } else if (!Near(w[row], t.y, kSameUv)) {
            return false;
        }
    }
    out.colour = v[0]->color;
    out.flip = SDL_FLIP_NONE;
    if (texWidth > 0 && texHeight > 0) {
        int flip = SDL_FLIP_NONE;
        if (u[0] > u[1]) {
            std::swap(u[0], u[1]);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (w[0] > w[1]) {
            std::swap(w[0], w[1]);
            flip |= SDL_FLIP_VERTICAL;
        }
        const int sx0 = WholeTexel(u[0], texWidth), sx1 = WholeTexel(u[1], texWidth);
        const int sy0 = WholeTexel(w[0], texHeight), sy1 = WholeTexel(w[1], texHeight);
        if (sx0 < 0 || sx1 <= sx0 || sy0 < 0 || sy1 <= sy0 || sx1 > texWidth || sy1 > texHeight)
            return false;
        out.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
        out.flip = static_cast<SDL_RendererFlip>(flip);
    }
    const auto [px0, px1] = PixelSpan(x0, x1);
    const auto [py0, py1] = PixelSpan(y0, y1);
    empty = px1 <= px0 || py1 <= py0 || out.colour.a == 0;
    out.dst = {px0, py0, px1 - px0, py1 - py0};
    return true;
}

}  // namespace

bool FindRectQuads(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   bool indexed, int texWidth, int texHeight, std::vector<RectQuad>& out) {
    out.clear();
    const size_t count = indexed ? indices.size() : vertices.size();
    if (count == 0 || count % 6 != 0) return false;
    for (size_t k = 0; k < count; k += 6) {
        const SDL_Vertex* pair[6];
        for (size_t j = 0; j < 6; ++j) {
            const size_t at = indexed ? static_cast<size_t>(indices[k + j]) : k + j;
            if (at >= vertices.size()) return false;
            pair[j] = &vertices[at];
        }
        RectQuad quad;
        bool empty = false;
        if (!AsRect(pair, texWidth, texHeight, quad, empty)) return false;
        if (!empty) out.push_back(quad);
    }
    return true;
}

}  // namespace eng::render_detail
