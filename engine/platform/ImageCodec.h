#pragma once
// Encoding and decoding of image files: PNG (libspng) and JPEG (libjpeg-turbo).
//
// Images are Image values: RGBA8, rows top-down, exactly as the files store them, so no
// flipping happens here. Nothing throws: a failure returns none and writes one warning
// line to the log naming the library's reason. Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/Image.h"

namespace eng {

// zlib level 1: about three times faster than libspng's default for a few percent more bytes.
inline constexpr int kDefaultPngLevel = 1;
inline constexpr int kDefaultJpegQuality = 75;

// The PNG file (8-bit RGBA, alpha kept) of image; level is the zlib compression level 0..9
// (clamped). None for an empty image or when the encoder fails.
std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image,
                                                   int level = kDefaultPngLevel);

// The JPEG file (baseline, 4:2:0 chroma subsampling) of image at quality 1..100 (clamped).
// JPEG keeps no alpha: the colour channels are stored as they are and alpha is dropped.
// None for an empty image or when the encoder fails.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Image& image,
                                                    int quality = kDefaultJpegQuality);

// Decodes a PNG or a JPEG file (told apart by their signatures) into RGBA8. PNGs of any
// colour type and depth are converted to 8-bit RGBA; JPEGs decode opaque (alpha 255).
// None for another format, a damaged file, or a picture larger than 16384 on a side.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes);

// True when bytes begin with the PNG / JPEG signature.
bool LooksLikePng(std::span<const std::uint8_t> bytes);
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace eng
