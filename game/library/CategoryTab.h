#pragma once
// CategoryTab: one tab of the category bar. Set names it and joins its toggle to the bar's
// toggle group; a tap chooses its category (and remembers it for the next start); Call opens
// the category and switches the tab on without changing what is remembered.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Text;
}

namespace nb {

class LibraryController;

class CategoryTab : public eng::Component, public eng::IPointerClickHandler {
  public:
    std::int32_t id = -1;                    // the tab's category id
    eng::Text* albumeName = nullptr;         // the caption
    eng::Handle<LibraryController> library;  // the screen's controller

    void Set(std::int32_t albID, const std::string& albName);
    void Call();
    void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace nb
