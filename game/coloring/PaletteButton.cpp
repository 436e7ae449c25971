// The palette button's own material and its number text.

#include "game/coloring/PaletteButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace nb {

// The copy lets a button change its own material without touching source. Calling this again
// destroys the earlier copy, so whoever was given it must be handed the new one.
eng::Material& PaletteButton::Adopt(const eng::Material* source) {
    material_ = source ? std::make_unique<eng::Material>(*source)
                       : std::make_unique<eng::Material>(eng::MaterialLook::FillLevel);
    return *material_;
}

eng::GameObject* ButtonPart(eng::GameObject& button, const char* name) {
    // Looks at direct children only; the first match wins.
    for (std::size_t i = 0; i < button.ChildCount(); ++i)
        if (button.GetChild(i).Name() == name) return &button.GetChild(i);
    return nullptr;
}

void ShowSelection(eng::GameObject& button, bool selected) {
    if (eng::GameObject* ring = ButtonPart(button, kRingName)) ring->SetActive(selected);
}

void ShowFinished(eng::GameObject& button) {
    eng::GameObject* tick = ButtonPart(button, kTickName);
    if (!tick) return;
    tick->SetActive(true);
    // FindButtonText also finds inactive texts, so a repeated call is harmless. A button without a
    // tick keeps its number.
    if (eng::Text* number = FindButtonText(button)) number->gameObject().SetActive(false);
}

eng::Text* FindButtonText(const eng::GameObject& button) {
    return button.GetComponentInChildren<eng::Text>(true);
}

}  // namespace nb
