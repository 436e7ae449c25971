/*
 * Stores the progress given, updates the ring and label only when there is some, then shows or
 * hides the badge's own object to match.
 */
#include "game/library/ProgressBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace nb {

void ProgressBadge::Show(const std::optional<PictureProgress>& progress) {
    shown_ = progress;
    if (progress) {
        if (ring) ring->SetFillAmount(progress->Share());
        if (label) label->SetText(detailed ? progress->DetailText() : progress->PercentText());
    }
    gameObject().SetActive(progress.has_value());
}

}  // namespace nb
