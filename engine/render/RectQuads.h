#pragma once
// Spotting the axis-aligned rectangles in a triangle list. SDL's software rasteriser draws a
// rectangle many times faster as a fill or a texture copy than as two triangles, and nearly
// everything an interface draws is one: images, nine-slices, glyphs, fills. The renderer
// hands such lists to those faster calls when it draws in software. Exposed for tests.

#include <SDL.h>

#include <vector>

namespace eng::render_detail {

struct RectQuad {
    SDL_FRect dst{};  // whole pixels: those the software rasteriser's two triangles cover
    SDL_Rect src{};   // the texels shown, when there is a texture
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color colour{};
};

// Reads the triangles (vertices in SDL's y-down pixels with texture coordinates in 0..1; the
// triples of indices when indexed, else consecutive triples of vertices) two at a time. True,
// with the rectangles in drawing order, when every pair makes one axis-aligned rectangle of
// one colour whose texture coordinates follow x and y and fall on whole texels of a
// texWidth x texHeight texture (0 x 0: no texture); rectangles that cover no pixel (the
// rasteriser drops the fractions of a triangle's first corner and of its size), and fully
// transparent ones (every draw blends), are left out. False otherwise (out is then
// unspecified): the list is drawn as triangles.
bool FindRectQuads(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   bool indexed, int texWidth, int texHeight, std::vector<RectQuad>& out);

}  // namespace eng::render_detail
