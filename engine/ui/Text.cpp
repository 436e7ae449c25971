/*
 * Turns the settings of a text graphic into glyph quads and remembers the outcome in layout_. A
 * setter that really changes a value marks both the mesh and the layout dirty, while an equal
 * value returns early and costs no rebuild. The mesh refill hands Settings() to LayoutText, and
 * MainTexture and MeshIsStale then answer from the layout recorded there.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"

namespace eng {

Text::Text() {
    // Dark grey, as text usually starts.
    SetColor({0.196f, 0.196f, 0.196f, 1.0f});
}

template <class T>
void Text::Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    Change(text_, std::move(text));
}

void Text::SetFont(Font* font) {
    if (font == font_.Get()) return;
    font_ = Handle<Font>(font);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    Change(settings_.fontSize, std::max(size, 1));
}

void Text::SetLineSpacing(float spacing) {
    Change(settings_.lineSpacing, spacing);
}

void Text::SetAlignment(TextAnchor alignment) {
    Change(settings_.alignment, alignment);
}

void Text::SetBestFit(bool on) {
    Change(settings_.bestFit, on);
}

void Text::SetBestFitSizes(int min, int max) {
    // The minimum is settled first because the maximum is then held against it: (0, -3) becomes 1
    // and 1, (20, 10) becomes 20 and 20.
    min = std::max(min, 1);
    max = std::max(max, min);
    if (min == settings_.bestFitMinSize && max == settings_.bestFitMaxSize) return;
    settings_.bestFitMinSize = min;
    settings_.bestFitMaxSize = max;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    Change(settings_.horizontalOverflow, overflow);
}

void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    Change(settings_.verticalOverflow, overflow);
}

TextSettings Text::Settings() const {
    TextSettings s = settings_;
    s.font = font_.Get();
    s.color = GetColor();
    const Canvas* canvas = GetCanvas();
    const float ppu = canvas ? canvas->PixelsPerUnit() : 1.0f;
    // No canvas, or a scale of zero or less, falls back to 1, so the layout gets a positive scale.
    s.pixelsPerUnit = ppu > 0 ? ppu : 1.0f;
    return s;
}

const Texture* Text::MainTexture() const {
    return font_ ? layout_.texture : nullptr;
}

bool Text::MeshIsStale() const {
    if (!font_) return layout_.quadCount > 0;  // the font went: its glyphs go too
    return layout_.atlas && layout_.atlas->Generation() != layout_.atlasGeneration;
}

float Text::PreferredWidth() const {
    if (!font_) return 0;
    return PreferredTextSize(text_, Settings()).x;
}

float Text::PreferredHeight() const {
    if (!font_) return 0;
    const float width =
        settings_.horizontalOverflow == HorizontalOverflow::Wrap ? rectTransform().Size().x : 0.0f;
    return PreferredTextSize(text_, Settings(), width).y;
}

void Text::OnPopulateMesh(MeshBuilder& vh) {
    vh.Clear();
    // Reset before the font test, so that a font that went leaves no old quad count for
    // MeshIsStale to keep reporting.
    layout_ = {};
    if (!font_) return;
    layout_ = LayoutText(text_, Settings(), rectTransform().LocalRect(), vh);
}

}  // namespace eng
