#pragma once
// Text: an interface text graphic, laid out by engine/text inside its rectangle.
//
// Settings: the string (UTF-8), the font (not owned; none: nothing is drawn), the font size
// in layout units, the colour (the graphic's), the line spacing (times the font's line
// height), the alignment in the rectangle, the overflow rules, and best fit (the largest
// size from the minimum to the maximum at which the text fits). Glyphs are rasterised for
// the canvas's pixels per unit, so text on a scaled canvas stays crisp. Each character with
// ink is a quad whose six triangle-list vertices run top-left, top-right, bottom-right,
// bottom-right, bottom-left, top-left; the mesh is drawn with the glyph atlas the layout
// used.
//
// A derived graphic may call Text::OnPopulateMesh (the base text rebuild), read the builder
// out as a triangle list and replace it.
//
// Its preferred layout size is the size the text needs at its font size (its height for the
// rectangle's width when wrapping).
// Main-thread use only.

#include <string>

#include "engine/core/Handle.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

class Text : public Graphic, public ILayoutElement {
  public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The getters stay beside their setters: they read the settings back.
    Font* GetFont() const { return font_.Get(); }
    void SetFont(Font* font);
    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    // Best fit is off unless switched on here; SetBestFitSizes gives its range.
    bool BestFit() const { return settings_.bestFit; }
    void SetBestFit(bool on);
    int BestFitMinSize() const { return settings_.bestFitMinSize; }
    int BestFitMaxSize() const { return settings_.bestFitMaxSize; }
    void SetBestFitSizes(int min, int max);
    HorizontalOverflow GetHorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow GetVerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow);

    // The settings the next layout uses (font, sizes, colour, alignment, pixels per unit).
    TextSettings Settings() const;

    const Texture* MainTexture() const override;
    bool MeshIsStale() const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

  protected:
    void OnPopulateMesh(MeshBuilder& vh) override;

  private:
    template <class T>
    void Change(T& field, T value);

    std::string text_;
    Handle<Font> font_;
    // The sizes, spacing, alignment, best fit and overflow as set; Settings() fills in the
    // font, the colour and the pixels per unit when it hands them to the layout.
    TextSettings settings_;
    TextLayoutResult layout_;
};

}  // namespace eng
