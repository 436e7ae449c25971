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
    std::int32_t categoryID = -1;  // the picture's category index in the catalogue
    std::int32_t imageID = -1;     // the picture's index within its category
    bool special = false;          // the picture reveals a painted texture inside filled regions
    std::string id;                // the catalogue entry's file path; the loader's key
    // "Special/" + file path, or category name + "/" + file path; for a picture of the
    // player's own, the absolute path of its file in the data folder.
    std::string resourcesPath;
    std::shared_ptr<ShapesData> levelFileData;  // the read picture, none until read
    bool completed = false;                     // a finished artwork file exists
    bool modified = false;                      // an unfinished artwork file exists
    std::shared_ptr<eng::Texture> texture;      // artwork (or painted / promotional image) shown
    std::string gameUrl;                        // link tile: the store address it opens
    bool ads = false;                           // a link tile: no picture file, never loaded
    bool newPicture = false;  // the "+ New picture" tile: no picture file, never loaded
};

}  // namespace nb
