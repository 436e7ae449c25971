#pragma once
// FinishSequence: the colouring screen's answers on screen -- the bars moving away when the
// picture is finished, the replay of the finished picture, and the message banner.
//
// One per colouring screen; ColoringController holds it as `Finisher`. The layout fields are set by
// the screen builder; any of them may be empty (a test fixture), and what is not there is skipped.
//
//   OnCompleteColoring  the tools (Maximize, Helper, autoColor) shrink away and the bottom bar
//   slides
//                       out of the screen in 0.3 s; then the share bar slides in to 20 in
//                       0.3 s. The back button stays as it is. Starts the replay.
//   Anime               the replay: every region shown unfilled at once, then after 1 s the
//                       regions filled one by one in file order, 0.1 s apart (1 + 0.1 n
//                       seconds for n regions); every region is shown filled at the end. It
//                       changes only what is shown: the progress record and the artwork
//                       never read the Colored flags it writes.
//   PlayAnimation       stops the replay and starts it again from the start.
//   ShowNotiffication   slides the banner in with a message (0.4 s, flash ease), holds it
//                       2 s and slides it out (0.3 s, in-back); a message that comes while
//                       the banner is out is dropped, not queued.

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace nb {

class ColoringController;

class FinishSequence : public eng::Component {
  public:
    static constexpr float kBarSeconds = 0.3f;       // tools and bars on completion
    static constexpr float kShareBannerY = 20;       // where the share bar comes to rest
    static constexpr float kReplayStartSeconds = 1;  // the empty picture before the replay
    static constexpr float kReplayStepSeconds = 0.1f;
    static constexpr float kBannerInY = -40;   // the message banner on show
    static constexpr float kBannerOutY = 100;  // and away
    static constexpr float kBannerInSeconds = 0.4f;
    static constexpr float kBannerHoldSeconds = 2;
    static constexpr float kBannerOutSeconds = 0.3f;

    // ----- layout ----------------------------------------------------------------------
    eng::Handle<ColoringController> test;          // the screen's controller (the replay's picture)
    eng::Handle<eng::RectTransform> bottomBanner;  // the bottom bar (the palette row)
    eng::Handle<eng::RectTransform> backButton;    // the back control; stays usable
    eng::Handle<eng::GameObject> maximize;         // the full-view control of pan and zoom
    eng::Handle<eng::RectTransform> helper;        // the hint control
    eng::Handle<eng::RectTransform> autoColor;     // the automatic colouring control
    eng::Handle<eng::RectTransform> shareBanner;   // the bar shown after completion
    eng::Handle<eng::RectTransform> notifficationBanner;
    eng::Handle<eng::Text> nottificationText;
    eng::Handle<eng::Text> hintText;  // a label of the hint control; its parent is hidden

    // A message is on its way in, on show or on its way out.
    bool isNottification = false;

    // The picture is finished: the bars go, the share bar comes, the replay starts.
    void OnCompleteColoring();
    // Stops the replay and starts it again from its first step.
    void PlayAnimation();
    // Shows txt in the banner, unless a message is out already (then txt is dropped).
    void ShowNotiffication(std::string txt);
    // Shows every region of the open picture unfilled.
    void ResetSprites();
    // The replay (a routine; ResetSprites runs before its first wait).
    eng::Routine Anime();

  protected:
    void Start() override;

  private:
    // The end of the bottom bar's slide: the share bar comes in, the back button is shown.
    void ShowShareBanner();
    // The end of the banner's slide in: it waits, slides away, and frees the banner.
    void HideNotiffication();
};

}  // namespace nb
