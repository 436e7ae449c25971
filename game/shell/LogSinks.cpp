/*
 * Adds one sink for stderr and at most one for a file, using a zero id to mean no file sink, and
 * removes them on destruction.
 */
#include "game/shell/LogSinks.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nb {

LogSinks::LogSinks() {
    consoleSink_ = eng::Log::AddSink(
        [](eng::LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
}

LogSinks::~LogSinks() {
    if (fileSink_) eng::Log::RemoveSink(fileSink_);
    eng::Log::RemoveSink(consoleSink_);
}

eng::Status LogSinks::OpenFile(const std::string& path) {
    auto file = std::make_shared<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) return eng::Error("cannot write '" + path + "': " + std::strerror(errno));
    // Only a successful open gets here, so after a failure an earlier log file keeps receiving
    // lines.
    if (fileSink_) eng::Log::RemoveSink(fileSink_);
    file_ = file;
    fileSink_ = eng::Log::AddSink([file](eng::LogLevel, const std::string& line) {
        *file << line << '\n';
        file->flush();
    });
    return eng::Ok();
}

}  // namespace nb
