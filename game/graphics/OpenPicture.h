#pragma once
// What the picture graphics read of the open colouring screen at each rebuild: its picture
// and its selected palette index, taken afresh from the controller's static instance.

#include "game/data/ShapesData.h"

namespace nb {

struct OpenPicture {
    const ShapesData* picture = nullptr;  // none: no open controller, or it holds no picture
    int selectedIndex = 0;                // the selected palette index
};

// The open colouring screen's picture and selected colour, read from Test::instance.
OpenPicture CurrentOpenPicture();

}  // namespace nb
