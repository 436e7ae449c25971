#pragma once
// The look the game's screens share: colours, text sizes and spacing. Screen builders take
// these names rather than repeating the numbers, so that the screens stay alike.
//
// Lengths and text sizes are layout units: a screen-space canvas is 600 units wide
// (eng::Canvas::kDefaultReferenceWidth) whatever the window's size. Interface objects live
// on eng::kInterfaceLayer; the faces text is set in are ScreenFonts (ScreenFonts.h).

#include "engine/core/Math.h"

namespace nb::theme {

// --- colours ---
inline constexpr eng::Color kInk{0.149f, 0.275f, 0.325f, 1};    // text on light ground
inline constexpr eng::Color kMuted{0.42f, 0.478f, 0.502f, 1};   // secondary text, headings
inline constexpr eng::Color kTeal{0.165f, 0.616f, 0.561f, 1};   // tool buttons, the header
inline constexpr eng::Color kCoral{0.906f, 0.435f, 0.318f, 1};  // the main action's button
inline constexpr eng::Color kSand{0.914f, 0.769f, 0.416f, 1};
inline constexpr eng::Color kAmber{0.957f, 0.635f, 0.38f, 1};
inline constexpr eng::Color kTileGrey{0.894f, 0.871f, 0.835f, 1};  // the bed under a fill
inline constexpr eng::Color kPaper{0.969f, 0.957f, 0.937f, 1};     // a screen's background
inline constexpr eng::Color kBackdrop{0.937f, 0.925f, 0.902f, 1};  // around the picture
inline constexpr eng::Color kOnTealMuted{1, 1, 1, 0.85f};          // secondary text on teal
inline constexpr eng::Color kScrim{0.1f, 0.12f, 0.14f, 0.55f};     // dims what a panel covers
inline constexpr eng::Color kInvisible{1, 1, 1, 0};             // takes the pointer, draws nothing
inline constexpr eng::Color kLabelInk{0.30f, 0.30f, 0.33f, 1};  // numbers in the regions
inline constexpr eng::Color kHighlightTint{0.74f, 0.77f, 0.83f, 1};  // the highlight pattern
inline constexpr eng::Color kWrongTapInk{0.85f, 0.22f, 0.20f,
                                         1};  // a number tapped with the wrong colour
inline constexpr eng::Color32 kSwitchTrackOff{204, 198, 189, 255};
inline constexpr eng::Color32 kSwitchTrackOn{42, 157, 143, 255};

// --- text sizes ---
namespace fontsize {
inline constexpr int kHero = 60;          // a header's title
inline constexpr int kLoading = 34;       // the text of a full-screen cover
inline constexpr int kTitle = 30;         // a top bar's title, a tool button's glyph
inline constexpr int kPanelHeading = 28;  // the heading of a panel
inline constexpr int kAction = 24;        // the label of a panel's button
inline constexpr int kButton = 22;        // the label of a wide button
inline constexpr int kBody = 20;          // ordinary text, switch labels
inline constexpr int kDetail = 18;        // the explanation under a heading
inline constexpr int kCaption = 15;       // section headings, captions under tiles
}  // namespace fontsize

// --- the numbers in the regions, in screen pixels of digit height ---
// A number shorter than this on the screen is hard to read, so it is left out until the
// player zooms in far enough.
inline constexpr float kLabelMinScreenHeight = 9;
// However far the player zooms in, numbers grow no taller than this.
inline constexpr float kLabelMaxScreenHeight = 40;

// --- spacing ---
inline constexpr float kMargin = 24;        // from the screen's sides to its content
inline constexpr float kToolInset = 12;     // from a bar's ends to its tool buttons
inline constexpr float kPanelPadding = 20;  // inside a panel, on each side

}  // namespace nb::theme
