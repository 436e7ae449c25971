#pragma once
// AppContext: what the screens share for the whole run, handed to each screen when it is
// built. The program owns one (tests build their own); it outlives every screen and every
// component that keeps a pointer to it.
//
//   catalogue   the catalogue read at start (the library, the colouring screen's title and
//               special pictures, the settings page's links)
//   gallery     saving to the pictures folder and sharing (the detail panel, the share bar)
//   sound       the sound-effect player; the first colouring screen makes it when the
//               program has not, and every later one uses it
//   choice      the picture the library hands to the colouring screen, and the category the
//               library opens on when the player comes back
//   ratingStarts the settings page's starts counted towards the rating prompt in this run
//   libraryStarts the library's starts in this run, for its log
//   pendingImport an image to make a picture from, kept for the next creation sheet
//
// The services are components of persistent objects; their handles read as empty once they
// are gone. Main-thread use only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace nb {

class PictureCatalogue;  // game/library/PictureCatalogue.h
class ExportManager;     // game/export/ExportManager.h
class SoundManager;      // game/coloring/SoundManager.h
struct ShapesData;       // picture/ShapesData.h

// The library's hand-over to the colouring screen.
struct PictureChoice {
    // The picture chosen last; its category is the page the library opens on.
    std::int32_t categoryId = 0;
    std::int32_t imageId = 0;
    // Resource path (or absolute file) of the picture the colouring screen opens
    // ("Animals/cat").
    std::string path;
    // The chosen picture when the library has read it already; none otherwise. The colouring
    // screen reads it when it starts and drops it when it ends.
    std::shared_ptr<ShapesData> picture;
};

struct AppContext {
    eng::Handle<PictureCatalogue> catalogue;
    eng::Handle<ExportManager> gallery;
    eng::Handle<SoundManager> sound;
    PictureChoice choice;
    std::int32_t ratingStarts = 0;
    std::int32_t libraryStarts = 0;
    std::string pendingImport;
};

}  // namespace nb
