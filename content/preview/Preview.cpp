/*
 * Turns a picture's triangle meshes into an image by scaling them to the requested output width
 * and drawing them over black with a headless renderer. The backing stays visible wherever no
 * triangle covers it, which is what makes the lines. In unfilled mode a second draw puts number
 * labels on top, built from one laid-out strip of the ten digits that every label copies its quads
 * from. Errors from any step end the render early, so an image comes back only after all drawing
 * has succeeded.
 */
#include "content/preview/Preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/NumberSize.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace content {
namespace {

constexpr int kGlyphPixels = 96;      // digits are rasterised at this size, then scaled
constexpr float kLabelMargin = 1.0f;  // glyph units on each side of a label
constexpr int kMaxPreviewSide = 8192;
const eng::Color32 kNumberColour{50, 50, 50, 255};

// Decimal digits of n, least significant first.
std::vector<int> Digits(int n) {
    // The do-while gives 0 one digit instead of none. For 120 the result is {0, 2, 1}, so AddLabel
    // walks it backwards to write 1, 2, 0.
    std::vector<int> d;
    do {
        d.push_back(n % 10);
        n /= 10;
    } while (n > 0);
    return d;
}

// Appends the label of one region: the digits' glyph quads copied from the laid-out digit
// stream, scaled so that label and margins fill a size x size square centred on (cx, cy).
void AddLabel(const std::vector<eng::UIVertex>& glyphs, const std::vector<int>& digits, float size,
              float cx, float cy, std::vector<eng::UIVertex>& out) {
    // Worked example: for "12" with both quads 40 x 60, totalW is 2 + 41 + 41 = 84 and maxH is 61
    // + 2 = 63. A size of 42 gives scale 0.5, and the label spans cx - 21 to cx + 21, margins
    // included.
    float totalW = 2 * kLabelMargin, maxH = 0;
    for (int d : digits) {
        // Each digit owns six consecutive vertices, so digit d starts at d * 6. Vertices 0 and 1
        // give the width, 0 and 2 the height.
        const eng::UIVertex* g = &glyphs[static_cast<size_t>(d) * 6];
        totalW += std::abs(g[0].position.x - g[1].position.x) + 1;
        maxH = std::max(maxH, std::abs(g[0].position.y - g[2].position.y) + 1);
    }
    maxH += 2 * kLabelMargin;
    const float scale = size / std::max(totalW, maxH);
    float x = cx - totalW * scale / 2 + kLabelMargin * scale;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const eng::UIVertex* g = &glyphs[static_cast<size_t>(*it) * 6];
        const float hw = scale * (std::abs(g[0].position.x - g[1].position.x) + 1) * 0.5f;
        const float hh = scale * (std::abs(g[0].position.y - g[2].position.y) + 1) * 0.5f;
        // x moves half a width before and half after the quad, so it is the digit's centre while
        // the corners are computed.
        x += hw;
        const float xs[6] = {x - hw, x + hw, x + hw, x + hw, x - hw, x - hw};
        const float ys[6] = {cy + hh, cy + hh, cy - hh, cy - hh, cy - hh, cy + hh};
        for (int k = 0; k < 6; ++k) {
            // Copying the whole vertex keeps its texture coordinates; only position and colour are
            // replaced. The corner order in xs and ys must match that of the laid-out quad.
            eng::UIVertex v = g[k];
            v.position.x = xs[k];
            v.position.y = ys[k];
            v.color = kNumberColour;
            out.push_back(v);
        }
        x += hw;
    }
}

}  // namespace

