#include "content/Downscale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

eng::Image DownscaleToFit(const eng::Image& image, int longSide) {
    const int longest = std::max(image.width, image.height);
    if (image.Empty() || longSide <= 0 || longest <= longSide) return image;
    const double scale = static_cast<double>(longSide) / longest;
    const int w = std::max(1, static_cast<int>(std::lround(image.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(image.height * scale)));
    eng::Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * image.height / h);
        const int y1 =
            std::max(y0 + 1, static_cast<int>(static_cast<std::int64_t>(y + 1) * image.height / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * image.width / w);
            const int x1 = std::max(
                x0 + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * image.width / w));
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const eng::Color32 c = image.At(sx, sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const double n = static_cast<double>(y1 - y0) * (x1 - x0);
            auto channel = [a](double v) {
                return static_cast<std::uint8_t>(a > 0 ? std::clamp(std::lround(v / a), 0L, 255L)
                                                       : 0);
            };
            out.Set(x, y,
                    {channel(r), channel(g), channel(b),
                     static_cast<std::uint8_t>(std::clamp(std::lround(a / n), 0L, 255L))});
        }
    }
    return out;
}

}  // namespace content
