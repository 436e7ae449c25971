#pragma once
// The library's entry for one picture (or one link tile to another game). Built by the
// library screen from the catalogue each time that screen starts; shared by reference.

#include <cstdint>
#include <memory>
#include <string>

#include "picture/ShapesData.h"

namespace eng {
class Texture;
}

namespace nb {

struct LibraryEntry {
    std::int32_t CategoryID = -1;  // the picture's category index in the catalogue
    std::int32_t ImageID = -1;     // the picture's index within its category
    bool Special = false;          // the picture reveals a painted texture inside filled regions
    std::string Id;                // the catalogue entry's file path; the loader's key
    // "Special/" + file path, or category name + "/" + file path; for a picture of the
    // player's own, the absolute path of its file in the data folder.
    std::string ResourcesPath;
    std::shared_ptr<ShapesData> LevelFileData;  // the read picture, none until read
    bool Completed = false;                     // a finished artwork file exists
    bool Modified = false;                      // an unfinished artwork file exists
    std::shared_ptr<eng::Texture> texture;      // artwork (or painted / promotional image) shown
    std::string GameUrl;                        // link tile: the store address it opens
    bool Ads = false;                           // a link tile: no picture file, never loaded
    bool NewPicture = false;  // the "+ New picture" tile: no picture file, never loaded
};

}  // namespace nb
