// The colouring controller's camera reset.

#include "game/coloring/Test.h"

namespace nb {

void Test::ResetCameraZoom() {
    // Nothing moves the camera away from the start framing yet: there is nothing to undo.
}

}  // namespace nb
