#pragma once
// The numbloom program: options, log, platform services, window, engine, interface and the
// main loop, plus an automation script when one is given.
//
// Exit statuses: 0 when the run ends normally (window closed, script ended or `quit`);
// 1 when a script command fails (one line naming the script line) or the program cannot
// start (one line saying why); 2 for a bad command line (one line).

namespace nb {

// Runs the program with the process's arguments; returns its exit status.
int RunNumbloom(int argc, char** argv);

}  // namespace nb
