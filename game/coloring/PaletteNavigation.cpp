// The palette members of the colouring controller: making the buttons, selecting a colour,
// moving to the next unfinished colour and bringing in the tools.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/PaletteButton.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/PaletteInk.h"
#include "game/coloring/PaletteScroll.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionEdges.h"

namespace nb {
namespace {

// These two are child positions in the button template, so they must follow the order in which
// ButtonTemplate creates its children: Gap 0, Track 1, Done 2, Level 3.
constexpr std::size_t kTrackImage = 1;
constexpr std::size_t kLevelImage = 3;
constexpr float kSelectSeconds = 0.4f;
// Equal to the template's kRestingScale, so a button that was never selected already has the size
// that deselected ones shrink to.
constexpr float kIdleScale = 0.8f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kToolsSeconds = 0.3f;

// Animates the scale of transform to `scale` (all three axes), or sets it without a tweener.
void ScaleTo(eng::Tweener* tweener, eng::Transform& transform, float scale, float seconds,
             eng::Ease ease) {
    const eng::Vec3 end{scale, scale, scale};
    if (!tweener) {
        transform.SetLocalScale(end);
        return;
    }
    eng::Transform* t = &transform;
    tweener
        ->To<eng::Vec3>(
            transform.Watch(), t, "localScale", [t] { return t->LocalScale(); },
            [t](eng::Vec3 v) { t->SetLocalScale(v); }, end, seconds)
        .SetEase(ease);
}

}  // namespace

// Appends the entry whose position in paletteEntries must equal colorIndex, because FindColor uses
// the index as a position. Calls therefore have to come in the order 0, 1, 2 and so on, one per
// colour. Without a template or a parent the entry is still added, with an empty button handle.
void ColoringController::AddNumberButton(std::int32_t colorIndex, eng::Color color) {
    eng::Handle<eng::Button> button;
    if (numberButtonPrefab && numbersParent) {
        eng::GameObject& root =
            engine().Instantiate(numberButtonPrefab, numbersParent->gameObject());
        // The level's drained part shows the track: the colour, paler.
        if (root.ChildCount() > kTrackImage)
            if (auto* track = root.GetChild(kTrackImage).GetComponent<eng::UIImage>())
                track->SetColor(DrainedInk(color));
        if (root.ChildCount() > kLevelImage) {
            if (auto* level = root.GetChild(kLevelImage).GetComponent<eng::UIImage>()) {
                // The level image draws with what PaletteButton::Adopt returns rather than with
                // buttonMat itself, since each button shows its own share of regions left.
                auto* owner = root.GetComponent<PaletteButton>();
                if (!owner) owner = &root.AddComponent<PaletteButton>();
                level->SetMaterial(&owner->Adopt(buttonMat.get()));
                level->SetColor(color);
            }
        }
        if (auto* image = root.GetComponent<eng::UIImage>()) image->SetColor(color);
        if (eng::Text* text = FindButtonText(root)) {
            // Printed numbers start at 1 while indexes start at 0: colour 0 reads "1", but its
            // object is named "0".
            text->SetText(std::to_string(colorIndex + 1));
            text->SetColor(NumberInk(color));
        }
        root.SetName(std::to_string(colorIndex));
        if (auto* control = root.GetComponent<eng::Button>()) {
            // The listener captures the index, not the PaletteEntry, because paletteEntries may
            // reallocate as later colours are appended.
            control->onClick.AddListener(Watch(), [this, colorIndex] { FindColor(colorIndex); });
            button = eng::Handle<eng::Button>(control);
        }
    }
    // A new entry starts with one region, still unfilled. Further regions of the same colour are
    // added through PaletteEntry::Calc_Rest(false).
    paletteEntries.emplace_back(colorIndex, color, 1, 1, button);
}

// Selects a colour by its position. An index out of range or a finished colour returns before
// anything is changed, so the earlier selection stays.
void ColoringController::FindColor(std::int32_t index) {
    // The negative test comes first: cast to size_t, -1 would become a huge number and the warning
    // would rest on the size test alone.
    if (index < 0 || static_cast<std::size_t>(index) >= paletteEntries.size()) {
        eng::Log::Warning("Index : " + std::to_string(index) + " is not a palette colour");
        return;
    }
    const PaletteEntry& chosen = paletteEntries[static_cast<std::size_t>(index)];
    if (chosen.complete) {
        eng::Log::Info("Index : " + std::to_string(index) + " Completed");
        return;
    }
    // Stored before the set() calls below, so that anything they read of the selection is already
    // the new one.
    selectedIndex = index;
    if (highlightImage) highlightImage->set();
    // Both edge layers follow the selection: the highlighted regions' edges move over.
    if (canvasEdges) canvasEdges->set();
    if (highlightEdges) highlightEdges->set();

    // Every button shrinks; the chosen one's grow, started last, decides its final scale.
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    for (const PaletteEntry& entry : paletteEntries)
        if (entry.button) {
            // The address comparison is true for exactly one entry, so the ring is shown on the
            // chosen button and taken off the others in the same pass.
            ShowSelection(entry.button->gameObject(), &entry == &chosen);
            ScaleTo(tweener, entry.button->transform(), kIdleScale, kSelectSeconds,
                    eng::Ease::InOutBack);
        }
    if (chosen.button)
        ScaleTo(tweener, chosen.button->transform(), 1.0f, kSelectSeconds, eng::Ease::OutBack);
}

// Takes the first unfinished colour from the start of the palette, not the next one after the
// selection: with colour 5 selected and colour 1 unfinished, it goes back to 1. When every colour
// is finished, the selection and the scroll position stay as they are.
void ColoringController::MoveToTheNextNumber() {
    const auto next = std::find_if(paletteEntries.begin(), paletteEntries.end(),
                                   [](const PaletteEntry& e) { return !e.complete; });
    if (next == paletteEntries.end()) return;
    // Invoking the click reaches FindColor through the listener added in AddNumberButton, and also
    // runs any other listener of the button. An entry without a button is selected directly.
    if (next->button)
        next->button->onClick.Invoke();
    else
        FindColor(next->index);

    if (!numbersParent || !next->button) return;
    // The grid places only active buttons: count the active ones before this one.
    eng::GameObject& row = numbersParent->gameObject();
    const eng::GameObject& mine = next->button->gameObject();
    std::int32_t place = 0;
    // Stops at the button itself. With children 0 and 2 inactive, the button at child 3 gets place
    // 1.
    for (std::size_t i = 0; i < row.ChildCount() && &row.GetChild(i) != &mine; ++i)
        if (row.GetChild(i).ActiveSelf()) ++place;
    float cell = 0, spacing = 0;
    if (const auto* grid = row.GetComponent<eng::GridLayoutGroup>()) {
        cell = grid->CellSize().x;
        spacing = grid->Spacing().x;
    }
    eng::RectTransform* content = numbersParent.Get();
    const float scrollX =
        PaletteScrollTarget(place, cell, spacing, content->SizeDelta().x, content->ParentSize().x);

    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    eng::ScrollRect* scroll = paletteView.Get();
    // OutBack runs past its end value before settling, and the target may already be the end of
    // the row. The view is Clamped during the move and Elastic again once the tween completes, or
    // at once without a tweener.
    if (scroll) scroll->SetMovementType(eng::ScrollRect::MovementType::Clamped);
    if (!tweener) {
        content->SetAnchoredPosition({scrollX, content->AnchoredPosition().y});
        if (scroll) scroll->SetMovementType(eng::ScrollRect::MovementType::Elastic);
        return;
    }
    // The completion callback runs later, so it holds a handle and checks it instead of keeping
    // the raw scroll pointer.
    eng::Handle<eng::ScrollRect> view = paletteView;
    tweener
        ->To<float>(
            content->Watch(), content, "anchoredPosition.x",
            [content] { return content->AnchoredPosition().x; },
            [content](float x) {
                content->SetAnchoredPosition({x, content->AnchoredPosition().y});
            },
            scrollX, kScrollSeconds)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([view] {
            if (view) view->SetMovementType(eng::ScrollRect::MovementType::Elastic);
        });
}

// Grows the three tool buttons to full scale and slides the palette panel up to y 0 from the place
// below the edge where BuildPaletteRow left it. Tools or a palette that are not set are skipped.
void ColoringController::ShowTools() {
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    for (const eng::Handle<eng::GameObject>& tool : {backButton, hintButton, autoButton})
        if (tool) ScaleTo(tweener, tool->transform(), 1.0f, kToolsSeconds, eng::Ease::OutBack);
    if (!paletteView) return;
    // The ScrollRect sits on the panel object itself, so this rectangle is the whole strip and not
    // the scrolling content.
    auto* panel = paletteView->gameObject().GetComponent<eng::RectTransform>();
    if (!panel) return;
    if (!tweener) {
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, 0});
        return;
    }
    tweener->To<float>(
        panel->Watch(), panel, "anchoredPosition.y",
        [panel] { return panel->AnchoredPosition().y; },
        [panel](float y) {
            panel->SetAnchoredPosition({panel->AnchoredPosition().x, y});
        },
        0.0f, kToolsSeconds);
}

}  // namespace nb
