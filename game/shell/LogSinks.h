#pragma once
// The program's log outputs, for as long as this object lives: every line goes to stderr,
// to the --log file when one is given (one line each, flushed at once so that nothing is
// lost when the program ends abruptly), and to memory, where automation scripts look for
// lines with expect-log.

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace nb {

class LogSinks {
  public:
    LogSinks();
    ~LogSinks();
    LogSinks(const LogSinks&) = delete;
    LogSinks& operator=(const LogSinks&) = delete;

    // Starts writing every line to path too (replacing the file); an error names the path
    // and the reason when it cannot be opened.
    eng::Status OpenFile(const std::string& path);

    // Every line logged since this object was made.
    const eng::MemoryLog& Memory() const { return memory_; }

  private:
    eng::MemoryLog memory_;
    int consoleSink_ = 0;
    int fileSink_ = 0;
    std::shared_ptr<std::ofstream> file_;  // shared with the file sink
};

}  // namespace nb
