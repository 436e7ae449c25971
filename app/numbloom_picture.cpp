// numbloom-picture: the content authors' tool for picture files.
//
//   numbloom-picture compile IN -o OUT [--colors N] [--min-region PX] [--outline PX]
//                            [--label-room on|off] [--painted FILE.png] [--fit PX]
//                            [--threads N]
//                                   turn a PNG, JPEG or SVG image into a picture file
//   numbloom-picture check [--legibility] FILE
//                                   print every way the picture breaks what the game relies
//                                   on (and with --legibility what makes it pleasant to
//                                   colour) (exit 1), or nothing (exit 0)
//   numbloom-picture inspect FILE   print the picture as JSON (exit 0), or the read error
//                                   on stderr (exit 1)
//   numbloom-picture preview FILE -o OUT.png [--filled] [--width PX] [--zoom SIZE]
//                                   draw the picture as the colouring screen draws it
//   numbloom-picture stats FILE [--source IMAGE] [--width PX]
//                                   print how easy the picture is to colour
//
// Errors are one line on stderr and exit status 1; a wrong command line prints the usage
// and exits with status 2. Outputs are written whole or not at all.

#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "content/Check.h"
#include "content/Compiler.h"
#include "content/Inspect.h"
#include "content/OutputFile.h"
#include "content/Progress.h"
#include "content/SourceImage.h"
#include "content/Stats.h"
#include "content/preview/Preview.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "picture/LoadWorker.h"
#include "picture/PictureAsStored.h"
#include "picture/PictureFile.h"

