#pragma once
// The engine's log: every message is one line, marked by its level.
//
//   info:    "text"
//   warning: "warning: text"
//   error:   "error: text"
//
// A message that contains line breaks is folded onto one line (trailing breaks dropped,
// inner ones shown as " | "), so that a log file holds exactly one entry per line.
// Sinks receive the finished line; the log is safe to call from any thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string& line)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The line that Write would hand to the sinks for this message.
    static std::string Format(LogLevel level, std::string_view text);

    // Adds a sink; returns an id for RemoveSink. Lines go to stderr while no sink is set.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// A sink that keeps every line in memory while it lives; tests read the log through it.
class MemoryLog {
  public:
    MemoryLog();
    ~MemoryLog();
    MemoryLog(const MemoryLog&) = delete;
    MemoryLog& operator=(const MemoryLog&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;  // some line contains text
    int Count(std::string_view text) const;      // lines containing text
    void Clear();

  private:
    struct State;
    std::unique_ptr<State> state_;
    int id_;
};

}  // namespace eng
