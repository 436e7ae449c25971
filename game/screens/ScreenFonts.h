#pragma once
// The three fonts every screen of the game is authored with.

#include <string>

namespace eng {
class Font;
class FontLibrary;
}  // namespace eng

namespace nb {

struct ScreenFonts {
    eng::Font* body = nullptr;     // DejaVu Sans
    eng::Font* bold = nullptr;     // DejaVu Sans Bold
    eng::Font* display = nullptr;  // Comfortaa Bold

    // Opens the three from the system's font folders; returns the reason when one is
    // missing (it names the package to install), else "".
    std::string Load(eng::FontLibrary& library);
};

}  // namespace nb
