/*
 * Turns the command line into Options, or into a single error at the first thing wrong. Each
 * argument is split into a name and an optional =value, then matched against the known names;
 * options that need a value pull it through one helper, which takes the =value first and the next
 * argument otherwise. Checks that involve two options wait until all arguments are read, so their
 * order on the command line does not matter. A repeated option overwrites the earlier one.
 */
#include "game/shell/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace nb {
namespace {

constexpr int kMaxSide = 16384;       // larger frames are a typing mistake, not a wish
// The --frame-time message spells out this 10 itself, while the --size message is built from
// kMaxSide.
constexpr double kMaxFrameTime = 10;  // seconds

// True only when the whole text is one int: from_chars stops at the first character it cannot use,
// so ptr == end rejects 540px, and ec reports overflow. Leading spaces and a plus sign are
// refused; a minus is accepted, so callers check the range.
bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// from_chars also reads nan and inf. The finite check matters for nan, which would pass both range
// comparisons of --frame-time because each is false.
bool ParseDouble(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(value);
}

// Splits text at every sep.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    // The parts are views into text, so text must outlive them. Empty parts are kept: 540x gives
    // 540 and an empty part, which ParseInt then refuses.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

eng::Result<Options> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string message) -> eng::Result<Options> {
        return eng::Error(std::move(message));
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, at the first =, so --data-dir=a=b gives --data-dir
        // and a=b. The value is copied before name is cut.
        if (name.rfind("--", 0) == 0) {
            if (const auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // The next value of the option being read; none when the command line ends. A value
        // never starts with "--": that is the next option, and the value was left out
        // ("--data-dir --headless" must not make a folder named "--headless").
        std::optional<std::string> optionInstead;
        auto value = [&]() -> std::optional<std::string> {
            std::optional<std::string> v;
            // Taking the inline value empties it, which is how the check at the end of the loop
            // tells that it was used. Otherwise ++i moves the main loop past the argument.
            if (inlineValue)
                v = std::exchange(inlineValue, std::nullopt);
            else if (i + 1 < args.size())
                v = args[++i];
            // This holds for =value too. A single dash passes, so --safe-area -1,0,5,5 reaches the
            // range check and gets its message.
            if (v && v->rfind("--", 0) == 0) optionInstead = std::exchange(v, std::nullopt);
            return v;
        };
        auto missing = [&](const char* what) {
            return fail(name + ": missing " + what +
                        (optionInstead
                             ? " (a value cannot start with --, got " + Quote(*optionInstead) + ")"
                             : std::string()));
        };

        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--showcase") {
            o.showcase = true;
        } else if (name == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return missing("DIR");
            o.dataDir = *v;
        } else if (name == "--pictures-dir") {
            auto v = value();
            if (!v || v->empty()) return missing("DIR");
            o.picturesDir = *v;
        } else if (name == "--log") {
            auto v = value();
            if (!v || v->empty()) return missing("FILE");
            o.logFile = *v;
        } else if (name == "--import") {
            auto v = value();
            if (!v || v->empty()) return missing("FILE");
            o.importFile = *v;
        } else if (name == "--script") {
            auto v = value();
            if (!v || v->empty()) return missing("FILE");
            o.scriptFile = *v;
        } else if (name == "--size") {
            auto v = value();
            if (!v) return missing("WxH");
            const auto parts = Split(*v, 'x');
            int w = 0, h = 0;
            // The part count is tested first, so parts[1] is not read when there is no x.
            if (parts.size() != 2 || !ParseInt(parts[0], w) || !ParseInt(parts[1], h) || w < 1 ||
                h < 1 || w > kMaxSide || h > kMaxSide)
                return fail("--size: expected WxH with whole numbers 1.." +
                            std::to_string(kMaxSide) + " (e.g. 540x960), got " + Quote(*v));
            o.width = w;
            o.height = h;
        } else if (name == "--safe-area") {
            auto v = value();
            if (!v) return missing("X,Y,W,H");
            const auto parts = Split(*v, ',');
            PixelArea a;
            if (parts.size() != 4 || !ParseInt(parts[0], a.x) || !ParseInt(parts[1], a.y) ||
                !ParseInt(parts[2], a.width) || !ParseInt(parts[3], a.height))
                return fail(
                    "--safe-area: expected X,Y,W,H in whole pixels (e.g. 0,40,540,880), "
                    "got " +
                    Quote(*v));
            if (a.x < 0 || a.y < 0 || a.width < 1 || a.height < 1)
                return fail("--safe-area: X and Y must be 0 or more and W and H at least 1, got " +
                            Quote(*v));
            o.safeArea = a;
        } else if (name == "--frame-time") {
            auto v = value();
            if (!v) return missing("S");
            double s = 0;
            if (!ParseDouble(*v, s) || s <= 0 || s > kMaxFrameTime)
                return fail(
                    "--frame-time: expected seconds above 0 and at most 10 (e.g. 0.0166), "
                    "got " +
                    Quote(*v));
            o.frameTime = s;
        } else if (name == "--open") {
            // An inline value could carry just one of the two words, so this form is refused
            // before anything is taken.
            if (inlineValue) return fail("--open: give CATEGORY and IMAGE as two arguments");
            auto category = value();
            auto image = value();
            // Both must be present and non-empty: --open flowers --headless leaves image none, and
            // the message quotes --headless.
            if (!category || !image || category->empty() || image->empty())
                return missing("CATEGORY IMAGE");
            o.open = OpenRequest{*category, *image};
        } else if (name.rfind("-", 0) == 0) {
            return fail("unknown option " + Quote(name) + " (see --help)");
        } else {
            return fail("unexpected argument " + Quote(name) + " (see --help)");
        }
        // Still set only when no branch took it, as in --headless=1.
        if (inlineValue) return fail(name + " takes no value");
    }

    if (o.open && !o.importFile.empty()) return fail("--import and --open cannot go together");
    // Waits for the final window size, since --size may follow --safe-area; without --size the
    // default width and height apply.
    if (o.safeArea) {
        const PixelArea& a = *o.safeArea;
        // With 0,40,540,880 in a 540x960 window the far edges are 540 and 920, so it fits;
        // touching the window's edge is allowed.
        if (a.x + a.width > o.width || a.y + a.height > o.height)
            return fail("--safe-area: " + std::to_string(a.x) + "," + std::to_string(a.y) + "," +
                        std::to_string(a.width) + "," + std::to_string(a.height) +
                        " does not fit in the " + std::to_string(o.width) + "x" +
                        std::to_string(o.height) + " window");
    }
    return o;
}

