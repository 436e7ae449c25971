#pragma once
// Reading the image file a player chose to make a picture from: PNG, JPEG or SVG, checked
// for what would make a poor or impossible picture, and brought down to the size the
// compiler works at (content::kImportLongSide on the long side).
//
// The size is read from the file's header before any pixel memory is reserved. A large
// JPEG (a camera photo of any size up to 16,384 pixels a side) is decoded straight at a
// reduced scale that still covers the final size, so a 12-megapixel photo never takes its
// full size in memory; a PNG is decoded whole and so is refused above
// kMaxPlayerPngPixels; an SVG is rendered by the compiler's own reader, within its limits.

#include <cstdint>
#include <string>

#include "content/ParallelFor.h"
#include "engine/core/Result.h"
#include "engine/platform/Image.h"

namespace nb {

// Smallest side of an image a picture is made from, before and after the downscale.
inline constexpr int kMinPlayerImageSide = 64;
// Largest PNG decoded (200 MB of pixels while it is read, before the downscale).
inline constexpr std::int64_t kMaxPlayerPngPixels = 50'000'000;

// The image at path, ready to compile. Bad input is an error whose text is one sentence for
// the player (the technical reason goes to the log): not an image, damaged, under
// kMinPlayerImageSide on a side, too large to open, fully transparent, or gone (moved or
// deleted) before or while it was read. Any thread; the downscale runs on workers.
eng::Result<eng::Image> ReadPlayerImage(const std::string& path,
                                        content::Workers workers = content::WorkerCount(0));

}  // namespace nb
