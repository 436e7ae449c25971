/*
 * Turns script text into a list of checked commands, so the code that runs them can rely on
 * argument counts and ranges. LoadScript reads a file within the size limit and hands it to
 * ParseScript, which cuts it into lines and looks each command name up, first among the built-in
 * ones and then among the extra ones. ParseArguments checks a built-in command's arguments and
 * stores them as numbers or text. Parsing ends at the first error, returned as one line with its
 * place.
 */
#include "game/shell/Script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace nb {
namespace {

// What a built-in command takes.
struct Syntax {
    CommandKind kind;
    const char* usage;  // the arguments, as the failure messages show them
};

// The usage text serves messages only. What is accepted is decided in ParseArguments, so a new
// command needs an entry here and a case there.
const std::map<std::string, Syntax, std::less<>>& BuiltIns() {
    static const std::map<std::string, Syntax, std::less<>> table = {
        {"wait-frames", {CommandKind::WaitFrames, "N"}},
        {"wait", {CommandKind::Wait, "SECONDS"}},
        {"tap", {CommandKind::Tap, "X Y"}},
        {"drag", {CommandKind::Drag, "X1 Y1 X2 Y2 FRAMES"}},
        {"pinch", {CommandKind::Pinch, "X Y FROM TO FRAMES"}},
        {"wheel", {CommandKind::Wheel, "X Y STEPS"}},
        {"key", {CommandKind::Key, "back|+|-|0"}},
        {"tap-object", {CommandKind::TapObject, "PATH"}},
        {"tap-region", {CommandKind::TapRegion, "ID"}},
        {"wait-scene", {CommandKind::WaitScene, "NAME [SECONDS]"}},
        {"screenshot", {CommandKind::Screenshot, "FILE"}},
        {"expect-log", {CommandKind::ExpectLog, "TEXT"}},
        {"wait-log", {CommandKind::WaitLog, "TEXT"}},
        {"quit", {CommandKind::Quit, ""}},
    };
    return table;
}

// Carriage returns count as blank, so a script with CRLF line ends parses like one with plain
// newlines. The newline is not listed because ParseScript has already cut the text there.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        std::size_t j = i;
        while (j < s.size() && !IsBlank(s[j])) ++j;
        if (j > i) words.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

// The whole word must be one finite number. from_chars stops at the first character it cannot use,
// so "12px" would pass as 12 without the test on ptr. It also accepts "inf" and "nan", which
// isfinite turns away.
bool ParseNumber(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// The range test belongs here because ScriptRunner casts these values to int, which is undefined
// for a double that does not fit.
bool IsWhole(double v) {
    return std::floor(v) == v && v >= INT_MIN && v <= INT_MAX;
}

// Parses the arguments of one built-in command into c; returns the reason when they are bad.
std::string ParseArguments(ScriptCommand& c, std::string_view rest, const char* usage) {
    // Built up front because the cases below share it. Quit has an empty usage, so "quit now"
    // gives "expected no arguments, got 'now'".
    const std::string expected = std::string("expected ") + (*usage ? usage : "no arguments") +
                                 ", got '" + std::string(rest) + "'";
    // Demands exactly count words and fills c.numbers. The checks below call it first in an ||
    // chain, so c.numbers is not indexed until it has the right size.
    auto numbers = [&](std::size_t count) {
        if (c.words.size() != count) return false;
        c.numbers.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            if (!ParseNumber(c.words[i], c.numbers[i])) return false;
        return true;
    };
    auto nonNegative = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (c.numbers[i] < 0) return false;
        return true;
    };

    switch (c.kind) {
        case CommandKind::WaitFrames:
            if (!numbers(1) || !IsWhole(c.numbers[0]) || c.numbers[0] < 0)
                return expected + " (a whole number of frames, 0 or more)";
            return {};
        case CommandKind::Wait:
            if (!numbers(1) || c.numbers[0] < 0) return expected + " (seconds, 0 or more)";
            return {};
        case CommandKind::Tap:
            if (!numbers(2) || !nonNegative(0, 2)) return expected + " (pixels, 0 or more)";
            return {};
        case CommandKind::Drag:
            // At least one frame is needed because ScriptRunner divides by the frame count to
            // place the finger.
            if (!numbers(5) || !nonNegative(0, 4) || !IsWhole(c.numbers[4]) || c.numbers[4] < 1)
                return expected + " (pixels, then a whole number of frames, 1 or more)";
            return {};
        case CommandKind::Pinch:
            if (!numbers(5) || !nonNegative(0, 2) || c.numbers[2] <= 0 || c.numbers[3] <= 0 ||
                !IsWhole(c.numbers[4]) || c.numbers[4] < 1)
                return expected +
                       " (a centre in pixels, distances above 0, a whole number of frames)";
            return {};
        case CommandKind::Wheel:
            if (!numbers(3) || !nonNegative(0, 2) || !IsWhole(c.numbers[2]) || c.numbers[2] == 0)
                return expected + " (pixels, then a whole number of steps other than 0)";
            return {};
        case CommandKind::Key:
            if (c.words.size() != 1 || (c.words[0] != "back" && c.words[0] != "+" &&
                                        c.words[0] != "-" && c.words[0] != "0"))
                return expected;
            c.text = c.words[0];
            return {};
        case CommandKind::TapRegion:
            if (!numbers(1) || !IsWhole(c.numbers[0]) || c.numbers[0] < 0)
                return expected + " (a region id, 0 or more)";
            return {};
        case CommandKind::WaitScene:
            if (c.words.empty() || c.words.size() > 2) return expected;
            c.text = c.words[0];
            c.numbers = {10.0};
            if (c.words.size() == 2 &&
                (!ParseNumber(c.words[1], c.numbers[0]) || c.numbers[0] <= 0))
                return expected + " (seconds above 0)";
            return {};
        case CommandKind::TapObject:
        case CommandKind::Screenshot:
            if (rest.empty()) return expected;
            c.text = std::string(rest);
            return {};
        case CommandKind::ExpectLog:
        case CommandKind::WaitLog:
            // The size test keeps a lone quote as text, since one character would otherwise serve
            // as both opening and closing quote. An empty pair of quotes shrinks to nothing and is
            // refused below.
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                rest = rest.substr(1, rest.size() - 2);
            if (rest.empty()) return expected;
            c.text = std::string(rest);
            return {};
        case CommandKind::Quit:
            if (!c.words.empty()) return expected;
            return {};
        case CommandKind::Extra:
            return {};
    }
    return {};
}

}  // namespace

