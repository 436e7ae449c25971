#pragma once
// The colouring screen ("Coloring"): the authored layout behind ColoringController's layout fields.
//
//   Controller      ColoringController and FinishSequence (bars, replay, messages)
//   SoundManager    the run's sound player (see FeedbackLayout.h), when the run has none yet
//   Main Camera     orthographic, size 6 at (0, -1, -10): the start framing
//   renderCamera    captures the picture layer (layer 8) into ColoringController::captureTexture;
//   inactive CompleteCanvas  world space, layer 9, drawn first: the white cover a finished picture
//                   fades in on
//   PictureCanvas   world space, layer 8: the canvas and the special overlay (what artwork
//                   images show)
//   overlayCanvas   world space, layer 9: the highlight, the number labels, the input area
//   Canvas          screen space, at least 600 units wide and 800 high (the library's rule,
//                   kept by ColoringFit): the top bar (back, hint), the palette row, the
//                   share bar and the message banner, the error panel and the loading cover
//
// Both world canvases are (screen width x height) canvas units scaled so that 600 units span
// the camera's visible width, or less where the 600 x 800 picture area would not fit the
// height between the top bar and the palette row (a landscape window); the area is centred
// in that height and the picture is fitted into it. When the screen changes size the
// interface and the picture are laid out again (ColoringFit, ColoringController::FitToScreen).
//
// Objects scripts can tap (paths from the screen root):
//   Canvas/Safe/TopBar/Back, Canvas/Safe/TopBar/Hint        the tool buttons
//   Canvas/Safe/Palette/Viewport/Content/K                  the palette button of colour K
//   Canvas/Safe/ShareBar/Replay, .../Save, .../Share         the finished picture's bar
//   Canvas/Error/Panel/Back                                 the error panel's way back
// Main-thread use only.

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/screens/ScreenFonts.h"

namespace eng {
class FontLibrary;
class GameObject;
}  // namespace eng

namespace nb {

struct AppContext;

class ColoringScreen {
  public:
    static constexpr std::string_view kName = "Coloring";
    static constexpr int kPictureLayer = 8;  // what the capture camera sees
    static constexpr int kOverlayLayer = 9;  // highlight, labels, input area

    explicit ColoringScreen(eng::FontLibrary& fonts) : fonts_(fonts) {}

    // Opens the fonts the screen uses; an error when one is missing.
    eng::Status LoadFonts();
    // Builds the screen under root (the screen builder registered under kName) for the
    // picture app's choice names; app outlives the screen.
    void Build(eng::GameObject& root, AppContext& app) const;

  private:
    eng::FontLibrary& fonts_;
    ScreenFonts faces_;
};

}  // namespace nb
