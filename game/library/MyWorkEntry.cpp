/*
 * Shows one artwork with its mark and progress, and turns a tap into the detail panel. SetImage
 * stores the ids and the completed flag that OnPointerClick reads later, so it has to run before a
 * tap. The tap writes the ids into the controller's choice first, because ShowSharePanel reads
 * them from there.
 */
#include "game/library/MyWorkEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/graphics/PictureLetterbox.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/ProgressBadge.h"

namespace nb {

void MyWorkEntry::SetImage(eng::Texture* Tex2D, std::int32_t aID, std::int32_t iID,
                           bool completed) {
    if (image) {
        image->SetTexture(Tex2D);
        // A picture of another shape than the entry (a player's landscape photo) is shown
        // whole.
        if (auto* rect = image->gameObject().GetComponent<eng::RectTransform>())
            FitToAspect(*rect, AspectOf(Tex2D));
    }
    if (checked) checked->SetActive(completed);
    completedMark = completed;
    categoryID = aID;
    imageID = iID;
}

void MyWorkEntry::ShowProgress(const std::optional<PictureProgress>& shown) {
    if (progress) progress->Show(shown);
}

void MyWorkEntry::OnPointerClick(eng::PointerEventData&) {
    if (!library) return;
    PictureChoice& choice = library->Choice();
    choice.imageId = imageID;
    choice.categoryId = categoryID;
    // A picture kept from an earlier choice must not go with the new ids.
    choice.picture.reset();
    library->ShowSharePanel(image ? image->GetTexture() : nullptr, completedMark);
}

}  // namespace nb
