/*
 * Fills the three font slots in order from the system's fonts, reporting the first failure at
 * once.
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
        auto loaded = library.LoadSystemFont(w.file);
        // Stops at the first failure: if the bold file fails, body is already set while bold and
        // display keep their old values.
        if (!loaded) return eng::Error(loaded.error());
        *w.slot = *loaded;
    }
    return eng::Ok();
}

}  // namespace nb
