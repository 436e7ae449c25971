// numbloom: the game. Options and the automation protocol are described by `numbloom --help`
// and game/shell/Options.h, game/shell/Script.h.

#include "game/shell/App.h"

int main(int argc, char** argv) {
    return nb::RunNumbloom(argc, argv);
}
