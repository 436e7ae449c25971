#pragma once
// The command line of `numbloom`.
//
//   --data-dir DIR           the data folder (default: XDG data home / numbloom)
//   --pictures-dir DIR       the pictures folder that holds the "My Art" album (default: the
//                            XDG pictures folder)
//   --size WxH               the window (or headless frame) in pixels; default 540x960
//   --safe-area X,Y,W,H      the screen's safe area in pixels, origin bottom-left; default
//                            the whole window
//   --log FILE               every log line, one per line, also into FILE
//   --headless               no window: dummy video driver, software renderer, fixed frame
//                            time
//   --frame-time S           the fixed frame time in seconds (default 1/60 when headless;
//                            given in a window, it makes the window's clock fixed too)
//   --script FILE            run an automation script (see Script.h)
//   --open CATEGORY IMAGE    open a picture on the colouring screen at start
//   --import FILE            start on the library's creation sheet for the image FILE
//   --showcase               open the interface toolkit's showcase instead of the library
//   --help                   print the usage and exit
//
// A value may follow its option as the next argument or after '=' ("--size=540x960").

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace nb {

// A rectangle of whole pixels, origin bottom-left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelArea&) const = default;
};

// Which picture --open asks for.
struct OpenRequest {
    std::string category;
    std::string image;
    bool operator==(const OpenRequest&) const = default;
};

struct Options {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    std::string dataDir;        // empty: the XDG place
    std::string picturesDir;    // empty: the XDG pictures folder
    int width = kDefaultWidth;  // pixels
    int height = kDefaultHeight;
    std::optional<PixelArea> safeArea;  // none: the whole window
    std::string logFile;                // empty: no log file
    bool headless = false;
    std::optional<double> frameTime;  // seconds; none: 1/60 headless, real time windowed
    std::string scriptFile;           // empty: no script
    std::optional<OpenRequest> open;
    std::string importFile;  // empty: no image to make a picture from
    bool showcase = false;   // --showcase: start on the toolkit showcase
    bool help = false;       // --help: print Usage() and exit 0
};

// Parses the arguments after the program name: the options, or the one-line reason they
// are wrong.
eng::Result<Options> ParseOptions(const std::vector<std::string>& args);
eng::Result<Options> ParseOptions(int argc, const char* const* argv);  // argv[0] is skipped

// The usage text, several lines ending in a newline.
std::string Usage();

}  // namespace nb