std::string Script::Where(std::string_view file, int line, std::string_view message) {
    std::string out(file);
    if (line > 0) out += ":" + std::to_string(line);
    out += ": ";
    out += message;
    return out;
}

eng::Result<Script> ParseScript(std::string_view text, std::string file,
                                const ExtraCommandNames& extras) {
    Script script;
    script.file = std::move(file);
    int lineNumber = 0;
    std::size_t start = 0;
    // With "quit\n" the first pass finds the newline at 4 and sets start to 5, the size. A second
    // pass sees an empty line, skips it and sets start to 6, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        std::size_t nameEnd = 0;
        while (nameEnd < line.size() && !IsBlank(line[nameEnd])) ++nameEnd;
        ScriptCommand c;
        c.line = lineNumber;
        c.name = std::string(line.substr(0, nameEnd));
        const std::string_view rest = Trim(line.substr(nameEnd));
        c.words = Words(rest);

        std::string error;
        // Built-in names are looked up first, so an extra command of the same name does not
        // replace one. Extra commands get no argument check here; their handlers receive the words
        // as written.
        if (const auto it = BuiltIns().find(c.name); it != BuiltIns().end()) {
            c.kind = it->second.kind;
            error = ParseArguments(c, rest, it->second.usage);
            if (!error.empty()) error = c.name + ": " + error;
        } else if (extras.count(c.name) > 0) {
            c.kind = CommandKind::Extra;
        } else {
            error = "unknown command '" + c.name + "'";
        }
        if (!error.empty()) {
            return eng::Error(Script::Where(script.file, lineNumber, error));
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

eng::Result<Script> LoadScript(const std::string& path, const ExtraCommandNames& extras) {
    auto failed = [&path](const std::string& why) {
        return eng::Error(Script::Where(path, 0, why));
    };
    std::error_code ec;
    std::ifstream in;
    // A directory or device is turned away before opening, and the error_code form returns false
    // instead of throwing when the path cannot be examined.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) return failed("cannot read the script");
    // Read in chunks and give up past the limit: a longer file is never held whole.
    std::string text;
    char chunk[64 * 1024];
    // The last chunk is usually short: read then fails, but gcount is above zero and its bytes
    // must be kept. The following read yields none and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes)
            return failed("the script is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                          " MB");
    }
    // Reaching the end of the file sets eof and fail but not bad, so this catches only a real read
    // error.
    if (in.bad()) return failed("cannot read the script");
    return ParseScript(text, path, extras);
}

}  // namespace nb
