#pragma once
// RegionNumbers: the number labels over the colouring canvas, drawn by one text graphic.
// Its text is the ten digits "0123456789"; at every rebuild the base text lays them out, the
// graphic reads that mesh out as the glyph stream and replaces it with the digit quads of
// every unfilled region's label (see NumberLabels.h), read afresh from the colouring
// screen's controller (openPicture). Without a controller or a picture it shows its own
// text as laid out.
//
// The camera controller writes the view's scale (pixelsPerUnit) at every change of view; from
// then on labels are sized on the screen, between minScreenHeight (smaller: left out) and
// maxScreenHeight pixels of digit height. Until then the text's best-fit minimum and maximum
// sizes bound a label's size. The line spacing is reused as a margin on each side of a
// label, in glyph units. Its rectangle should
// coincide with the canvas's rectangle so that labels sit over their regions.
// Main-thread use only.

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/ui/Text.h"
#include "game/graphics/NumberLabels.h"
#include "game/graphics/OpenPicture.h"
#include "picture/ShapesData.h"

namespace nb {

class RegionNumbers : public eng::Text {
  public:
    // The open picture and selected colour, given by the screen that builds the graphic;
    // without one the graphic shows no picture.
    OpenPictureSource openPicture;
    float letterSpacing = 0;     // extra gap between the digits of a label, in glyph units
    float pixelsPerUnit = 0;     // screen pixels per rectangle unit; 0 until the view is known
    float minScreenHeight = 9;   // labels whose digits would be shorter on the screen hide
    float maxScreenHeight = 40;  // digits are never drawn taller on the screen

    // Appends the label of shape (its colour index + 1) to stream.
    void AddNumber(const Shape& shape, const std::vector<eng::UIVertex>& characterStream,
                   std::vector<eng::UIVertex>& stream) const;
    // The decimal digits of number, least significant first ([0] for 0, none if negative).
    static std::vector<int> GetDigits(int number);
    // Appends the six vertices per digit of shape's label, digits least significant first,
    // to stream; nothing when the label is too small or no picture is open.
    void AddVerticies(const Shape& shape, const std::vector<int>& digits,
                      const std::vector<eng::UIVertex>& characterStream,
                      std::vector<eng::UIVertex>& stream) const;

    // How many labels the picture shows at the current view (as of the last rebuild's glyphs).
    int CountShown(const ShapesData& picture);
    // The screen height of shape's digits at the current view; 0 when it shows no label.
    float DrawnHeight(const Shape& shape);
    // The height of shape's digits drawn in all the room its region has, in rectangle units,
    // whatever the view; 0 when it has no label.
    float RoomHeight(const Shape& shape);

  protected:
    void OnPopulateMesh(eng::MeshBuilder& vh) override;

  private:
    // The text settings the labels take.
    LabelStyle Style() const;
    // The laid-out digits of the last rebuild; laid out now when there was none yet.
    const std::vector<eng::UIVertex>& Glyphs();

    std::vector<eng::UIVertex> glyphs_;  // scratch: the laid-out digits
};

}  // namespace nb
