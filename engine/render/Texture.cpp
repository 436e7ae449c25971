#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace eng {

Texture::Texture(int width, int height)
    : pixels_(std::max(width, 0), std::max(height, 0), Color32{0, 0, 0, 0}) {
    if (width <= 0 || height <= 0) pixels_ = Image();
}

Texture::Texture(Image pixels) : pixels_(std::move(pixels)) {}

Texture::Texture(const Texture& other)
    : pixels_(other.pixels_), filter_(other.filter_), wrap_(other.wrap_) {}

Texture& Texture::operator=(const Texture& other) {
    if (this != &other) {
        pixels_ = other.pixels_;
        filter_ = other.filter_;
        wrap_ = other.wrap_;
        Apply();
    }
    return *this;
}

void Texture::SetPixels(Image pixels) {
    pixels_ = std::move(pixels);
    Apply();
}

void Texture::CopyPixels(const Image& source, int x, int y) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + source.width, pixels_.width);
    const int y1 = std::min(y + source.height, pixels_.height);
    if (x1 > x0) {
        const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
        for (int row = y0; row < y1; ++row) {
            const size_t from = (static_cast<size_t>(row - y) * static_cast<size_t>(source.width) +
                                 static_cast<size_t>(x0 - x)) *
                                4;
            const size_t to = (static_cast<size_t>(row) * static_cast<size_t>(pixels_.width) +
                               static_cast<size_t>(x0)) *
                              4;
            std::memcpy(pixels_.rgba.data() + to, source.rgba.data() + from, rowBytes);
        }
    }
    Apply();
}

}  // namespace eng
