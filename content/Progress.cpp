/*
 * Draws a single status line that each update overwrites, holding back updates by time so that
 * frequent calls stay cheap, and wipes it at the end.
 */
#include "content/Progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace content {

std::FILE* TerminalProgress::TerminalStderr() {
    return isatty(fileno(stderr)) ? stderr : nullptr;
}

TerminalProgress::TerminalProgress(std::string label, std::FILE* out,
                                   std::chrono::milliseconds delay,
                                   std::chrono::milliseconds interval)
    : label_(std::move(label)), out_(out), delay_(delay), interval_(interval) {}

TerminalProgress::~TerminalProgress() {
    Finish();
}

void TerminalProgress::Update(std::string_view stage, double fraction) {
    if (!out_) return;
    const Clock::time_point now = Clock::now();
    // The delay counts from construction, so a run that ends sooner prints nothing.
    if (now - start_ < delay_) return;
    // The first line skips the interval test, as last_ holds no real time yet.
    if (shown_ && now - last_ < interval_) return;
    last_ = now;
    shown_ = true;
    const int percent = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100));
    // Carriage return and erase-line keep it on one line of the terminal.
    std::fprintf(out_, "\r\x1b[K%s: %.*s %d%%", label_.c_str(), static_cast<int>(stage.size()),
                 stage.data(), percent);
    std::fflush(out_);
}

void TerminalProgress::Finish() {
    if (!out_ || !shown_) return;
    std::fprintf(out_, "\r\x1b[K");
    std::fflush(out_);
    // Makes a repeated call, such as the destructor's after an explicit Finish, do nothing.
    shown_ = false;
}

}  // namespace content
