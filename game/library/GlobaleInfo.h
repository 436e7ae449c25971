#pragma once
// GlobaleInfo: the state that crosses from the library screen to the colouring screen. It
// lives for the process and is never stored. The library writes it before it switches to
// "Coloring" (and `numbloom --open` writes it as the library would); the colouring screen
// reads it when it starts and clears shapesData when it ends.

#include <cstdint>
#include <memory>
#include <string>

#include "picture/ShapesData.h"

namespace nb {

struct GlobaleInfo {
    // The picture chosen last, and the category page the library opens on.
    static inline std::int32_t SelectedCategoryId = 0;
    static inline std::int32_t SelectedImageId = 0;
    // Resource path of the picture the colouring screen is to open ("Animals/cat").
    static inline std::string PathName;
    // The chosen picture when the library has already read it; none otherwise.
    static inline std::shared_ptr<ShapesData> shapesData;
    // The settings page's counter.
    static inline std::int32_t RtCount = 0;

    // Back to the state at process start (for tests).
    static void Reset() {
        SelectedCategoryId = 0;
        SelectedImageId = 0;
        PathName.clear();
        shapesData.reset();
        RtCount = 0;
    }
};

}  // namespace nb
