/*
 * Fills a recycled tile from a library entry and carries out its tap. Setup copies the entry's
 * fields and marks through UpdateUI, then draws the thumbnail at once or waits for the loader,
 * whose answer arrives in OnLoadManagerFinished. Removed cancels a request that is still pending.
 * A tap plays two tweens in turn and ends in Act, which decides from the copied fields and not
 * from the entry.
 */
#include "game/library/PictureTile.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Services.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LoadManager.h"
#include "game/graphics/PictureLetterbox.h"
#include "game/graphics/TileThumbnail.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/ProgressBadge.h"

namespace nb {
namespace {

void ShowThumbnailGraphic(TileThumbnail* creator, bool show) {
    if (creator && creator->gameObject().ChildCount() > 0)
        creator->gameObject().GetChild(0).SetActive(show);
}

}  // namespace

// Empty because the list calls Setup straight after it, and Setup fills new and reused tiles
// alike.
void PictureTile::Initialize(const std::shared_ptr<LibraryEntry>&) {}

void PictureTile::Setup(const std::shared_ptr<LibraryEntry>& levelData) {
    // Switched on again first, since a reused tile may have hidden it for a link or the "+ New
    // picture" face.
    ShowThumbnailGraphic(pictureCreator, true);
    UpdateUI(*levelData);
    if (levelData->ads || levelData->newPicture) {
        ShowThumbnailGraphic(pictureCreator, false);
        if (loadingIndicator) loadingIndicator->SetActive(false);
        return;
    }
    // Kept with loadId so that Removed can name the request it cancels.
    levelId = levelData->id;
    loadId = loader ? loader->Load(
                          levelData,
                          [ref = Watch(), this](const std::shared_ptr<LibraryEntry>& d, bool ok) {
                              if (!ref.Expired()) OnLoadManagerFinished(d, ok);
                          })
                    : 0;
    // Zero means no request is pending, so the thumbnail is drawn now. Otherwise the old one is
    // cleared, or a reused tile would show its former picture while loading.
    if (loadId != 0) {
        if (pictureCreator) pictureCreator->Clear();
        isLoading = true;
        if (loadingIndicator) loadingIndicator->SetActive(true);
    } else {
        SetImages(*levelData);
        if (loadingIndicator) loadingIndicator->SetActive(false);
    }
}

void PictureTile::UpdateUI(const LibraryEntry& levelData) {
    scale = transform().LocalScale();
    isModified = levelData.modified;
    isCompleted = levelData.completed;
    isAds = levelData.ads;
    isNewPicture = levelData.newPicture;
    gameUrl = levelData.gameUrl;
    imageID = levelData.imageID;
    categoryID = levelData.categoryID;
    if (completedIndicator) completedIndicator->SetActive(isCompleted);
    if (adsIndicator) adsIndicator->SetActive(isAds);
    if (newPictureIndicator) newPictureIndicator->SetActive(isNewPicture);
    if (specialIndicator) specialIndicator->SetActive(levelData.special && !isCompleted);
    if (textureIndicator) {
        if (auto* rect = textureIndicator->gameObject().GetComponent<eng::RectTransform>())
            FitToAspect(*rect, isAds ? 0 : AspectOf(levelData.texture.get()));
        textureIndicator->SetTexture(levelData.texture.get());
        // One image serves both the saved artwork and a link tile's own picture, so links show it
        // whatever their artwork flags say.
        textureIndicator->gameObject().SetActive(isCompleted || isModified || isAds);
    }
    if (progressBadge) {
        // Passing none hides the badge, which also clears what a reused tile showed before.
        progressBadge->Show(isModified && !isAds && library
                                ? library->ProgressOf(categoryID, imageID)
                                : std::nullopt);
    }
    if (isAds && loadingIndicator) loadingIndicator->SetActive(false);
}

void PictureTile::SetImages(const LibraryEntry& levelData) {
    if (!pictureCreator) return;
    const ShapesData* picture = levelData.levelFileData.get();
    // The height is tested before dividing: 300 by 200 gives 1.5, while a missing picture or a
    // zero height gives 0.
    if (auto* rect = pictureCreator->gameObject().GetComponent<eng::RectTransform>())
        FitToAspect(*rect, picture && picture->imageHeight > 0
                               ? static_cast<float>(picture->imageWidth) /
                                     static_cast<float>(picture->imageHeight)
                               : 0);
    pictureCreator->Setup(levelData);
}

void PictureTile::OnLoadManagerFinished(const std::shared_ptr<LibraryEntry>& levelData,
                                        bool success) {
    // Cleared on failure too, so a tile whose picture could not be read has an empty thumbnail but
    // still answers taps.
    isLoading = false;
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (success) SetImages(*levelData);
}

void PictureTile::Removed() {
    // Must run before the next Setup, which overwrites the levelId and loadId used for the cancel.
    if (!isLoading || isAds) return;
    if (loader) loader->Cancel(levelId, loadId);
    isLoading = false;
    if (pictureCreator) pictureCreator->Clear();
}

void PictureTile::OnPointerClick(eng::PointerEventData&) {
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    if (!tweener) {
        Act();
        return;
    }
    eng::Transform* t = &transform();
    // Taken from the stored scale, not the live one, so a second tap during the animation still
    // returns to full size. A scale of 1 goes to 0.95 and back.
    const eng::Vec3 rest = scale;
    const eng::Vec3 pressed{rest.x - kTapShrink, rest.y - kTapShrink, rest.z - kTapShrink};
    auto scaleTo = [t, tweener](eng::Vec3 end) {
        return tweener->To<eng::Vec3>(
            t->Watch(), t, "localScale", [t] { return t->LocalScale(); },
            [t](eng::Vec3 v) { t->SetLocalScale(v); }, end, kTapSeconds);
    };
    // The second tween starts when the first completes, so Act runs about 0.2 s after the tap, and
    // only if the tile still exists.
    scaleTo(pressed).OnComplete([scaleTo, rest, ref = Watch(), this] {
        scaleTo(rest).OnComplete([ref, this] {
            if (!ref.Expired()) Act();
        });
    });
}

void PictureTile::Act() {
    if (isAds) {
        if (engine().HasServices() && engine().services().links) {
            if (const eng::Status opened = engine().services().links->Open(gameUrl); !opened)
                eng::Log::Warning(opened.error());
        }
        return;
    }
    // Links and this tile are handled before the loading test, because Setup asks the loader for
    // neither.
    if (isNewPicture) {
        if (library) library->NewPicture();
        return;
    }
    if (isLoading) {
        eng::Log::Info("is Loading");
        return;
    }
    LibraryController* manager = library.Get();
    if (!manager) return;
    // The choice is recorded before the branch, so it is set whether the panel opens or colouring
    // starts.
    manager->Choice().imageId = imageID;
    manager->Choice().categoryId = categoryID;
    // A picture of one's own opens its panel even before it is coloured, so that one made
    // by mistake can be deleted.
    if (isCompleted || isModified || categoryID == manager->OwnCategoryId()) {
        // The last argument is true only for finished artwork with no unfinished work: with both
        // flags set it is false.
        manager->ShowSharePanel(textureIndicator ? textureIndicator->GetTexture() : nullptr,
                                isCompleted && !isModified);
        return;
    }
    manager->StartColoring(categoryID, imageID);
}

}  // namespace nb
