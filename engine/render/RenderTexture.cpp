/*
 * Raises sizes to at least 1 x 1, and on a resize releases first so that the old surface counts as
 * outdated.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void RenderTexture::SetSize(int width, int height) {
    Release();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace eng
