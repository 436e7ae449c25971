/*
 * Turns the bytes of a PNG, JPEG or SVG into a pixel image, choosing the decoder by what the bytes
 * hold and not by a file name. The loading and decoding functions at the end all go through
 * Decode, which has DecodeByKind pick the decoder, then checks the size of the result and scales
 * it down if asked. A longSide of 0 means full size throughout. The inner steps report only the
 * reason for a failure; Decode puts the source's name in front and keeps the error's kind.
 */
#include "content/SourceImage.h"

#include <librsvg/rsvg.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "content/Downscale.h"
#include "engine/platform/ImageCodec.h"

namespace content {
namespace {

// Built byte by byte, so it needs neither alignment nor a given host byte order. Each byte is
// widened first: shifting a promoted int of 0x80 or more by 24 would reach the sign bit.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The tag is searched for because an XML declaration, a doctype or comments may precede it; one
// that starts beyond the first 4096 bytes goes unnoticed. Text that merely contains the tag passes
// too, so callers test for PNG and JPEG first.
bool LooksLikeSvg(std::span<const std::uint8_t> bytes) {
    const size_t n = std::min<size_t>(bytes.size(), 4096);
    const std::string head(reinterpret_cast<const char*>(bytes.data()), n);
    return head.find("<svg") != std::string::npos;
}

// The size stored in a PNG's IHDR chunk, which the signature is followed by.
bool PngSize(std::span<const std::uint8_t> bytes, std::int64_t& w, std::int64_t& h) {
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type and 4 each for width
    // and height. That puts the type at 12, the width at 16 and the height at 20.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    w = BigEndian32(bytes.data() + 16);
    h = BigEndian32(bytes.data() + 20);
    return true;
}

// Reads the header without decoding pixels. On failure w and h keep their old values.
bool JpegSize(std::span<const std::uint8_t> bytes, std::int64_t& w, std::int64_t& h) {
    tjhandle tj = tjInitDecompress();
    if (!tj) return false;
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    const int rc = tjDecompressHeader3(tj, bytes.data(), static_cast<unsigned long>(bytes.size()),
                                       &width, &height, &subsamp, &colorspace);
    tjDestroy(tj);
    if (rc != 0) return false;
    w = width;
    h = height;
    return true;
}

struct GObjectUnref {
    void operator()(gpointer p) const { g_object_unref(p); }
};

// Renders an SVG at its intrinsic size, or scaled down to fit longSide when that is set.
eng::Result<eng::Image> RenderSvg(std::span<const std::uint8_t> bytes, int longSide) {
    // Must be null when passed to the library. It is still null after a successful parse, so the
    // render call below can reuse it.
    GError* gerror = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(
        rsvg_handle_new_from_data(bytes.data(), bytes.size(), &gerror));
    if (!handle) {
        eng::Error failure(
            eng::ErrorKind::kDamaged,
            std::string("not a readable SVG: ") + (gerror ? gerror->message : "parse error"));
        // The message has been copied into the failure by now, so the GError can go.
        if (gerror) g_error_free(gerror);
        return failure;
    }
    // Sets what physical units come to, so a width of 1in gives 96 pixels. It has to precede the
    // size query and the rendering.
    rsvg_handle_set_dpi(handle.get(), 96.0);
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
        // No absolute width and height: fall back to the view box.
        gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
        RsvgLength lw{}, lh{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasW, &lw, &hasH, &lh, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox)
            return eng::Error(eng::ErrorKind::kDamaged,
                              "the SVG has neither an absolute width and height nor a viewBox");
        // View box units are taken as pixels.
        w = viewBox.width;
        h = viewBox.height;
    }
    if (!std::isfinite(w) || !std::isfinite(h))
        return eng::Error(eng::ErrorKind::kDamaged, "the SVG's size is not a number");
    // Rounded up so that a fraction of a pixel keeps its row or column: 100.2 becomes 101. The 1e9
    // cap keeps the cast in range, and a negative size becomes 0, which CheckImageSize reports as
    // empty.
    std::int64_t width = static_cast<std::int64_t>(std::ceil(std::max(0.0, std::min(w, 1e9))));
    std::int64_t height = static_cast<std::int64_t>(std::ceil(std::max(0.0, std::min(h, 1e9))));
    if (width > 0 && height > 0) {
        const ImageSize fitted = FittedSize({width, height}, longSide);
        width = fitted.width;
        height = fitted.height;
    }
    // Comes before the surface is made, so an oversized picture is refused before its pixels take
    // memory.
    NB_TRY(CheckImageSize(width, height));

    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    // Cairo signals failure through the status, not a null pointer, and even a failed surface is
    // to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return eng::Error("cannot make a drawing surface of that size");
    }
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const gboolean ok = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
    // Drops only the context's hold on the surface, which stays alive for the pixel copy or the
    // failure path.
    cairo_destroy(cr);
    if (!ok) {
        eng::Error failure(eng::ErrorKind::kDamaged, std::string("cannot render the SVG: ") +
                                                         (gerror ? gerror->message : "error"));
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return failure;
    }
    // Pending drawing must be finished before the pixel memory is read directly.
    cairo_surface_flush(surface);

