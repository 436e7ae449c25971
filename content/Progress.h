#pragma once
// Progress of a long run on the terminal: one line on stderr, rewritten in place
// ("numbloom-picture: cat.svg: tracing 40%"), shown only when stderr is a terminal and only
// once the run has lasted a moment, and erased when the run ends. Output that goes to a
// file or a pipe never sees it.

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace content {

class TerminalProgress {
  public:
    // stderr when it is a terminal, else null (no progress).
    static std::FILE* TerminalStderr();

    // Writes to out (null: shows nothing), starting after delay, at most every interval.
    TerminalProgress(std::string label, std::FILE* out,
                     std::chrono::milliseconds delay = std::chrono::milliseconds(300),
                     std::chrono::milliseconds interval = std::chrono::milliseconds(100));
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // The run is at fraction (0..1) of stage.
    void Update(std::string_view stage, double fraction);
    // Erases the line, if one was shown.
    void Finish();

  private:
    using Clock = std::chrono::steady_clock;
    std::string label_;
    std::FILE* out_ = nullptr;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_{};
    std::chrono::milliseconds delay_;
    std::chrono::milliseconds interval_;
    bool shown_ = false;
};

}  // namespace content
