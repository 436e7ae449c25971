#pragma once
// Source images of the picture compiler: PNG and JPEG files (decoded by the engine's codecs)
// and SVG files (rendered by librsvg at their intrinsic size, 96 dpi).
//
// The image's size is read from its header before any pixel memory is reserved, so that a
// damaged or hostile file cannot make the compiler allocate gigabytes.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"

namespace content {

// Largest source the compiler takes: a compile needs up to about 20 bytes per pixel.
inline constexpr int kMaxSourceSide = 16384;
inline constexpr std::int64_t kMaxSourcePixels = 25'000'000;

// Reads and decodes the image file at path. An error is one line without a trailing
// newline, naming the file and the reason.
eng::Result<eng::Image> LoadSourceImage(const std::string& path);

// Decodes the bytes of a PNG, JPEG or SVG file (told apart by content). name is used in
// error messages only.
eng::Result<eng::Image> DecodeSourceImage(std::span<const std::uint8_t> bytes,
                                          const std::string& name);

// Refuses sizes the compiler cannot take (zero, or larger than the limits above); the
// error text is the reason only.
eng::Status CheckSourceSize(std::int64_t width, std::int64_t height);

}  // namespace content
