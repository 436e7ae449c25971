/*
 * Shrinks an RGBA image by box averaging: each output pixel is the mean of the block of source
 * pixels it covers. FittedSize picks the output size, Spans cuts each side into one source range
 * per output column or row, and DownscaleToFit sums every block and divides with RoundedQuotient.
 * Chunks of output rows run in parallel over read-only spans and source pixels.
 */
#include "content/Downscale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/ParallelFor.h"

namespace content {
namespace {

// The source span [begin, end) output pixel i of n covers on a side of `length` pixels.
struct Span {
    int begin = 0;
    int end = 0;
};
// For n <= length the spans tile the side without gaps or overlaps, so each source pixel counts
// once: length 5, n 2 gives [0, 2) and [2, 5).
std::vector<Span> Spans(int length, int n) {
    std::vector<Span> spans(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Multiplied in 64 bits because i * length can exceed an int on large images.
        const int b = static_cast<int>(static_cast<std::int64_t>(i) * length / n);
        const int e =
            std::max(b + 1, static_cast<int>(static_cast<std::int64_t>(i + 1) * length / n));
        spans[static_cast<size_t>(i)] = {b, e};
    }
    return spans;
}

// v / d rounded to the nearest whole number (halves up), for v >= 0 and d > 0.
std::uint8_t RoundedQuotient(std::uint64_t v, std::uint64_t d) {
    return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (2 * v + d) / (2 * d)));
}

}  // namespace

ImageSize FittedSize(ImageSize size, int longSide) {
    const std::int64_t longest = std::max(size.width, size.height);
    if (longSide <= 0 || longest <= longSide) return size;
    const double scale = static_cast<double>(longSide) / static_cast<double>(longest);
    // The floor of 1 matters for very long, thin images: 5000 x 1 at longSide 2048 would round to
    // a height of 0, and Spans divides by that number.
    return {std::max<std::int64_t>(1, std::llround(static_cast<double>(size.width) * scale)),
            std::max<std::int64_t>(1, std::llround(static_cast<double>(size.height) * scale))};
}

eng::Image DownscaleToFit(const eng::Image& image, int longSide, Workers workers) {
    const int longest = std::max(image.width, image.height);
    if (image.Empty() || longSide <= 0 || longest <= longSide) return image;
    const ImageSize fitted = FittedSize({image.width, image.height}, longSide);
    const int w = static_cast<int>(fitted.width);
    const int h = static_cast<int>(fitted.height);
    const std::vector<Span> columns = Spans(image.width, w), rows = Spans(image.height, h);
    eng::Image out(w, h);
    const size_t stride = static_cast<size_t>(image.width) * 4;
    // Whole numbers throughout: sums of colour x alpha and of alpha are exact, so the result
    // does not depend on how the rows are shared out.
    ParallelFor(workers, static_cast<size_t>(h), 8, [&](int, size_t begin, size_t end) {
        for (size_t y = begin; y < end; ++y) {
            const Span rs = rows[y];
            // Each output row belongs to exactly one chunk, so the workers write without locking.
            std::uint8_t* o = &out.rgba[y * static_cast<size_t>(w) * 4];
            for (const Span& cs : columns) {
                std::uint64_t r = 0, g = 0, b = 0, a = 0;
                for (int sy = rs.begin; sy < rs.end; ++sy) {
                    const std::uint8_t* p = &image.rgba[static_cast<size_t>(sy) * stride +
                                                        static_cast<size_t>(cs.begin) * 4];
                    for (int sx = cs.begin; sx < cs.end; ++sx, p += 4) {
                        r += std::uint64_t{p[0]} * p[3];
                        g += std::uint64_t{p[1]} * p[3];
                        b += std::uint64_t{p[2]} * p[3];
                        a += p[3];
                    }
                }
                const auto n = static_cast<std::uint64_t>(rs.end - rs.begin) *
                               static_cast<std::uint64_t>(cs.end - cs.begin);
                // Dividing by the alpha sum undoes the weighting: opaque red beside a transparent
                // pixel stays 255 red, with alpha 128. A fully transparent block has a zero sum
                // and becomes black instead of dividing by zero.
                o[0] = a > 0 ? RoundedQuotient(r, a) : 0;
                o[1] = a > 0 ? RoundedQuotient(g, a) : 0;
                o[2] = a > 0 ? RoundedQuotient(b, a) : 0;
                // Alpha is a plain mean over all n pixels of the block, transparent ones included.
                o[3] = RoundedQuotient(a, n);
                o += 4;
            }
        }
    });
    return out;
}

}  // namespace content
