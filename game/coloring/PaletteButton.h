#pragma once
// PaletteButton: sits on the root of a palette button and owns that button's own copy of the
// fill-level material, so the copy lives exactly as long as the button and one button's
// "_BaseHeight" never moves another's.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace nb {

class PaletteButton : public eng::Component {
  public:
    // The button's material (null until Adopt gave it one).
    eng::Material* material() const { return material_.get(); }
    // Takes a copy of source (a fresh fill-level material when source is null) and returns it.
    eng::Material& Adopt(const eng::Material* source);

  private:
    std::unique_ptr<eng::Material> material_;
};

// The names of a palette button's selection ring and tick (children of its root).
inline constexpr const char* kRingName = "Ring";
inline constexpr const char* kTickName = "Tick";

// The child of button named name (kRingName, kTickName), or nullptr.
eng::GameObject* ButtonPart(eng::GameObject& button, const char* name);
// Shows the selection ring of button, or hides it.
void ShowSelection(eng::GameObject& button, bool selected);
// Shows the tick of a finished colour's button in place of its number.
void ShowFinished(eng::GameObject& button);

// The first text of a button: on the button itself, then its children depth-first (inactive
// ones included); nullptr when there is none.
eng::Text* FindButtonText(const eng::GameObject& button);

}  // namespace nb
