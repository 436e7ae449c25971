#pragma once
// A question put to the player before something that cannot be undone: a dimmed cover over
// the whole canvas with a centred card, a heading, a line of detail and two buttons, the
// safe choice at the left. Built hidden; whoever opens it shows it, and both buttons close
// it before they run their action.
//
//   <canvas>/<name>               the cover (takes every tap outside the card)
//     Card/Heading, Card/Detail
//     Card/<left caption>, Card/<right caption>   the buttons, named by their captions
// Main-thread use only.

#include <functional>

#include "engine/core/WeakRef.h"
#include "game/screens/PaintShape.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace nb {

struct ScreenFonts;

struct DialogChoice {
    const char* caption;
    std::function<void()> action;  // runs after the dialog has closed
};

// Builds the dialog into canvas, its shapes painted by paint; the buttons' actions run for
// as long as owner lives. Returns the cover, inactive.
eng::GameObject& BuildDialogCard(const ScreenFonts& faces, const PaintShape& paint,
                                 eng::GameObject& canvas, const char* name, const char* heading,
                                 const char* detail, DialogChoice left, DialogChoice right,
                                 eng::WeakRef owner);

}  // namespace nb
