#pragma once
// Automation scripts: the text format and its parser.
//
// One command per line; blank lines and lines whose first non-blank character is '#' are
// skipped. Screen coordinates are pixels with the origin at the TOP-LEFT corner.
//
//   wait-frames N                 let N frames pass (N >= 0)
//   wait SECONDS                  let SECONDS of game time pass
//   tap X Y                       touch down and up at (X, Y)
//   drag X1 Y1 X2 Y2 FRAMES       one finger down at 1, moved to 2 in FRAMES steps, released
//   pinch X Y FROM TO FRAMES      two fingers centred on (X, Y), their distance FROM -> TO
//   wheel X Y STEPS               mouse wheel at (X, Y), one step per frame; positive zooms in
//   key back / key + / key - / key 0   the back key, or zoom in / out / full view, one frame
//   tap-object PATH               tap the centre of the active object at PATH (names joined
//                                 by '/' from the screen root; the rest of the line)
//   tap-region ID                 on the colouring screen, tap region ID's label position
//   wait-scene NAME [SECONDS]     wait until screen NAME is active and has been drawn
//                                 (fail after SECONDS of game time, default 10)
//   screenshot FILE               write the next drawn frame as PNG (the rest of the line)
//   expect-log TEXT               fail unless a log line so far contains TEXT (the rest of
//                                 the line; surrounding double quotes are dropped)
//   wait-log TEXT                 wait until a log line contains TEXT (as expect-log; fail
//                                 after 10 s of game time): for work done off the frame, such
//                                 as a picture read on its worker thread
//   quit                          end the run
//
// The game may add commands of its own (ScriptCommands); their arguments are the words
// after the command.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace nb {

enum class CommandKind {
    WaitFrames,
    Wait,
    Tap,
    Drag,
    Pinch,
    Wheel,
    Key,
    TapObject,
    TapRegion,
    WaitScene,
    Screenshot,
    ExpectLog,
    WaitLog,
    Quit,
    Extra,  // a command the game registered
};

// One parsed line.
struct ScriptCommand {
    CommandKind kind = CommandKind::Quit;
    int line = 0;                    // 1-based line number in the file
    std::string name;                // the command word as written ("tap", "wait-scene", ...)
    std::vector<double> numbers;     // numeric arguments in order (see the table above)
    std::string text;                // PATH, NAME, FILE, TEXT or the key's name
    std::vector<std::string> words;  // every argument word as written
};

// A parsed script.
struct Script {
    std::string file;  // the name failures are reported under
    std::vector<ScriptCommand> commands;
    // The one-line form of a failure: "<file>:<line>: <message>" ("<file>: <message>" for
    // line 0).
    static std::string Where(std::string_view file, int line, std::string_view message);
};

// The command words the parser knows besides the built-in ones.
using ExtraCommandNames = std::set<std::string, std::less<>>;

// Parses script text; file names it in failures. The error is the first bad line in the
// Where form ("<file>:<line>: <command>: <reason>").
eng::Result<Script> ParseScript(std::string_view text, std::string file,
                                const ExtraCommandNames& extras = {});

// The largest script file LoadScript reads.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

// Reads and parses a script file; one that cannot be read, or is larger than
// kMaxScriptBytes, is an error on line 0 ("<file>: cannot read the script").
eng::Result<Script> LoadScript(const std::string& path, const ExtraCommandNames& extras = {});

}  // namespace nb
