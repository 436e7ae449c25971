/*
 * Turns each message into a single line, then passes it to the registered sinks under the
 * registry's mutex, or to stderr when there are none. MemoryLog is itself such a sink: its
 * callback appends to a State with a mutex of its own, so reading the stored lines doesn't hold up
 * the registry.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

// The log is the one process-wide facility of the engine, like stderr itself.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::string Log::Format(LogLevel level, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string line;
    switch (level) {
        case LogLevel::Info:
            break;
        case LogLevel::Warning:
            line = "warning: ";
            break;
        case LogLevel::Error:
            line = "error: ";
            break;
    }
    line.reserve(line.size() + text.size());
    // With the trailing break already gone, "a\r\nb\n" comes out as "a | b": the '\r' is skipped
    // and the inner '\n' replaced.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') continue;
        if (c == '\n') {
            line += " | ";
        } else {
            line += c;
        }
    }
    return line;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string line = Format(level, text);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.sinks.empty()) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    // Sinks run with the non-recursive mutex held, so a sink must not log, add or remove sinks
    // itself. They are called in id order, which is the order they were added.
    for (auto& [id, sink] : r.sinks) sink(level, line);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

int Log::AddSink(Sink sink) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    int id = r.nextId++;
    r.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.sinks.erase(id);
}

struct MemoryLog::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

MemoryLog::MemoryLog() : state_(std::make_unique<State>()) {
    // The callback captures the heap-allocated State rather than the MemoryLog.
    State* s = state_.get();
    id_ = Log::AddSink([s](LogLevel, const std::string& line) {
        std::lock_guard lock(s->mutex);
        s->lines.push_back(line);
    });
}

MemoryLog::~MemoryLog() {
    // Runs before state_ is freed, and waits for the registry's mutex, so no Write can still be
    // using the State.
    Log::RemoveSink(id_);
}

std::vector<std::string> MemoryLog::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool MemoryLog::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int MemoryLog::Count(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    int n = 0;
    // A line counts once, however often the text occurs in it.
    for (const auto& l : state_->lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

void MemoryLog::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace eng