eng::Result<Options> ParseOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseOptions(args);
}

// Written by hand, not derived from the parser, so a new option or changed default has to be
// entered here too.
std::string Usage() {
    return "usage: numbloom [options]\n"
           "  --data-dir DIR         data folder (default: $XDG_DATA_HOME/numbloom)\n"
           "  --pictures-dir DIR     pictures folder for saved art (default: the XDG one)\n"
           "  --size WxH             window size in pixels (default 540x960)\n"
           "  --safe-area X,Y,W,H    safe area in pixels, origin bottom-left (default: the "
           "window)\n"
           "  --log FILE             also write every log line to FILE\n"
           "  --headless             no window: software renderer, fixed frame time; without\n"
           "                         --script it runs until it is stopped (Ctrl-C)\n"
           "  --frame-time S         fixed frame time in seconds (default 1/60 headless)\n"
           "  --script FILE          run an automation script; exit 0 when it ends, 1 when a\n"
           "                         command fails\n"
           "  --open CATEGORY IMAGE  open a picture on the colouring screen\n"
           "  --import FILE          make a picture of your own from the image FILE\n"
           "                         (PNG or JPEG): starts on its creation sheet\n"
           "  --showcase             open the interface toolkit's showcase\n"
           "  --help                 show this text\n"
           "Bad options exit with status 2.\n";
}

}  // namespace nb
