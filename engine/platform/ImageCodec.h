#pragma once
// Encoding and decoding of image files: PNG (libspng) and JPEG (libjpeg-turbo).
//
// Images are Image values: RGBA8, rows top-down, exactly as the files store them, so no
// flipping happens here. Nothing throws: a failure is an error whose text names the step and
// the library's reason ("PNG decode: ..."); the caller decides whether to log it. Pure
// functions; any thread.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"

namespace eng {

// zlib level 1: about three times faster than libspng's default for a few percent more bytes.
inline constexpr int kDefaultPngLevel = 1;
inline constexpr int kDefaultJpegQuality = 75;

// The PNG file (8-bit RGBA, alpha kept) of image; level is the zlib compression level 0..9
// (clamped). An error for an empty image or when the encoder fails.
Result<std::vector<std::uint8_t>> EncodePng(const Image& image, int level = kDefaultPngLevel);

// The JPEG file (baseline, 4:2:0 chroma subsampling) of image at quality 1..100 (clamped).
// JPEG keeps no alpha: the colour channels are stored as they are and alpha is dropped.
// An error for an empty image or when the encoder fails.
Result<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality = kDefaultJpegQuality);

// Decodes a PNG or a JPEG file (told apart by their signatures) into RGBA8. PNGs of any
// colour type and depth are converted to 8-bit RGBA; JPEGs decode opaque (alpha 255).
// An error for another format, a damaged file, or a picture larger than 16384 on a side.
Result<Image> DecodeImage(std::span<const std::uint8_t> bytes);

// As DecodeImage, but a JPEG is decoded at the smallest of libjpeg-turbo's scales (1/8,
// 1/4, 3/8, 1/2, ...) that still covers minWidth x minHeight, so that an image shown small
// never takes its full size in memory. PNGs, and sizes of 0, decode whole.
Result<Image> DecodeImageAtLeast(std::span<const std::uint8_t> bytes, int minWidth, int minHeight);

// True when bytes begin with the PNG / JPEG signature.
bool LooksLikePng(std::span<const std::uint8_t> bytes);
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace eng
