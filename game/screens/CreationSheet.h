#pragma once
// The creation sheet: the overlay over the library screen where a picture is made from an
// image of the player's own (CreationController drives it).
//
//   Canvas/Creation                 the scrim; shown while the sheet is open
//     Card/Title, Card/File         "New picture" and the image's file name
//     Card/PreviewBox/Preview       the image, fitted into the box
//     Card/Levels/Easy, .../Medium, .../Detailed
//     Card/Message                  what is going on, or why it failed
//     Card/Progress/Fill, .../Text  the progress bar while the picture is made
//     Card/Create, Card/Cancel, Card/Close
//
// Also the face of the "+ New picture" tile. Main-thread use only.

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

namespace nb {

class CreationController;
struct ScreenFonts;

// The sheet's shapes, painted for the screen's scale by the caller.
struct CreationSheetShapes {
    eng::Texture* card = nullptr;    // the sheet's card, rounded
    eng::Texture* button = nullptr;  // a wide rounded button
    eng::Texture* pill = nullptr;    // a level button
    eng::Texture* bar = nullptr;     // the progress bar (440 x 22 units)
};

// Builds the sheet under canvas, hidden, with its controller on canvas; returns the
// controller.
CreationController& BuildCreationSheet(eng::GameObject& canvas, const ScreenFonts& faces,
                                       const CreationSheetShapes& shapes);

// The "+ New picture" face of a tile, hidden; the tile shows it for the "+" entry.
eng::GameObject& NewPictureFace(eng::GameObject& tile, const ScreenFonts& faces);

}  // namespace nb
