/*
 * Holds one shared function pointer and calls it on each read, keeping no result.
 */
#include "game/graphics/OpenPicture.h"

namespace nb {
namespace {

OpenPictureSource source = nullptr;

}  // namespace

void SetOpenPictureSource(OpenPictureSource next) {
    source = next;
}

OpenPicture CurrentOpenPicture() {
    return source != nullptr ? source() : OpenPicture{};
}

}  // namespace nb