namespace {

// Both Usage and --help print this text. The defaults and limits in it are plain text, not read
// from the option structs, so a change to one of those has to be repeated here by hand.
constexpr const char* kUsage =
    "usage: numbloom-picture compile IN -o OUT [--colors N] [--min-region PX] [--outline PX]\n"
    "                                [--label-room on|off] [--painted FILE.png] [--fit PX]\n"
    "                                [--threads N]\n"
    "       numbloom-picture check [--legibility] FILE\n"
    "       numbloom-picture inspect FILE\n"
    "       numbloom-picture preview FILE -o OUT.png [--filled] [--width PX] [--zoom SIZE]\n"
    "       numbloom-picture stats FILE [--source IMAGE] [--width PX]\n"
    "  compile   turn a PNG, JPEG or SVG image into a picture file\n"
    "              --colors N        most palette colours (default 24; flat art keeps its own)\n"
    "              --min-region PX   regions smaller than PX pixels join a neighbour\n"
    "                                (default: the picture's area / 4000, at least 16)\n"
    "              --outline PX      width of the lines between regions (default: the\n"
    "                                shorter side / 400, at least 1.5)\n"
    "              --label-room on|off  dissolve regions without room for their number\n"
    "                                at the smallest label size (default: on for photos,\n"
    "                                off for flat art)\n"
    "              --painted FILE    also write the source at picture size as a PNG\n"
    "              --fit PX          first bring the image down to at most PX pixels on its\n"
    "                                longer side, as the game does with a player's image\n"
    "                                (default: one picture pixel per image pixel)\n"
    "              --threads N       threads to compile on (default 0: one per core)\n"
    "  check     print what breaks the picture's invariants (exit 1), or nothing (exit 0)\n"
    "              --legibility      also slivers, visible pieces without a number and\n"
    "                                labels that spill at the smallest drawn size\n"
    "  inspect   print the picture file as JSON\n"
    "  preview   draw the picture as the game does: white regions on black with their\n"
    "            numbers, or --filled in their colours\n"
    "              --width PX        width of the image (default 1200)\n"
    "              --zoom SIZE       show only the numbers the game shows at this camera\n"
    "                                size (6: whole picture, 0.2: fully zoomed in;\n"
    "                                default 0: every number)\n"
    "  stats     print the regions, visible cells without a number, regions under 4 px\n"
    "            across and line pixels of a render, and with --source IMAGE the mean\n"
    "            colour error (CIE76) against that image\n"
    "              --width PX        width of the render measured (default 600)\n";

constexpr const char* kTool = "numbloom-picture: ";

// Returns the exit status so that a command can print and leave in one step with `return
// Fail(...)`. The line break is added here, so messages come without one.
int Fail(const std::string& message) {
    std::cerr << kTool << message << "\n";
    return 1;
}

// Status 2 marks a command line that could not be understood, as against 1 for a command that ran
// and failed or an option value out of range.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

// Reads a picture file; prints the reason and returns none when it cannot be read.
std::shared_ptr<nb::ShapesData> ReadPictureFile(const std::string& path) {
    eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(path);
    if (!bytes) {
        // The reader's message is printed as it stands, while a parse error below gets the path
        // put in front.
        Fail(bytes.error());
        return nullptr;
    }
    // The bytes are moved into the parser, so `bytes` must not be used after this line.
    auto picture = nb::ReadPicture(std::move(bytes).value());
    if (!picture) {
        // Trailing line breaks are cut because Fail adds its own: "bad header\n\n" becomes "bad
        // header" and the error stays on one line.
        std::string error = picture.error();
        while (!error.empty() && error.back() == '\n') error.pop_back();
        Fail(path + ": " + error);
        return nullptr;
    }
    return *picture;
}

int Inspect(const std::string& path) {
    auto picture = ReadPictureFile(path);
    // ReadPictureFile has already printed the reason, so only the status is left to give.
    if (!picture) return 1;
    std::cout << content::InspectJson(*picture) << "\n";
    return 0;
}

int Check(const std::string& path, bool legibility) {
    // As stored: check lists every breach, also those the game refuses a picture for.
    eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(path);
    if (!bytes) return Fail(bytes.error());
    const auto picture = nb::ReadPictureAsStored(std::move(bytes).value());
    if (!picture) {
        Fail(path + ": " + picture.error());
        return 1;
    }
    // An empty list means the picture passed. The legibility list replaces this one only when it
    // is empty, so a run reports breaches of one kind or the other, not a mixture.
    std::vector<std::string> breaches = content::CheckPicture(**picture);
    // Legibility is measured on meshes the game can read.
    if (legibility && breaches.empty()) breaches = content::CheckLegibility(**picture);
    // Breaches are the command's result and go to stdout, one per line with the path; a file that
    // cannot be read is reported on stderr. Both end with status 1.
    for (const std::string& b : breaches) std::cout << path << ": " << b << "\n";
    return breaches.empty() ? 0 : 1;
}

// A whole number option value, or none.
std::optional<long> ParseInt(const std::string& text) {
    // std::stol throws on text without a leading number and on values too large for long; both end
    // as none, like any other malformed value.
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        // std::stol stops at the first character it cannot use, so the whole text must have been
        // consumed: "12" gives 12, while "12px" uses 2 of 4 characters and gives none.
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
// Works as ParseInt does, but std::stod also accepts "inf" and "nan", so callers have to check the
// range in a way that refuses NaN.
std::optional<double> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Reads the whole command line first, then loads, compiles and encodes in memory, and touches the
// output files last, so a failure before that point leaves them as they were. args[0] is the
// command's own name, so the loop starts at 1. An option given twice keeps its last value.
int Compile(const std::vector<std::string>& args) {
    std::string in, out, painted;
    int fit = 0;
    content::CompileOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last matches none of the value branches and
        // falls through to the '-' branch: `compile a.png -o` prints the usage.
        const bool hasValue = i + 1 < args.size();
        if (a == "-o" && hasValue) {
            out = args[++i];
        } else if (a == "--painted" && hasValue) {
            painted = args[++i];
        } else if (a == "--colors" && hasValue) {
            const auto v = ParseInt(args[++i]);
            if (!v || *v < 1 || *v > 256)
                return Fail("--colors takes a whole number from 1 to 256");
            options.colors = static_cast<int>(*v);
        } else if (a == "--min-region" && hasValue) {
            const auto v = ParseInt(args[++i]);
            // The upper limit also keeps the value within int for the cast below, since long can
            // be wider.
            if (!v || *v < 1 || *v > 100'000'000) {
                return Fail("--min-region takes a whole number of pixels, at least 1");
            }
            options.minRegion = static_cast<int>(*v);
        } else if (a == "--label-room" && hasValue) {
            const std::string& v = args[++i];
            if (v != "on" && v != "off") return Fail("--label-room takes on or off");
            options.labelRoom =
                v == "on" ? content::LabelRoom::kAlways : content::LabelRoom::kNever;
        } else if (a == "--outline" && hasValue) {
            const auto v = ParseNumber(args[++i]);
            // Written as a negated "inside the range" test because every comparison with NaN is
            // false: "nan" parses as a number, and `*v < 0 || *v > 100` would let it through.
            if (!v || !(*v >= 0 && *v <= 100))
                return Fail("--outline takes a width in pixels from 0 to 100");
            options.outline = *v;
        } else if (a == "--fit" && hasValue) {
            const auto v = ParseInt(args[++i]);
            // The limit comes from the constant but the message spells out a number, so the two
            // have to be changed together.
            if (!v || *v < 1 || *v > content::kMaxSourceSide)
                return Fail("--fit takes a whole number of pixels from 1 to 16384");
            fit = static_cast<int>(*v);
        } else if (a == "--threads" && hasValue) {
            const auto v = ParseInt(args[++i]);
            if (!v || *v < 0 || *v > 256)
                return Fail("--threads takes a whole number from 0 to 256");
            options.threads = static_cast<int>(*v);
        } else if (!a.empty() && a[0] == '-') {
            // This test comes after the known options and before the input name, so a misspelt
            // option is not taken for a file. It also means that an input path cannot begin with
            // '-'; "./-a.png" works.
            return Usage();
        } else if (in.empty()) {
            in = a;
        } else {
            return Usage();
        }
    }
    if (in.empty() || out.empty()) return Usage();

    // 0 stands for "no --fit given"; it cannot clash with a real value because the option accepts
    // 1 and up.
    eng::Result<eng::Image> image =
        fit > 0 ? content::LoadSourceImageToFit(in, fit) : content::LoadSourceImage(in);
    if (!image) return Fail(image.error());

    content::TerminalProgress progress(kTool + in, content::TerminalProgress::TerminalStderr());
    content::CompileStats stats;
    // The callback holds `progress` by reference and the compiler fills `stats` through the
    // pointer, so both are declared before the call and outlive it. `stats` is read again for the
    // summary line.
    eng::Result<nb::ShapesData> picture = content::CompilePicture(
        *image, options,
        [&progress](std::string_view stage, double fraction) { progress.Update(stage, fraction); },
        &stats);
    // Called before the result is looked at, so the progress display is ended on failure too,
    // ahead of the error line.
    progress.Finish();
    if (!picture) return Fail(in + ": " + picture.error());

    const std::vector<std::uint8_t> bytes = nb::WritePictureFile(*picture);
    std::optional<std::vector<std::uint8_t>> png;
    // Encoded before either file is written, so an encoding error leaves no picture file behind.
    // The source is the image as loaded, after any --fit, which is what the compiler was given.
    if (!painted.empty()) {
        auto encoded = eng::EncodePng(*image, 9);
        if (!encoded)
            return Fail(painted + ": cannot encode the painted image: " + encoded.error());
        png = std::move(encoded).value();
    }
    if (const eng::Status written = content::WriteFileAtomically(out, bytes); !written)
        return Fail(written.error());
    if (png) {
        if (const eng::Status written = content::WriteFileAtomically(painted, *png); !written) {
            // The picture file is already in place when the painted image fails to be written;
            // removing it keeps a failed run from leaving one output without the other.
            std::remove(out.c_str());
            return Fail(written.error());
        }
    }
    std::cout << out << ": " << picture->imageWidth << " x " << picture->imageHeight << ", "
              << picture->colors.size() << " colours, " << picture->shapes.size() << " regions"
              << (stats.flat ? " (flat art)" : "") << "\n";
    return 0;
}

// Parses like Compile: values are taken by advancing `i`, a second input name or unknown option
// prints the usage, and no file is opened until the command line is complete.
int Preview(const std::vector<std::string>& args) {
    std::string in, out;
    content::PreviewOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "-o" && hasValue) {
            out = args[++i];
        } else if (a == "--filled") {
            // Takes no value, so unlike its neighbours it does not test hasValue and may stand
            // last.
            options.filled = true;
        } else if (a == "--width" && hasValue) {
            const auto v = ParseInt(args[++i]);
            if (!v || *v < 16 || *v > 8192)
                return Fail("--width takes a whole number from 16 to 8192");
            options.width = static_cast<int>(*v);
        } else if (a == "--zoom" && hasValue) {
            const auto v = ParseNumber(args[++i]);
            // The negated range test refuses NaN, as for --outline. 0 is allowed and is the
            // setting that shows every number.
            if (!v || !(*v >= 0 && *v <= 1000))
                return Fail("--zoom takes a camera size, 0 or more");
            options.zoom = static_cast<float>(*v);
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else if (in.empty()) {
            in = a;
        } else {
            return Usage();
        }
    }
    if (in.empty() || out.empty()) return Usage();
    auto picture = ReadPictureFile(in);
    if (!picture) return 1;
    eng::Result<eng::Image> image = content::RenderPreview(*picture, options);
    if (!image) return Fail(in + ": " + image.error());
    eng::Result<std::vector<std::uint8_t>> png = eng::EncodePng(*image);
    if (!png) return Fail(out + ": cannot encode the preview: " + png.error());
    if (const eng::Status written = content::WriteFileAtomically(out, *png); !written)
        return Fail(written.error());
    return 0;
}

