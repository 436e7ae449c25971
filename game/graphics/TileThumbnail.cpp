/*
 * Shows a library entry's picture through one child graphic, created on first use and reused by
 * later setups; an entry marked ads leaves the tile as it was.
 */
#include "game/graphics/TileThumbnail.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/graphics/ThumbnailGraphic.h"

namespace nb {

void TileThumbnail::Setup(const LibraryEntry& levelData) {
    if (levelData.ads) return;
    // A tile whose children were removed needs a new graphic, since the stored pointer refers to
    // the old child.
    if (!isInitialized || gameObject().ChildCount() == 0) {
        pictureImages = &CreatePictureImage();
        isInitialized = true;
    }
    pictureImages->Setup(levelData.levelFileData, levelData.special);
}

void TileThumbnail::Clear() {
    if (isInitialized && pictureImages) pictureImages->Clear();
}

ThumbnailGraphic& TileThumbnail::CreatePictureImage() {
    eng::GameObject& child = gameObject().CreateChild(kImageName);
    child.SetLayer(gameObject().Layer());
    auto& rect = child.ReplaceTransform<eng::RectTransform>();
    rect.SetAnchoredPosition({0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    // With anchors at the parent's corners, zero offsets make the child cover the tile at any
    // size.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& image = child.AddComponent<ThumbnailGraphic>();
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace nb
