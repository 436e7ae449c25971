#pragma once
// The three fonts every screen of the game is authored with.

#include "engine/core/Result.h"

namespace eng {
class Font;
class FontLibrary;
}  // namespace eng

namespace nb {

struct ScreenFonts {
    eng::Font* body = nullptr;     // DejaVu Sans
    eng::Font* bold = nullptr;     // DejaVu Sans Bold
    eng::Font* display = nullptr;  // Comfortaa Bold

    // Opens the three from the system's font folders; an error when one is missing (it
    // names the package to install).
    eng::Status Load(eng::FontLibrary& library);
};

}  // namespace nb