eng::Result<eng::Image> RenderPreview(const nb::ShapesData& picture,
                                      const PreviewOptions& options) {
    // Both perPixel and perUnit below depend on these sizes being positive.
    if (picture.imageWidth <= 0 || picture.imageHeight <= 0)
        return eng::Error("the picture has no size");

    if (options.width < 16 || options.width > kMaxPreviewSide)
        return eng::Error("the preview width must be between 16 and " +
                          std::to_string(kMaxPreviewSide));

    // Output pixels per picture pixel and per canvas unit.
    const double perPixel = static_cast<double>(options.width) / picture.imageWidth;
    const double perUnit = perPixel / CanvasUnitsPerPixel(picture.imageWidth, picture.imageHeight);
    // A very flat picture could round to zero rows, so at least one is kept: 1000 x 10 at width 16
    // gives 0.16, hence 1.
    const int height = std::clamp(static_cast<int>(std::lround(picture.imageHeight * perPixel)), 1,
                                  kMaxPreviewSide);

    auto created = eng::Renderer::CreateHeadless(options.width, height);
    if (!created) return eng::Error(created.kind(), "no renderer: " + created.error());

    eng::Renderer& renderer = *created.value();
    renderer.Clear(eng::Color::Black());

    // Regions: white, or their palette colour when filled; regions without colour white.
    std::vector<eng::UIVertex> triangles;
    for (const nb::Shape& s : picture.shapes) {
        eng::Color32 colour{255, 255, 255, 255};
        if (options.filled && s.colorIndex >= 0 &&
            static_cast<size_t>(s.colorIndex) < picture.colors.size()) {
            colour = eng::Color32::From(picture.colors[static_cast<size_t>(s.colorIndex)]);
            colour.a = 255;
        }
        for (size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
            for (size_t k = 0; k < 3; ++k) {
                const size_t vi = s.triangles[i + k];
                // A bad vertex index abandons the triangle; the resize below then drops the one or
                // two vertices already added, so later triangles stay aligned in threes.
                if (vi >= s.vertices.size()) break;
                eng::UIVertex v;
                v.position = {static_cast<float>((s.bounds.minX + s.vertices[vi].x) * perPixel),
                              static_cast<float>((s.bounds.minY + s.vertices[vi].y) * perPixel), 0};
                v.color = colour;
                triangles.push_back(v);
            }
            triangles.resize(triangles.size() - triangles.size() % 3);
        }
    }
    renderer.DrawTriangles(triangles);

    if (!options.filled) {
        eng::FontLibrary fonts;
        eng::Font* const font = NB_TRY(fonts.LoadSystemFont(eng::system_fonts::kDejaVuSans));

        eng::TextSettings text;
        text.font = font;
        text.fontSize = kGlyphPixels;
        text.alignment = eng::TextAnchor::MiddleCenter;
        text.horizontalOverflow = eng::HorizontalOverflow::Overflow;
        text.verticalOverflow = eng::VerticalOverflow::Overflow;
        eng::MeshBuilder mesh;
        const eng::TextLayoutResult laid = eng::LayoutText(
            "0123456789", text, {0, 0, 20.0f * kGlyphPixels, 2.0f * kGlyphPixels}, mesh);
        std::vector<eng::UIVertex> glyphs;
        mesh.GetUIVertexStream(glyphs);
        // Ten digits of six vertices make 60; AddLabel reads up to index 59 without checking.
        if (glyphs.size() < 60 || !laid.texture)
            return eng::Error("the digits could not be laid out");

        std::vector<eng::UIVertex> labels;
        for (const nb::Shape& s : picture.shapes) {
            if (s.colorIndex < 0) continue;
            // At least 1, so a numberSize of zero or less cannot give an empty or mirrored label.
            const auto size = static_cast<float>(std::max(1, s.numberSize));
            // With zoom 6, labels below size 60 are skipped; with zoom 0 none are.
            if (options.zoom * 10 > size) continue;
            // Numbers shown start at 1 while palette indices start at 0. The size is in canvas
            // units and takes perUnit, whereas the label point is in picture pixels and takes
            // perPixel.
            AddLabel(glyphs, Digits(s.colorIndex + 1), static_cast<float>(size * perUnit),
                     static_cast<float>(s.numberX * perPixel),
                     static_cast<float>(s.numberY * perPixel), labels);
        }
        eng::DrawSettings settings;
        settings.texture = laid.texture;
        renderer.DrawTriangles(labels, settings);
    }

    eng::Result<eng::Image> image = renderer.ReadPixels();
    if (!image)
        return eng::Error(image.kind(), "the preview could not be read back: " + image.error());
    return image;
}

}  // namespace content
