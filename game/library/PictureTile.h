#pragma once
// PictureTile: the tile of one catalogue entry on a category page. A picture shows its
// thumbnail (drawn from the picture file, which the tile asks the loader for), the saved
// artwork over it when there is one (whole, whatever its shape), the completed mark, how far
// a picture in progress is (the library's ProgressOf), and the special mark on special
// pictures not yet completed; a link tile shows its own picture and the link mark.
//
// A tap shrinks the tile a little and back (0.1 s each way), then: a link tile opens its
// link; a tile still loading logs "is Loading"; a picture with artwork opens the My Work
// detail panel; a fresh picture starts colouring it. The tile keeps copies of its entry's
// fields: a change of the entry shows at its next Setup. The "+ New picture" tile of My
// Pictures shows only its own face and asks the library for a new picture. Recycled by the list
// (RecyclableListHandler); a tile recycled while its picture loads cancels the request.
// Main-thread use only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "game/data/LibraryEntry.h"
#include "game/library/RecyclableListItem.h"

namespace eng {
class GameObject;
class RawImage;
}  // namespace eng

namespace nb {

class LibraryController;
class LoadManager;
class TileThumbnail;
class ProgressBadge;

class PictureTile : public RecyclableListItem<LibraryEntry>, public eng::IPointerClickHandler {
  public:
    static constexpr float kTapShrink = 0.05f;
    static constexpr float kTapSeconds = 0.1f;

    // Parts of the tile, set when the template is authored.
    TileThumbnail* pictureCreator = nullptr;
    eng::GameObject* loadingIndicator = nullptr;
    eng::GameObject* completedIndicator = nullptr;
    eng::GameObject* adsIndicator = nullptr;
    eng::RawImage* textureIndicator = nullptr;
    eng::GameObject* specialIndicator = nullptr;
    eng::GameObject* newPictureIndicator = nullptr;  // the "+ New picture" face
    ProgressBadge* progressBadge = nullptr;          // how far a picture in progress is
    eng::Handle<LibraryController> library;          // the screen's controller
    eng::Handle<LoadManager> loader;                 // the screen's picture loader

    std::string levelId;        // Id of the picture last asked for
    std::int32_t loadId = 0;    // the pending request, 0 when the picture was read already
    bool isLoading = false;     // a request is pending
    bool isAds = false;         // a link tile
    bool isNewPicture = false;  // the "+ New picture" tile
    eng::Vec3 scale{1, 1, 1};   // the scale at the last Setup; the tap returns to it
    bool isModified = false;    // unfinished artwork exists
    bool isCompleted = false;   // finished artwork exists
    std::string gameUrl;        // a link tile's link
    std::int32_t imageID = -1;
    std::int32_t categoryID = -1;

    void Initialize(const std::shared_ptr<LibraryEntry>& dataObject) override;
    void Setup(const std::shared_ptr<LibraryEntry>& levelData) override;
    void Removed() override;

    // Copies the entry's state and shows the marks.
    void UpdateUI(const LibraryEntry& levelData);
    // Draws the thumbnail.
    void SetImages(const LibraryEntry& levelData);
    // The loader's answer for the picture asked for.
    void OnLoadManagerFinished(const std::shared_ptr<LibraryEntry>& levelData, bool success);
    // The tap's action, after its animation.
    void Act();

    void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace nb
