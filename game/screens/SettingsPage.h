#pragma once
// The settings page's controls, built for the library screen under its "Settings" page (the
// page and its heading are the library's), with the page's two dialogs on the screen's
// canvas. The page carries SettingsPanel, which binds every control.
//
//   <page>/Column                 a centred column under the heading
//     Sound, Vibration, highLight a card each: title, explanation and a switch (ToggleSwitch's
//                                 look: a track that fills and a sliding knob); a tap anywhere
//                                 on the card flips it
//     Links/Rate, Contact, Privacy  the rating, contact and privacy-policy buttons
//     ClearAll                    "Delete all pictures": opens Confirm
//   <canvas>/Confirm              kClearAllQuestion: what goes and what stays
//     Card/Cancel, Card/Delete    Delete clears, Cancel only closes; both close
//   <canvas>/RateUs               the rating prompt, hidden until the panel shows it
//     Card/Rate, Card/Later
// Main-thread use only.

#include "game/screens/PaintShape.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace nb {

class SettingsPanel;
struct ScreenFonts;

// The confirmation of "Delete all pictures": the progress and the painted artwork go; the
// pictures made from the player's own images stay (only their colouring goes).
inline constexpr const char* kClearAllQuestion = "Delete all progress and painted pictures?";
inline constexpr const char* kClearAllDetail = "Your own pictures stay.";

// Builds the controls into page and the dialogs into canvas, their shapes painted by paint;
// returns the page's SettingsPanel.
SettingsPanel& BuildSettingsControls(const ScreenFonts& faces, eng::GameObject& page,
                                     eng::GameObject& canvas, const PaintShape& paint);

}  // namespace nb
