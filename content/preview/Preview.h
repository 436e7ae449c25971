#pragma once
// Previews: a picture drawn the way the colouring screen draws it, through the engine's
// renderer (headless software mode), for content authors to look at.
//
// The picture is fitted into the 600 x 800-unit canvas as on the colouring screen and
// drawn at `width` pixels across: black backing, every region white (unfilled, and regions
// without colour) with its number, or every region filled with its palette colour. Numbers
// follow the game's label rule: the label with its margins fills a numberSize x numberSize
// square (canvas units) centred on the label point, digits centred on their measured
// widths, and a label shows only when numberSize >= 10 x the camera's orthographic size
// (`zoom`; 0 shows every label, 6 is the whole picture in view).

#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "picture/ShapesData.h"

namespace content {

struct PreviewOptions {
    bool filled = false;  // regions in their colours, no numbers
    int width = 1200;     // output width in pixels; the height follows the picture
    float zoom = 0;       // orthographic size deciding which labels show; 0: all
};

// The preview image, or a one-line error (no font, no renderer, bad size).
eng::Result<eng::Image> RenderPreview(const nb::ShapesData& picture, const PreviewOptions& options);

}  // namespace content
