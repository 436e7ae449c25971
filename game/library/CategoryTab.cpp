/*
 * Ties a tab to the page it opens: a tap records the category as the run's choice before loading
 * it, while Call loads the page and sets the toggle itself, leaving the choice alone.
 */
#include "game/library/CategoryTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/MenuToggle.h"

namespace nb {

void CategoryTab::Set(std::int32_t albID, const std::string& albName) {
    id = albID;
    if (albumeName) albumeName->SetText(albName);
    auto* toggle = GetComponent<eng::Toggle>();
    eng::GameObject* parent = gameObject().Parent();
    if (toggle && parent) toggle->SetGroup(parent->GetComponentInParent<eng::ToggleGroup>(true));
}

void CategoryTab::Call() {
    if (library) library->LoadCategory(id);
    if (auto* toggle = GetComponent<eng::Toggle>()) toggle->SetIsOn(true);
    // Chosen by the code, not by a tap: the bar is there at once.
    if (auto* look = GetComponent<MenuToggle>()) look->ScrollIntoView(false);
}

void CategoryTab::OnPointerClick(eng::PointerEventData&) {
    if (!library) return;
    // The choice outlives this screen, so a library built later starts on this tab again.
    library->Choice().categoryId = id;
    library->LoadCategory(id);
}

}  // namespace nb
