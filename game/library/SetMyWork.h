#pragma once
// SetMyWork: one entry of the My Work page: the artwork of a picture the player has worked
// on, with the completed mark when it is finished. A tap opens the detail panel for it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class GameObject;
class RawImage;
class Texture;
}  // namespace eng

namespace nb {

class SetMyWork : public eng::Component, public eng::IPointerClickHandler {
  public:
    eng::RawImage* image = nullptr;      // the artwork
    eng::GameObject* Checked = nullptr;  // the completed mark
    bool Completed = false;
    std::int32_t CategoryID = -1;
    std::int32_t imageID = -1;

    void SetImage(eng::Texture* Tex2D, std::int32_t aID, std::int32_t iID, bool completed);
    bool CompareIDs(std::int32_t aID, std::int32_t iID) const {
        return aID == CategoryID && iID == imageID;
    }
    void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace nb