// Prints to stdout and writes no file, so the input is the only required argument and -o is
// refused as an unknown option.
int Stats(const std::vector<std::string>& args) {
    std::string in, source;
    content::StatsOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--source" && hasValue) {
            source = args[++i];
        } else if (a == "--width" && hasValue) {
            const auto v = ParseInt(args[++i]);
            if (!v || *v < 16 || *v > 8192)
                return Fail("--width takes a whole number from 16 to 8192");
            options.width = static_cast<int>(*v);
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else if (in.empty()) {
            in = a;
        } else {
            return Usage();
        }
    }
    if (in.empty()) return Usage();
    auto picture = ReadPictureFile(in);
    if (!picture) return 1;
    std::optional<eng::Image> image;
    if (!source.empty()) {
        // Loaded without fitting, at the image's own size. A source that cannot be read ends the
        // command instead of giving figures without the colour error.
        eng::Result<eng::Image> loaded = content::LoadSourceImage(source);
        if (!loaded) return Fail(loaded.error());
        image = std::move(loaded).value();
    }
    // A null image tells the measurement that there is no source to compare with. Otherwise the
    // pointer refers to the local `image`, which lives until this function returns.
    std::cout << content::FormatStats(
        content::MeasurePicture(*picture, image ? &*image : nullptr, options));
    return 0;
}

// Commands with a fixed form are matched by argument count as well as name, so `inspect` without a
// file or with two reaches the usage at the end.
int Run(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    if (command == "inspect" && args.size() == 2) return Inspect(args[1]);
    if (command == "check" && args.size() == 2) return Check(args[1], false);
    if (command == "check" && args.size() == 3 && args[1] == "--legibility")
        return Check(args[2], true);
    // These three get the full list, command name included, and do their own parsing.
    if (command == "compile") return Compile(args);
    if (command == "preview") return Preview(args);
    if (command == "stats") return Stats(args);
    // Help counts only as the sole argument and goes to stdout with status 0; `compile --help` is
    // an unknown option to Compile and gives status 2.
    if (args.size() == 1 && (command == "--help" || command == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skipping argv[0] makes args[0] the command; with no arguments the list is empty and Run
        // prints the usage.
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        return Fail("out of memory");
    }
}
