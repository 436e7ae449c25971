/*
 * Turns PNG and JPEG bytes into RGBA8 images and back through libspng and libjpeg-turbo. Decoding
 * picks the library by the leading bytes, checks the picture's size from the header, and only then
 * allocates pixels. Encoding first checks that the pixel buffer fits the stated size, then copies
 * the library's output into a vector and frees the original. Library handles live in owning
 * pointers, so an early return releases them. Refused input is reported as kDamaged, a library or
 * encoding failure as kIo.
 */
#include "engine/platform/ImageCodec.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace eng {
namespace {

// Limits each side in both decoders. It also keeps the int areas in ScaledJpegSize in range: 16384
// x 16384 is 268,435,456, and even at libjpeg-turbo's largest scale, 2, the area is 1,073,741,824.
constexpr int kMaxSide = 16384;

struct SpngDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngDeleter>;

struct TjDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDeleter>;

// "<what>: <reason>", the one shape of every failure here.
Error Failure(ErrorKind kind, std::string_view what, std::string_view reason) {
    // Both parts are copied into a new string, so the message stays valid after the library handle
    // that owned the reason is destroyed.
    return Error(kind, std::string(what) + ": " + std::string(reason));
}

// Bytes a decoder refuses.
Error Damaged(std::string_view what, std::string_view reason) {
    return Failure(ErrorKind::kDamaged, what, reason);
}

// A library that could not start or finish its work.
Error Broken(std::string_view what, std::string_view reason) {
    return Failure(ErrorKind::kIo, what, reason);
}

// Image's fields are public and can disagree. The encoders read as many bytes as width and height
// imply, so a 2 x 3 image must hold exactly 24 bytes or they could read past its end.
bool ValidImage(const Image& image) {
    return !image.Empty() && image.rgba.size() == static_cast<size_t>(image.width) *
                                                      static_cast<size_t>(image.height) * 4;
}

Result<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    SpngContext ctx(spng_ctx_new(0));
    if (!ctx) return Broken("PNG decode", "out of memory");

    // Must come before the header is read: a larger picture then fails in spng_get_ihdr, before
    // any pixel memory is allocated.
    spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
    // Checksums of critical and ancillary chunks are not verified, so a wrong CRC alone does not
    // refuse a picture.
    spng_set_crc_action(ctx.get(), SPNG_CRC_USE, SPNG_CRC_USE);
    // From here ret carries the first error: each later step runs only while it is 0, and one
    // check below reports whichever failed.
    int ret = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (ret == 0) ret = spng_get_ihdr(ctx.get(), &ihdr);
    size_t size = 0;
    if (ret == 0) ret = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
    if (ret != 0) return Damaged("PNG decode", spng_strerror(ret));

    Image image;
    image.width = static_cast<int>(ihdr.width);
    image.height = static_cast<int>(ihdr.height);
    image.rgba.resize(size);
    // SPNG_DECODE_TRNS applies the file's tRNS chunk, so transparency stored outside the pixels,
    // as in palette images, ends up in the alpha channel.
    ret = spng_decode_image(ctx.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (ret != 0) return Damaged("PNG decode", spng_strerror(ret));

    return image;
}

// The smallest of libjpeg-turbo's scaling factors whose result still covers maxWidth x
// maxHeight (the whole size when none is given or none covers it).
void ScaledJpegSize(int width, int height, int maxWidth, int maxHeight, int& outWidth,
                    int& outHeight) {
    outWidth = width;
    outHeight = height;
    if (maxWidth <= 0 || maxHeight <= 0) return;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    if (!factors) return;
    for (int i = 0; i < count; ++i) {
        // TJSCALED rounds up, matching the size the decoder produces for that factor.
        const int w = TJSCALED(width, factors[i]);
        const int h = TJSCALED(height, factors[i]);
        // Comparing areas makes the order of the factors irrelevant and rules out enlarging ones,
        // since the start value is the full size. For a 4000 x 3000 picture and a wish of 900 x
        // 600, 1/4 gives 1000 x 750 and is taken, while 1/8 gives 500 x 375 and is too small.
        if (w >= maxWidth && h >= maxHeight && w * h < outWidth * outHeight) {
            outWidth = w;
            outHeight = h;
        }
    }
}

Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, int maxWidth = 0, int maxHeight = 0) {
    TjHandle tj(tjInitDecompress());
    if (!tj) return Broken("JPEG decode", tjGetErrorStr2(nullptr));

    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                            &width, &height, &subsamp, &colorspace) != 0)
        return Damaged("JPEG decode", tjGetErrorStr2(tj.get()));

    // JPEG headers allow sides up to 65535, so the limit is checked here, before the pixel buffer
    // is sized from them.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return Damaged("JPEG decode", "picture size out of range: " + std::to_string(width) +
                                          " x " + std::to_string(height));

    int outWidth = width, outHeight = height;
    ScaledJpegSize(width, height, maxWidth, maxHeight, outWidth, outHeight);
    // Pixels the decoder never writes, should it stop early with a warning, stay opaque black.
    Image image(outWidth, outHeight, {0, 0, 0, 255});
    // TJPF_RGBA fills the fourth channel with 0xFF: JPEGs decode opaque. Asked for a smaller
    // size, libjpeg-turbo decodes at that scale directly (no full-size buffer).
    if (tjDecompress2(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      image.rgba.data(), outWidth, 0, outHeight, TJPF_RGBA, 0) != 0) {
        // Warnings (e.g. a truncated but mostly readable file) still give a picture.
        if (tjGetErrorCode(tj.get()) == TJERR_FATAL)
            return Damaged("JPEG decode", tjGetErrorStr2(tj.get()));
    }
    return image;
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                               0x0d, 0x0a, 0x1a, 0x0a};
    // The length test comes first, so shorter or empty input gives false without being read past
    // its end.
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    // The start-of-image marker ff d8, then the ff that opens the next marker.
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

