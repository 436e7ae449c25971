/*
 * Runs the end of a picture as two independent strands: a chain of tweens that clears the tools
 * away and brings the share bar in, and a routine that replays the colouring by rewriting the
 * regions' Colored flags. The message banner is a separate chain, guarded by isNottification.
 * Tween callbacks hold a handle to the component and test it, since it may be gone when they run.
 */
#include "game/coloring/FinishSequence.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/UiTweens.h"
#include "picture/ShapesData.h"

namespace nb {

void FinishSequence::Start() {
    if (!hintText) return;
    if (eng::GameObject* holder = hintText->gameObject().Parent()) holder->SetActive(false);
}

void FinishSequence::OnCompleteColoring() {
    eng::Engine& e = engine();
    // The back button is left as it is: usable all along.
    if (maximize) ScaleTo(e, maximize->transform(), 0, Over(kBarSeconds));
    if (helper) ScaleTo(e, *helper, 0, Over(kBarSeconds));
    if (autoColor) ScaleTo(e, *autoColor, 0, Over(kBarSeconds));
    if (bottomBanner) {
        const eng::Handle<FinishSequence> self(this);
        // The target is one full parent height down: under a parent 1280 high the bar slides to
        // -1280. The share bar waits for the end of this slide.
        AnchoredYTo(e, *bottomBanner, -bottomBanner->ParentSize().y, Over(kBarSeconds).Then([self] {
            if (self) self->ShowShareBanner();
        }));
    }
    StartRoutine(Anime());
}

void FinishSequence::ShowShareBanner() {
    if (shareBanner) {
        shareBanner->gameObject().SetActive(true);
        AnchoredYTo(engine(), *shareBanner, kShareBannerY, Over(kBarSeconds));
    }
    if (backButton) backButton->gameObject().SetActive(true);
}

void FinishSequence::PlayAnimation() {
    // Two replays running at once would write the same Colored flags, one clearing what the other
    // had just filled.
    StopAllRoutines();
    StartRoutine(Anime());
}

void FinishSequence::ResetSprites() {
    if (!test || !test->shapesData) return;
    // Only the flags for display are cleared; the controller's uncoloredShape and record stay, so
    // a save during the replay still treats the picture as finished.
    for (Shape& shape : test->shapesData->shapes) shape.Colored = false;
    test->SetAllDirty();
}

eng::Routine FinishSequence::Anime() {
    ResetSprites();
    // The routine keeps the picture it replays, whatever happens to the controller's.
    const std::shared_ptr<ShapesData> picture = test ? test->shapesData : nullptr;
    if (!picture) co_return;
    co_await eng::Seconds{kReplayStartSeconds};
    for (Shape& shape : picture->shapes) {
        shape.Colored = true;
        // The controller is tested again after each wait, because it can go away while the routine
        // sleeps.
        if (test) test->SetAllDirty();
        co_await eng::Seconds{kReplayStepSeconds};
    }
    eng::Log::Info("replay: " + std::to_string(picture->shapes.size()) + " regions shown");
}

void FinishSequence::ShowNotiffication(std::string txt) {
    if (isNottification) return;
    isNottification = true;
    if (nottificationText) nottificationText->SetText(std::move(txt));
    if (!notifficationBanner) {
        // No slide will run to clear the flag, so it is cleared here; left set, it would drop
        // every later message.
        isNottification = false;
        return;
    }
    const eng::Handle<FinishSequence> self(this);
    AnchoredYTo(engine(), *notifficationBanner, kBannerInY,
                Over(kBannerInSeconds).With(eng::Ease::Flash).Then([self] {
                    if (self) self->HideNotiffication();
                }));
}

void FinishSequence::HideNotiffication() {
    if (!notifficationBanner) return;
    const eng::Handle<FinishSequence> self(this);
    // The flag falls only after the slide out, so one message keeps the banner busy for 0.4 + 2 +
    // 0.3 = 2.7 s.
    AnchoredYTo(
        engine(), *notifficationBanner, kBannerOutY,
        Over(kBannerOutSeconds).After(kBannerHoldSeconds).With(eng::Ease::InBack).Then([self] {
            if (self) self->isNottification = false;
        }));
}

}  // namespace nb
