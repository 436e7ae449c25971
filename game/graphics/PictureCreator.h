#pragma once
// PictureCreator: the thumbnail area of a picture tile. On its first Setup for a picture it
// makes one child graphic, "picture_image" (a CustomUiImage stretched over the area), and
// from then on reuses it for every picture the tile shows. Link tiles draw no thumbnail.
// Main-thread use only.

#include "engine/core/Component.h"
#include "game/data/LevelData.h"

namespace nb {

class CustomUiImage;

class PictureCreator : public eng::Component {
  public:
    static constexpr const char* kImageName = "picture_image";

    bool isInitialized = false;              // the child graphic exists
    CustomUiImage* pictureImages = nullptr;  // the child graphic

    // Draws levelData's picture (special pictures over the gradient); nothing for a link tile.
    void Setup(const LevelData& levelData);
    // Empties the thumbnail (nothing before the first Setup).
    void Clear();
    // Makes the child graphic that fills this object's rectangle.
    CustomUiImage& CreatePictureImage();
};

}  // namespace nb
