#pragma once
// The showcase screen (numbloom --showcase): a small sample of the interface toolkit.
// Text at several sizes in two fonts; images (plain, filled horizontally,
// filled radially, a fill-level material) and a raw image of a generated texture; a toggle
// group of three switches; a button; and a vertically scrolling grid of 200 coloured cells
// in a clipped viewport. Everything sits on one screen-space canvas, inside the safe area.
//
// Objects scripts can tap (paths from the screen root):
//   Canvas/Safe/Switches/Pencil, .../Brush, .../Roller   the three switches
//   Canvas/Safe/Shuffle                                   the button
//   Canvas/Safe/Grid                                      the scroll view
//   Canvas/Safe/Grid/Viewport/Content/Cell1 .. Cell200    the grid's cells
// See ShowcaseController for what they log.

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/screens/ScreenFonts.h"

namespace eng {
class FontLibrary;
class GameObject;
}  // namespace eng

namespace nb {

class ShowcaseScreen {
  public:
    static constexpr std::string_view kName = "Showcase";
    static constexpr int kCellCount = 200;

    explicit ShowcaseScreen(eng::FontLibrary& fonts) : fonts_(fonts) {}

    // Opens the fonts the screen uses; an error when one is missing.
    eng::Status LoadFonts();
    // Builds the screen under root (the screen builder registered under kName).
    void Build(eng::GameObject& root) const;

  private:
    eng::FontLibrary& fonts_;
    ScreenFonts faces_;
};

}  // namespace nb
