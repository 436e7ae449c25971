#pragma once
// TileThumbnail: the thumbnail area of a picture tile. On its first Setup for a picture it
// makes one child graphic, "picture_image" (a ThumbnailGraphic stretched over the area), and
// from then on reuses it for every picture the tile shows. Link tiles draw no thumbnail.
// Main-thread use only.

#include "engine/core/Component.h"
#include "game/data/LibraryEntry.h"

namespace nb {

class ThumbnailGraphic;

class TileThumbnail : public eng::Component {
  public:
    static constexpr const char* kImageName = "picture_image";

    bool isInitialized = false;                 // the child graphic exists
    ThumbnailGraphic* pictureImages = nullptr;  // the child graphic

    // Draws levelData's picture (special pictures over the gradient); nothing for a link tile.
    void Setup(const LibraryEntry& levelData);
    // Empties the thumbnail (nothing before the first Setup).
    void Clear();
    // Makes the child graphic that fills this object's rectangle.
    ThumbnailGraphic& CreatePictureImage();
};

}  // namespace nb
