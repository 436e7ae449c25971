#pragma once
// ProgressBadge: how far a picture in progress is, on its tile, its My Work entry and in the
// detail panel: a ring that fills clockwise from the top with the share of regions filled,
// and its percentage (the panel also says how many regions of how many). The badge object is
// shown only while it has progress to show. Main-thread use only.

#include <optional>

#include "engine/core/Component.h"
#include "game/storage/PictureProgress.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace nb {

class ProgressBadge : public eng::Component {
  public:
    // Parts of the badge, set when it is authored.
    eng::UIImage* ring = nullptr;  // filled radially, from the top
    eng::Text* label = nullptr;
    bool detailed = false;  // the label counts the regions too

    // Shows progress, or hides the badge for none (a picture not started, finished, or whose
    // regions are not known).
    void Show(const std::optional<PictureProgress>& progress);
    // The progress shown; none while hidden.
    const std::optional<PictureProgress>& Shown() const { return shown_; }

  private:
    std::optional<PictureProgress> shown_;
};

}  // namespace nb
