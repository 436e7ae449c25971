#pragma once
// ProgressJson: reads and writes an array of progress records as JSON, wrapped in an object
// whose one member "Items" holds the array:
//
//   {
//       "Items": [
//           {
//               "categoryID": 0,
//               "imageID": 3,
//               "ShapesID": [
//                   12,
//                   7
//               ]
//           }
//       ]
//   }
//
// Members are written in the record's order (categoryID, imageID, ShapesID); pretty text
// indents by four spaces. Reading ignores whitespace and unknown members, and refuses
// anything else that is not this shape (see FromJson). A record's "ShapesID" lists each
// region once: reading and writing both drop the repeats of an id, keeping its first place.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/storage/ProgressRecord.h"

namespace nb {

// The records of a JSON text in text order, or why the text holds none.
using JsonRead = eng::Result<std::vector<ProgressRecord>>;

class ProgressJson {
  public:
    ProgressJson() = delete;

    // The object the array travels in: one member, Items.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The array held in "Items". Refused (an error, no records): text that is not JSON,
    // not an object, without an "Items" array, or with an item that is not an object whose
    // "categoryID" and "imageID" are int32 numbers and whose "ShapesID" is an array of them.
    static JsonRead FromJson(std::string_view json);
    // The JSON text of array wrapped in Items; prettyPrint: line breaks and indentation.
    static std::string ToJson(const std::vector<ProgressRecord>& array, bool prettyPrint);
};

}  // namespace nb
