#pragma once
// MyWorkEntry: one entry of the My Work page: the artwork of a picture the player has worked
// on, with the completed mark when it is finished or how far it is while in progress. A tap
// opens the detail panel for it.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/storage/PictureProgress.h"

namespace eng {
class GameObject;
class RawImage;
class Texture;
}  // namespace eng

namespace nb {

class LibraryController;
class ProgressBadge;

class MyWorkEntry : public eng::Component, public eng::IPointerClickHandler {
  public:
    eng::RawImage* image = nullptr;          // the artwork
    eng::GameObject* checked = nullptr;      // the completed mark
    ProgressBadge* progress = nullptr;       // how far a picture in progress is
    eng::Handle<LibraryController> library;  // the screen's controller
    bool completedMark = false;
    std::int32_t categoryID = -1;
    std::int32_t imageID = -1;

    void SetImage(eng::Texture* Tex2D, std::int32_t aID, std::int32_t iID, bool completed);
    // Shows how far the picture is; none hides the badge.
    void ShowProgress(const std::optional<PictureProgress>& shown);
    bool CompareIDs(std::int32_t aID, std::int32_t iID) const {
        return aID == categoryID && iID == imageID;
    }
    void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace nb
