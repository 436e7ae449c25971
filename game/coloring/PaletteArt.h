#pragma once
// PaletteArt: the shapes the palette buttons are drawn with, made by code and owned by the
// palette row (the buttons' images only refer to them): the disc, the selection ring and the
// finished colour's tick, the last two in their own colours (PaletteInk.h), shown untinted.

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/Image.h"
#include "engine/render/Texture.h"

namespace nb {

// A white disc of size x size pixels with a soft, anti-aliased edge in its alpha.
eng::Image DiscImage(int size);

// A ring of size x size pixels: a band `band` pixels wide in kRingInk at the outer edge, and
// inside it a band `gap` pixels wide in kRingGap; transparent within. Edges anti-aliased.
eng::Image RingImage(int size, float band, float gap);

// A tick of size x size pixels in kTickInk, its stroke `stroke` pixels wide, with a halo
// `halo` pixels wide in kTickHalo around it; transparent elsewhere.
eng::Image TickImage(int size, float stroke, float halo);

// The sizes of the art, in pixels.
struct PaletteArtSizes {
    int disc = 8;  // the disc's side
    int ring = 8;  // the ring's side
    float ringBand = 1, ringGap = 1;
    int tick = 8;  // the tick's side
    float tickStroke = 1, tickHalo = 1;
};

class PaletteArt : public eng::Component {
  public:
    // Makes the art at the given sizes (its size on the screen, so that it stays smooth
    // under nearest sampling).
    explicit PaletteArt(const PaletteArtSizes& sizes)
        : disc_(std::make_unique<eng::Texture>(DiscImage(sizes.disc))),
          ring_(
              std::make_unique<eng::Texture>(RingImage(sizes.ring, sizes.ringBand, sizes.ringGap))),
          tick_(std::make_unique<eng::Texture>(
              TickImage(sizes.tick, sizes.tickStroke, sizes.tickHalo))) {}

    eng::Texture& disc() const { return *disc_; }
    eng::Texture& ring() const { return *ring_; }
    eng::Texture& tick() const { return *tick_; }

  private:
    std::unique_ptr<eng::Texture> disc_;
    std::unique_ptr<eng::Texture> ring_;
    std::unique_ptr<eng::Texture> tick_;
};

}  // namespace nb
