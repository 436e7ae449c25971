#pragma once
// The parts of the colouring screen that answer the player, built for ColoringScreen: the
// share bar and the message banner (FinishSequence's), the hint control's badge, and the sound
// player with the pack's two effects.
//
//   Safe/ShareBar            hidden below the safe area until the picture is finished:
//     Replay                 starts the replay again (FinishSequence::PlayAnimation)
//     Save, Share            to the gallery / the share sheet (ColoringController::Save,
//     ColoringController::Share)
//   Safe/Message             the message banner, resting above the safe area
//   .../Hint/Badge/Count     the hint control's label (its badge is hidden at start)
//   SoundManager             the run's sound player, when the run has none yet
// Main-thread use only.

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace nb {

struct AppContext;
class ScreenKeeper;
class FinishSequence;
struct ScreenFonts;

// What the builders share.
struct FeedbackParts {
    eng::GameObject& safe;  // the safe area's object, where the bars go
    const ScreenFonts& faces;
    float pixelsPerUnit;  // screen pixels per layout unit
    ScreenKeeper& keeper;
    FinishSequence& manager;
};

// The share bar; sets manager.shareBanner.
eng::RectTransform& BuildShareBar(const FeedbackParts& parts);
// The message banner; sets manager.notifficationBanner and nottificationText.
eng::RectTransform& BuildMessageBanner(const FeedbackParts& parts);
// A small badge at the top right of hint, with the hint's label; sets manager.hintText.
void BuildHintBadge(const FeedbackParts& parts, eng::GameObject& hint);
// The run's sound player under root with the pack's effects, handed to app.sound; nothing
// when app has one already. The program makes it at start, under the persistent root, so the
// stored "Sound" switch holds from the first picture on.
void BuildSoundPlayer(eng::GameObject& root, AppContext& app);

}  // namespace nb
