/*
 * Stores a picture's ids and completed state with its artwork, then on a tap publishes the ids
 * globally before the share panel opens.
 */
#include "game/library/SetMyWork.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/library/GameManager.h"
#include "game/library/GlobaleInfo.h"

namespace nb {

void SetMyWork::SetImage(eng::Texture* Tex2D, std::int32_t aID, std::int32_t iID, bool completed) {
    if (image) image->SetTexture(Tex2D);
    if (Checked) Checked->SetActive(completed);
    Completed = completed;
    CategoryID = aID;
    imageID = iID;
}

void SetMyWork::OnPointerClick(eng::PointerEventData&) {
    GlobaleInfo::SelectedImageId = imageID;
    GlobaleInfo::SelectedCategoryId = CategoryID;
    // Releases this reference to the shape data, which may belong to the picture selected before.
    GlobaleInfo::shapesData.reset();
    if (GameManager::instance)
        GameManager::instance->ShowSharePanel(image ? image->GetTexture() : nullptr, Completed);
}

}  // namespace nb
