#pragma once
// PaletteArt: the shapes the palette buttons are drawn with, made by code and owned by the
// palette row (the buttons' images only refer to them).

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/Image.h"
#include "engine/render/Texture.h"

namespace nb {

// A white disc of size x size pixels with a soft, anti-aliased edge in its alpha.
eng::Image DiscImage(int size);

class PaletteArt : public eng::Component {
  public:
    // Makes the disc at pixels x pixels (the button's size on the screen, so that it stays
    // smooth under nearest sampling).
    explicit PaletteArt(int pixels) : disc_(std::make_unique<eng::Texture>(DiscImage(pixels))) {}

    eng::Texture& disc() const { return *disc_; }

  private:
    std::unique_ptr<eng::Texture> disc_;
};

}  // namespace nb
