#pragma once
// What the picture graphics read of the open colouring screen at each rebuild: its picture
// and its selected palette index.
//
// The graphics sit below the colouring controller, so they cannot ask it directly: the
// screen that builds them gives each one a source (the controller's), and the graphics read
// through it. Main-thread use only.

#include <functional>
#include <memory>

#include "picture/ShapesData.h"

namespace nb {

struct OpenPicture {
    const ShapesData* picture = nullptr;  // none: no open controller, or it holds no picture
    int selectedIndex = 0;                // the selected palette index
    std::shared_ptr<ShapesData> owner;    // the picture's owner, when the source shares it
    bool highlighting = true;             // the highlight overlay is shown
};

// Reports the open screen's picture and selected colour.
using OpenPictureSource = std::function<OpenPicture()>;

// What source reports; empty without a source.
inline OpenPicture ReadOpenPicture(const OpenPictureSource& source) {
    return source ? source() : OpenPicture{};
}

}  // namespace nb
