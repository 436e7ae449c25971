/*
 * Repaints generated textures, recolours the grid and logs what the user does. Each texture is
 * stored with the painter that made it, so LateUpdate can paint it again once the canvas scale
 * differs from the scale last painted. Colours follow from the shuffle count and the cell number
 * alone; ColourCells reaches only cells already registered through AddCell.
 */
#include "game/shell/ShowcaseController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/screens/ShapeArt.h"

namespace nb {
namespace {

// The golden angle spreads neighbouring hues apart.
constexpr float kHueStep = 0.618034f;

// Dark text on pale colours, white text on strong ones.
eng::Color LabelColourOn(eng::Color c) {
    const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    // Pure yellow has luminance 0.93 and gets dark text; pure red has 0.21 and gets white.
    return luminance > 0.62f ? eng::Color{0.149f, 0.275f, 0.325f, 1} : eng::Color::White();
}

}  // namespace

eng::Texture& ShowcaseController::Keep(Painter painter, float pixelsPerUnit) {
    auto texture = std::make_unique<eng::Texture>(painter(pixelsPerUnit));
    // Shapes are painted at the size they are shown: nearest texels keep their edges.
    texture->SetFilter(eng::FilterMode::Point);
    // One scale stands for all textures, so every Keep call must pass the same one.
    paintedScale_ = pixelsPerUnit;
    textures_.push_back({std::move(texture), std::move(painter)});
    // The texture lives on the heap, so this reference survives growth of the vector.
    return *textures_.back().texture;
}

eng::Material& ShowcaseController::Keep(std::unique_ptr<eng::Material> material) {
    materials_.push_back(std::move(material));
    return *materials_.back();
}

void ShowcaseController::AddCell(eng::UIImage& image, eng::Text& label, int number) {
    cells_.push_back({&image, &label, number});
}

void ShowcaseController::ColourCells() {
    const float offset = 0.137f * static_cast<float>(shuffles_);
    const float saturation = shuffles_ % 2 == 0 ? 0.5f : 0.62f;
    for (const Cell& cell : cells_) {
        eng::UIImage* image = cell.image.Get();
        eng::Text* label = cell.label.Get();
        if (!image || !label) continue;
        // The hue is not wrapped here: cell 2 in round 0 already passes about 1.236.
        const float hue = offset + kHueStep * static_cast<float>(cell.number);
        const float value = cell.number % 3 == 0 ? 0.78f : 0.9f;
        const eng::Color c = ColourFromHsv(hue, saturation, value);
        image->SetColor(c);
        label->SetColor(LabelColourOn(c));
    }
}

void ShowcaseController::OnSwitch(const std::string& name, bool on) {
    eng::Log::Info("showcase: switch " + name + (on ? " on" : " off"));
}

void ShowcaseController::OnShuffle() {
    ++shuffles_;
    ColourCells();
    eng::Log::Info("showcase: shuffle " + std::to_string(shuffles_));
}

void ShowcaseController::OnCell(int number) {
    eng::Log::Info("showcase: cell " + std::to_string(number));
}

void ShowcaseController::LateUpdate() {
    const eng::Canvas* canvas = GetComponent<eng::Canvas>();
    if (!canvas) return;
    const float scale = canvas->ScaleFactor();
    if (scale == paintedScale_ || scale <= 0) return;
    paintedScale_ = scale;
    // New pixels go into the existing texture objects, so images pointing at them need no update.
    for (Painted& p : textures_) p.texture->SetPixels(p.painter(scale));
}

void ShowcaseController::Update() {
    const eng::Input* input = engine().GetSystem<eng::Input>();
    if (input && input->BackKeyPressed()) eng::Log::Info("showcase: back key");
}

}  // namespace nb
