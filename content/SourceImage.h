#pragma once
// Source images of the picture compiler: PNG and JPEG files (decoded by the engine's codecs)
// and SVG files (rendered by librsvg at their intrinsic size, 96 dpi).
//
// The image's size is read from its header before any pixel memory is reserved, so that a
// damaged or hostile file cannot make the compiler allocate gigabytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "content/Downscale.h"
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

// As LoadSourceImage and DecodeSourceImage, for a compile of at most longSide pixels on the
// image's longer side (a player's own image): the result is brought down to that size by
// DownscaleToFit (content/Downscale.h). A JPEG is decoded directly at the smallest of
// libjpeg-turbo's scales that still covers the target size, and an SVG is rendered at the
// target size, so neither takes its full size in memory and the size limits apply to what
// is decoded: a photo larger than the limits is accepted when its scaled decode fits them.
eng::Result<eng::Image> LoadSourceImageToFit(const std::string& path, int longSide);
eng::Result<eng::Image> DecodeSourceImageToFit(std::span<const std::uint8_t> bytes,
                                               const std::string& name, int longSide);

// What an image file's first bytes say it is.
enum class SourceKind { kPng, kJpeg, kSvg, kOther };
SourceKind KindOfSource(std::span<const std::uint8_t> bytes);

// The pixel size a PNG's or JPEG's header gives, read before anything is decoded; nothing
// for an SVG (its size is known once rendered), another kind, or a header that cannot be
// read.
std::optional<ImageSize> SourceHeaderSize(std::span<const std::uint8_t> bytes);

// Refuses sizes the compiler cannot take (zero, or larger than the limits above); the
// error text is the reason only.
eng::Status CheckImageSize(std::int64_t width, std::int64_t height);

}  // namespace content
