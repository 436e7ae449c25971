#include "game/graphics/OpenPicture.h"

#include "game/coloring/Test.h"

namespace nb {

OpenPicture CurrentOpenPicture() {
    OpenPicture open;
    const Test* controller = Test::instance;
    if (controller == nullptr) return open;
    open.picture = controller->shapesData.get();
    open.selectedIndex = controller->SelectedIndex;
    return open;
}

}  // namespace nb