Result<std::vector<std::uint8_t>> EncodePng(const Image& image, int level) {
    if (!ValidImage(image)) return Broken("PNG encode", "empty or inconsistent image");

    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return Broken("PNG encode", "out of memory");

    // Makes the encoder write to memory of its own; it must be set before encoding, as no output
    // stream or file is given.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, std::clamp(level, 0, 9));
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(image.width);
    ihdr.height = static_cast<std::uint32_t>(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int ret = spng_set_ihdr(ctx.get(), &ihdr);
    // SPNG_FMT_PNG takes the pixels in the layout the header declares, 8-bit RGBA, which is how
    // Image stores them. FINALIZE writes the closing chunk, so the buffer holds a complete file.
    if (ret == 0)
        ret = spng_encode_image(ctx.get(), image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
    if (ret != 0) return Broken("PNG encode", spng_strerror(ret));

    size_t length = 0;
    // Ownership of the buffer passes to this function: spng_ctx_free no longer releases it, so
    // both paths below call std::free.
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &ret);
    if (!buffer || ret != 0) {
        std::free(buffer);
        return Broken("PNG encode", spng_strerror(ret));
    }
    const auto* begin = static_cast<const std::uint8_t*>(buffer);
    std::vector<std::uint8_t> png(begin, begin + length);
    std::free(buffer);
    return png;
}

Result<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality) {
    if (!ValidImage(image)) return Broken("JPEG encode", "empty or inconsistent image");

    TjHandle tj(tjInitCompress());
    if (!tj) return Broken("JPEG encode", tjGetErrorStr2(nullptr));

    // Starting from null with length 0 lets the library allocate the output itself; such memory
    // must go back through tjFree, on failure as well.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // The pitch of 0 means tightly packed rows, width * 4 bytes each, as Image keeps them.
    if (tjCompress2(tj.get(), image.rgba.data(), image.width, 0, image.height, TJPF_RGBA, &buffer,
                    &length, TJSAMP_420, std::clamp(quality, 1, 100), 0) != 0) {
        Error failure = Broken("JPEG encode", tjGetErrorStr2(tj.get()));
        tjFree(buffer);
        return failure;
    }
    std::vector<std::uint8_t> jpeg(buffer, buffer + length);
    tjFree(buffer);
    return jpeg;
}

Result<Image> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (LooksLikePng(bytes)) return DecodePng(bytes);
    if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes);
    return Damaged("image decode", "neither a PNG nor a JPEG file");
}

// Only JPEGs use the minimum size. Everything else goes through DecodeImage, which also produces
// the error for an unknown format.
Result<Image> DecodeImageAtLeast(std::span<const std::uint8_t> bytes, int minWidth, int minHeight) {
    if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes, minWidth, minHeight);
    return DecodeImage(bytes);
}

}  // namespace eng