    // Cairo's ARGB32 is premultiplied, one native-endian 32-bit word per pixel.
    eng::Image image(static_cast<int>(width), static_cast<int>(height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by Cairo's own stride in bytes, not by a width worked out here.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 would divide by zero, and the cap guards against a channel
            // above its alpha.
            auto un = [a](std::uint32_t c) -> std::uint8_t {
                if (a == 0) return 0;
                return static_cast<std::uint8_t>(
                    std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            image.Set(x, y,
                      {un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff),
                       static_cast<std::uint8_t>(a)});
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Library messages may hold line breaks; errors are one line.
std::string OneLine(std::string text) {
    // The end is trimmed first, or a final line break would turn into a trailing space.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

eng::Status CheckImageSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0)
        return eng::Error(eng::ErrorKind::kDamaged, "the image is empty (" + std::to_string(width) +
                                                        " x " + std::to_string(height) +
                                                        " pixels)");
    // The sides are tested before the product, so the multiplication runs only on sides within the
    // limit and huge values cannot overflow it.
    if (width > kMaxSourceSide || height > kMaxSourceSide || width * height > kMaxSourcePixels)
        return eng::Error(eng::ErrorKind::kTooLarge,
                          "the image is too large (" + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels; at most " +
                              std::to_string(kMaxSourceSide) + " on a side and " +
                              std::to_string(kMaxSourcePixels / 1'000'000) + " million pixels)");
    return eng::Ok();
}

namespace {

// The image of bytes by its kind, with the reason alone as the error; with longSide set, a
// JPEG is decoded at a scale that still covers its fitted size, an SVG rendered at it.
eng::Result<eng::Image> DecodeByKind(std::span<const std::uint8_t> bytes, int longSide) {
    std::int64_t w = 0, h = 0;
    if (bytes.empty()) return eng::Error(eng::ErrorKind::kDamaged, "the file is empty");
    // The signatures are tested before the looser SVG text search. A PNG is decoded at full size
    // even when longSide is set, so its header size must pass the limits.
    if (eng::LooksLikePng(bytes)) {
        if (!PngSize(bytes, w, h))
            return eng::Error(eng::ErrorKind::kDamaged, "a damaged PNG file (no image header)");
        NB_TRY(CheckImageSize(w, h));
        return eng::DecodeImage(bytes);
    }
    if (eng::LooksLikeJpeg(bytes)) {
        if (!JpegSize(bytes, w, h))
            return eng::Error(eng::ErrorKind::kDamaged, "a damaged JPEG file (no readable header)");
        if (longSide > 0) {
            // The decoded size is checked once decoded; the decoder refuses more than
            // 16384 on a side by itself.
            const ImageSize fitted = FittedSize({w, h}, longSide);
            return eng::DecodeImageAtLeast(bytes, static_cast<int>(fitted.width),
                                           static_cast<int>(fitted.height));
        }
        NB_TRY(CheckImageSize(w, h));
        return eng::DecodeImage(bytes);
    }
    if (LooksLikeSvg(bytes)) return RenderSvg(bytes, longSide);
    return eng::Error(eng::ErrorKind::kDamaged, "not a PNG, JPEG or SVG image");
}

eng::Result<eng::Image> Decode(std::span<const std::uint8_t> bytes, const std::string& name,
                               int longSide) {
    eng::Result<eng::Image> image = DecodeByKind(bytes, longSide);
    if (!image) return eng::Error(image.kind(), name + ": " + OneLine(image.error()));
    // Needed for JPEGs decoded at a reduced scale, whose header size was not checked: a photo
    // beyond the limits can still load if its reduced form is within them.
    if (eng::Status size = CheckImageSize(image->width, image->height); !size)
        return eng::Error(size.kind(), name + ": " + size.error());
    if (longSide > 0) return DownscaleToFit(*image, longSide);
    return image;
}

// "<path>: <what> (<errno's reason>)", of errno's kind.
eng::Error OpenFailure(const std::string& path, std::string_view what) {
    // Saved at once, since building the message could change errno.
    const int code = errno;
    return eng::Error(eng::ErrorKindOfErrno(code),
                      path + ": " + std::string(what) + " (" + std::strerror(code) + ")");
}

eng::Result<eng::Image> Load(const std::string& path, int longSide) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return OpenFailure(path, "cannot open");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return OpenFailure(path, "cannot read");
    return Decode(bytes, path, longSide);
}

}  // namespace

eng::Result<eng::Image> DecodeSourceImage(std::span<const std::uint8_t> bytes,
                                          const std::string& name) {
    return Decode(bytes, name, 0);
}

eng::Result<eng::Image> LoadSourceImage(const std::string& path) {
    return Load(path, 0);
}

eng::Result<eng::Image> DecodeSourceImageToFit(std::span<const std::uint8_t> bytes,
                                               const std::string& name, int longSide) {
    // A longSide of 0 or less becomes 1, because 0 would ask Decode for the full size.
    return Decode(bytes, name, std::max(1, longSide));
}

eng::Result<eng::Image> LoadSourceImageToFit(const std::string& path, int longSide) {
    return Load(path, std::max(1, longSide));
}

// Tests in the same order as DecodeByKind, so both agree on the kind. The answer rests on the
// leading bytes alone; the image may still fail to decode.
SourceKind KindOfSource(std::span<const std::uint8_t> bytes) {
    if (eng::LooksLikePng(bytes)) return SourceKind::kPng;
    if (eng::LooksLikeJpeg(bytes)) return SourceKind::kJpeg;
    if (LooksLikeSvg(bytes)) return SourceKind::kSvg;
    return SourceKind::kOther;
}

// Gives the size as stored, without applying the limits of CheckImageSize. An SVG yields none, as
// does a PNG or JPEG whose header cannot be read.
std::optional<ImageSize> SourceHeaderSize(std::span<const std::uint8_t> bytes) {
    ImageSize size;
    const SourceKind kind = KindOfSource(bytes);
    if (kind == SourceKind::kPng && PngSize(bytes, size.width, size.height)) return size;
    if (kind == SourceKind::kJpeg && JpegSize(bytes, size.width, size.height)) return size;
    return std::nullopt;
}

}  // namespace content
