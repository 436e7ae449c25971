#pragma once
// ShowcaseController: the behaviour of the showcase screen. It owns the screen's generated
// textures and redraws them whenever the canvas's scale changes (so that shapes stay crisp
// at any window size), writes a log line for every interaction (automation scripts read
// them), and recolours the grid when the shuffle button is pressed. Put it on the canvas.
//
// Log lines, all beginning "showcase: ":
//   "switch NAME on" / "switch NAME off"   a switch changed
//   "shuffle N"                            the button was pressed for the N-th time
//   "cell N"                               grid cell N (1..200) was tapped
//   "back key"                             the back key went down
// Main-thread use only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace nb {

class ShowcaseController : public eng::Component {
  public:
    // Makes a picture for a number of screen pixels per layout unit.
    using Painter = std::function<eng::Image(float pixelsPerUnit)>;

    // A texture painted now at pixelsPerUnit and again whenever the canvas's scale changes;
    // kept for as long as the screen lives.
    eng::Texture& Keep(Painter painter, float pixelsPerUnit);
    // Keeps material for as long as the screen lives; returns it.
    eng::Material& Keep(std::unique_ptr<eng::Material> material);

    // A grid cell: its image and its number label; number counts from 1.
    void AddCell(eng::UIImage& image, eng::Text& label, int number);
    // Gives every cell the colour of the current shuffle round.
    void ColourCells();

    void OnSwitch(const std::string& name, bool on);
    void OnShuffle();
    void OnCell(int number);

    int ShuffleCount() const { return shuffles_; }

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    struct Cell {
        eng::Handle<eng::UIImage> image;
        eng::Handle<eng::Text> label;
        int number = 0;
    };

    struct Painted {
        std::unique_ptr<eng::Texture> texture;
        Painter painter;
    };

    std::vector<Painted> textures_;
    float paintedScale_ = 0;
    std::vector<std::unique_ptr<eng::Material>> materials_;
    std::vector<Cell> cells_;
    int shuffles_ = 0;
};

}  // namespace nb
