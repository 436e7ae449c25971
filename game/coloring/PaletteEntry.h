#pragma once
// PaletteEntry: one palette colour of the open picture -- how many of its regions there
// are, how many are still unfilled, whether it is finished, and its palette button.
//
// The button is a copy of the palette button template; its children are addressed by
// position:
//   child 1  hidden when the colour is finished
//   child 2  an image whose fill amount goes to 1 when the colour is finished
//   child 3  an image drawn with the button's own copy of the fill-level material, whose
//            "_BaseHeight" shows Rest / Count
// Every operation skips the parts of the button that are not there (or no button at all), so
// the counts work without any interface.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Material;
}  // namespace eng

namespace nb {

class PaletteEntry {
  public:
    // Seconds the fill level takes to show one more filled region.
    static constexpr float kLevelSeconds = 0.4f;

    PaletteEntry(std::int32_t index, eng::Color color, std::int32_t count, std::int32_t rest,
                 eng::Handle<eng::Button> bt);

    std::int32_t index = 0;           // the colour index (position in ShapesData::colors)
    eng::Color color{};               // the palette colour
    std::int32_t regionCount = 0;     // colourable regions of this colour
    std::int32_t remaining = 0;       // those not filled yet
    bool complete = false;            // Rest reached 0; never undone during a visit
    eng::Handle<eng::Button> button;  // the palette button (may be empty)

    // loos true: a region of this colour was filled -- one fewer left (never below 0), the
    // fill level animates to the new share, and the colour is finished when none is left.
    // loos false: the restore pass met one more region of this colour (ignored once finished).
    void Calc_Rest(bool loos);
    // Shows the current share at once; retires a colour finished before this visit (child 1
    // hidden, child 2 full, the button deactivated). Called once per entry after the restore.
    void Init();

    // Rest / Count (0 for a colour without regions).
    float Share() const;
    // The material of child 3 (the button's own copy), or nullptr.
    eng::Material* LevelMaterial() const;
};

}  // namespace nb
