// A palette colour's counts, and what its button shows of them.

#include "game/coloring/PaletteEntry.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

namespace nb {
namespace {

// Child positions under the button's root. ColoringControllerFeedback.cpp repeats the first two,
// so a change in the order of the children has to reach both places.
constexpr std::size_t kHiddenWhenDone = 1;
constexpr std::size_t kFilledWhenDone = 2;
constexpr std::size_t kLevelImage = 3;

// Child `position` of the button, or nullptr.
eng::GameObject* ButtonChild(const eng::Handle<eng::Button>& button, std::size_t position) {
    if (!button) return nullptr;
    eng::GameObject& root = button->gameObject();
    return position < root.ChildCount() ? &root.GetChild(position) : nullptr;
}

}  // namespace

PaletteEntry::PaletteEntry(std::int32_t index_, eng::Color color_, std::int32_t count,
                           std::int32_t rest, eng::Handle<eng::Button> bt)
    : index(index_), color(color_), regionCount(count), remaining(rest), button(std::move(bt)) {}

// The part still to be coloured: 3 regions left of 12 give 0.25. A colour without regions gives 0
// instead of a division by zero.
float PaletteEntry::Share() const {
    return regionCount > 0 ? static_cast<float>(remaining) / static_cast<float>(regionCount) : 0.0f;
}

// A non-null result also proves that button is set, which Calc_Rest relies on when it asks the
// button for its engine.
eng::Material* PaletteEntry::LevelMaterial() const {
    eng::GameObject* level = ButtonChild(button, kLevelImage);
    const eng::UIImage* image = level ? level->GetComponent<eng::UIImage>() : nullptr;
    return image ? image->GetMaterial() : nullptr;
}

// With loos true one region is taken off the rest; with false one is added to both counts, unless
// the colour is complete already.
void PaletteEntry::Calc_Rest(bool loos) {
    if (!loos) {
        if (complete) return;
        ++regionCount;
        ++remaining;
        return;
    }
    // Keeps the rest from going below zero when a call comes with nothing left.
    if (remaining >= 1) {
        --remaining;
        if (eng::Material* material = LevelMaterial()) {
            const float share = Share();
            eng::Tweener* tweener = button->engine().GetSystem<eng::Tweener>();
            if (tweener) {
                // The level glides from its present height to the new share, for example to 0.3
                // when 3 of 10 regions remain.
                tweener->To<float>(
                    material->Watch(), material, std::string(eng::Material::kBaseHeight),
                    [material] { return material->GetFloat(eng::Material::kBaseHeight); },
                    [material](float v) { material->SetFloat(eng::Material::kBaseHeight, v); },
                    share, kLevelSeconds);
            } else {
                material->SetFloat(eng::Material::kBaseHeight, share);
            }
        }
    }
    // FillRegion reads complete right after this call to decide whether the colour's finishing
    // feedback runs.
    if (remaining == 0) complete = true;
}

// Sets the button to match the counts at once, without a tween. A colour with nothing left, even
// one that has no regions, becomes complete here and its button is hidden.
void PaletteEntry::Init() {
    if (eng::Material* material = LevelMaterial())
        material->SetFloat(eng::Material::kBaseHeight, Share());
    if (remaining != 0) return;
    complete = true;
    if (eng::GameObject* marker = ButtonChild(button, kHiddenWhenDone)) marker->SetActive(false);
    if (eng::GameObject* done = ButtonChild(button, kFilledWhenDone))
        if (auto* image = done->GetComponent<eng::UIImage>()) image->SetFillAmount(1);
    if (button) button->gameObject().SetActive(false);
}

}  // namespace nb
