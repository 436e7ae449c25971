/*
 * Fills the three font pointers in table order through the library and stops at the first failure,
 * so an error can leave earlier pointers set and later ones untouched.
 */
#include "game/screens/ScreenFonts.h"

#include <string_view>

#include "engine/text/FontLibrary.h"

namespace nb {

eng::Status ScreenFonts::Load(eng::FontLibrary& library) {
    struct Wanted {
        std::string_view file;
        eng::Font** slot;
    };
    for (const Wanted& w : {Wanted{eng::system_fonts::kDejaVuSans, &body},
                            Wanted{eng::system_fonts::kDejaVuSansBold, &bold},
                            Wanted{eng::system_fonts::kComfortaaBold, &display}}) {
        *w.slot = NB_TRY(library.LoadSystemFont(w.file));
    }
    return eng::Ok();
}

}  // namespace nb
