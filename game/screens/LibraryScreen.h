#pragma once
// The library screen ("Main"): the authored layout behind LibraryController's fields.
//
//   Canvas                 screen space, at least 600 units wide and 800 high (CanvasFit)
//     Background
//     Safe                 the safe area (LibraryController::ResizeArea)
//       Header             the title bar
//       Strip              clips the four menu pages; Strip/Tab slides between them
//         Tab/Library      Tabs (the category bar) and Pages (pagesScroll, pagesParent)
//         Tab/myWork       My Work: a grid of the pictures worked on
//         Tab/Settings     an empty page for now
//         Tab/MoreGames    the more-games list
//       Menu               the bottom menu: Library, myWork, Settings, MoreGames
//     bottomInset          the spacer below the safe area
//     Panel                the My Work detail panel (Panel/Card/Continue, Restart, Delete,
//                          Save, Share, Close)
//     Creation             the creation sheet (CreationSheet.h)
//     Loading              the cover shown while the colouring screen loads
//
// Objects scripts can tap (paths from the screen root):
//   Canvas/Safe/Menu/Library, .../myWork, .../Settings, .../MoreGames
//   Canvas/Safe/Strip/Tab/Library/Tabs/Viewport/Content/Tab_C        category C's tab
//   Canvas/Safe/Strip/Tab/myWork/List/Viewport/Content/Work_C_I      a My Work entry
//   Canvas/Safe/Strip/Tab/MoreGames/List/Viewport/Content/Game_K/Get a more-games link
//   Canvas/Panel/Card/Continue, .../Restart, .../Delete, .../Close
//   Canvas/Creation/Card/Levels/Easy, .../Medium, .../Detailed, Canvas/Creation/Card/Create,
//   .../Cancel, .../Close                                          the creation sheet
// My Pictures is the last tab (Tab_C with C the catalogue's category count); on its page
// the first tile is "+ New picture".
// The grids take as many columns as the width allows (at least three).
// Main-thread use only.

#include <string_view>

#include "engine/core/Result.h"
#include "game/screens/ScreenFonts.h"

namespace eng {
class FontLibrary;
class GameObject;
}  // namespace eng

namespace nb {

struct AppContext;

class LibraryScreen {
  public:
    static constexpr std::string_view kName = "Main";

    explicit LibraryScreen(eng::FontLibrary& fonts) : fonts_(fonts) {}

    eng::Status LoadFonts();
    // Builds the screen under root (the screen builder registered under kName) over app's
    // catalogue and choice; app outlives the screen.
    void Build(eng::GameObject& root, AppContext& app) const;

  private:
    eng::FontLibrary& fonts_;
    ScreenFonts faces_;
};

}  // namespace nb
