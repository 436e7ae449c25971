/*
 * Sets up, copies and replaces a texture's CPU pixels; replacing them in an existing texture
 * raises its version, so the renderer uploads again.
 */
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

// version_ and lifetime_ are left at their defaults: watchers of other do not follow the copy.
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

}  // namespace eng
