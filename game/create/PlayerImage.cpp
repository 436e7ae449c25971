/*
 * Turns a file the player chose into an image fit for compiling, or into a sentence saying why
 * not. ReadPlayerImage checks the file's size, reads it whole, has Decode recognise and decode the
 * bytes, then brings the image down to the import size and checks what is left. Cheap checks come
 * before costly ones, so an oversized file or header is refused before its pixels take memory.
 * Refusals go through Refuse, which logs the technical reason and returns the player's sentence
 * with its error kind.
 */
#include "game/create/PlayerImage.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/Downscale.h"
#include "content/Quantize.h"
#include "content/SourceImage.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"

namespace nb {

namespace {

// A sentence for the player and the kind of error it is given as.
struct Refusal {
    eng::ErrorKind kind;
    std::string_view sentence;
};

constexpr Refusal kNotAnImage{eng::ErrorKind::kDamaged,
                              "This file is not an image: choose a PNG, JPEG or SVG picture."};
constexpr Refusal kDamaged{eng::ErrorKind::kDamaged, "This image is damaged and cannot be opened."};
constexpr Refusal kTooSmall{
    eng::ErrorKind::kRefused,
    "This image is too small: a picture needs at least 64 pixels on each side."};
constexpr Refusal kTooNarrow{eng::ErrorKind::kRefused,
                             "This image is too long and narrow to make a picture from."};
constexpr Refusal kTooLarge{eng::ErrorKind::kTooLarge, "This image is too large to open."};
constexpr Refusal kTransparent{eng::ErrorKind::kRefused,
                               "This image is fully transparent: there is nothing to colour."};
constexpr Refusal kGone{
    eng::ErrorKind::kNotFound,
    "The image is no longer there: it was moved or deleted while it was opened."};
constexpr Refusal kUnreadable{eng::ErrorKind::kIo, "The image could not be read."};

// The largest side the engine's decoders take.
constexpr int kMaxDecodedSide = 16384;
// Largest image file read: a camera's JPEG is well under it, and reading a file whole that is
// larger could take more memory than the device has.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

// Looks at the alpha bytes alone, at 3, 7, 11 and so on, and stops at the first one that reaches
// the compiler's opaque threshold. An image without pixels gives false.
bool HasColour(const eng::Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] >= content::kOpaqueAlpha) return true;
    }
    return false;
}

// Bad input: the sentence for the player, and the reason in the log.
eng::Error Refuse(const std::string& path, const Refusal& refusal, std::string_view reason) {
    eng::Log::Warning("own picture: " + path + ": " + std::string(reason));
    return eng::Error(refusal.kind, std::string(refusal.sentence));
}

eng::Result<eng::Image> Decode(const std::string& path, std::span<const std::uint8_t> bytes) {
    const content::SourceKind kind = content::KindOfSource(bytes);
    const bool png = kind == content::SourceKind::kPng;
    const bool jpeg = kind == content::SourceKind::kJpeg;
    if (!png && !jpeg) {
        if (kind != content::SourceKind::kSvg)
            return Refuse(path, kNotAnImage, "not a PNG, JPEG or SVG file");
        // An SVG takes none of the header checks below: the decoder judges its size, and its
        // too-large error is kept apart from damage so that the player reads the right sentence.
        eng::Result<eng::Image> svg = content::DecodeSourceImage(bytes, "the SVG");
        if (!svg) {
            const bool large = svg.kind() == eng::ErrorKind::kTooLarge;
            return Refuse(path, large ? kTooLarge : kDamaged, svg.error());
        }
        return svg;
    }

    const std::optional<content::ImageSize> size = content::SourceHeaderSize(bytes);
    if (!size) return Refuse(path, kDamaged, "no readable image header");
    const std::string sizeText = std::to_string(size->width) + " x " + std::to_string(size->height);
    if (size->width <= 0 || size->height <= 0)
        return Refuse(path, kDamaged, "an image of " + sizeText + " pixels");
    if (size->width < kMinPlayerImageSide || size->height < kMinPlayerImageSide)
        return Refuse(path, kTooSmall, sizeText + " pixels");
    // The pixel limit applies to PNG alone, because a PNG is decoded at full size below while a
    // JPEG may be decoded reduced. The sides are tested first, so the product is at most 16384 x
    // 16384 = 268,435,456.
    if (size->width > kMaxDecodedSide || size->height > kMaxDecodedSide ||
        (png && size->width * size->height > kMaxPlayerPngPixels))
        return Refuse(path, kTooLarge, sizeText + " pixels");

    // The size the image will be brought down to. A JPEG is decoded to at least this, which saves
    // memory and still leaves the later downscale enough pixels.
    const content::ImageSize fitted = content::FittedSize(*size, content::kImportLongSide);
    eng::Result<eng::Image> decoded =
        jpeg ? eng::DecodeImageAtLeast(bytes, static_cast<int>(fitted.width),
                                       static_cast<int>(fitted.height))
             : eng::DecodeImage(bytes);
    if (!decoded) return Refuse(path, kDamaged, decoded.error());
    return decoded;
}

}  // namespace

eng::Result<eng::Image> ReadPlayerImage(const std::string& path, content::Workers workers) {
    std::error_code sizeError;
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
    // A failed size query is not refused here: the read that follows fails or succeeds by itself
    // and gives the reason.
    if (!sizeError && fileBytes > kMaxFileBytes)
        return Refuse(path, kTooLarge, std::to_string(fileBytes) + " bytes");
    eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(path);
    // Asking again whether the file exists tells a file that has gone from one that is there but
    // cannot be read.
    if (!bytes) return Refuse(path, eng::Exists(path) ? kUnreadable : kGone, bytes.error());
    if (bytes->empty()) return Refuse(path, kNotAnImage, "the file is empty");

    eng::Result<eng::Image> decoded = Decode(path, *bytes);
    // The decoded pixels no longer need the file's bytes; clear alone would keep the capacity, so
    // shrink_to_fit asks for it back before the downscale.
    bytes->clear();
    bytes->shrink_to_fit();
    if (!decoded) {
        // A file replaced or cut short while it was read fails to decode; say what happened.
        if (!eng::Exists(path)) return Refuse(path, kGone, "removed while it was read");
        return decoded.failure();
    }
    // For an SVG this is the first check against the smallest side, as Decode tests only PNG and
    // JPEG headers for it.
    if (decoded->width < kMinPlayerImageSide || decoded->height < kMinPlayerImageSide)
        return Refuse(
            path, kTooSmall,
            std::to_string(decoded->width) + " x " + std::to_string(decoded->height) + " pixels");

    eng::Image image;
    {
        // The full-size pixels go as soon as the downscaled copy exists.
        eng::Image full = std::move(decoded).value();
        // An image that already fits is moved, not copied or resampled.
        image = std::max(full.width, full.height) <= content::kImportLongSide
                    ? std::move(full)
                    : content::DownscaleToFit(full, content::kImportLongSide, workers);
    }
    // A long, thin image can pass the check above and fail here. With a long side of 2048, for
    // instance, 10000 x 70 would shrink to about 14 pixels high.
    if (image.width < kMinPlayerImageSide || image.height < kMinPlayerImageSide)
        return Refuse(path, kTooNarrow,
                      std::to_string(image.width) + " x " + std::to_string(image.height) +
                          " pixels once brought down to " +
                          std::to_string(content::kImportLongSide) + " on the long side");
    // Tested on the reduced image, since those are the pixels the compile will get.
    if (!HasColour(image)) return Refuse(path, kTransparent, "no pixel is opaque");
    return image;
}

}  // namespace nb
