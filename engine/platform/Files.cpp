#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

namespace {

// "<what> <path>: <reason>", the one shape of every failure here.
Error Failure(ErrorKind kind, std::string_view what, const fs::path& path,
              std::string_view reason) {
    return Error(kind, std::string(what) + " " + path.string() + ": " + std::string(reason));
}

// The same with errno's reason and kind.
Error LastFailure(std::string_view what, const fs::path& path) {
    const int code = errno;
    return Failure(ErrorKindOfErrno(code), what, path, std::strerror(code));
}

// The same with a filesystem library's error code.
Error CodeFailure(std::string_view what, const fs::path& path, const std::error_code& code) {
    return Failure(ErrorKindOf(code), what, path, code.message());
}

// Closes a POSIX descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (it can report a late write error).
    bool Close() {
        int fd = fd_;
        // Cleared before closing, so the destructor does not close the number again, even when
        // this close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_ = -1;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // A write may take only part of the data: if 4096 of 10000 bytes are taken, the next round
        // sends the remaining 5904.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename durable; a failure here does not undo the write, so it is ignored.
void SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) ::fsync(dir.Get());
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Only A to Z are folded, whatever the locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    // O_NONBLOCK keeps a named pipe from blocking the open; it is refused just below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.Valid()) return LastFailure("cannot open", path);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return LastFailure("cannot read", path);
    if (!S_ISREG(info.st_mode))
        return Failure(ErrorKind::kIo, "cannot read", path, "not a regular file");

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastFailure("cannot read", path);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

Result<std::string> ReadTextFile(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = NB_TRY(ReadFile(path));
    return std::string(bytes.begin(), bytes.end());
}

Status WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (!path.has_filename())
        return Failure(ErrorKind::kIo, "cannot write", path, "not a file name");

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // A hidden name beside the target: same filesystem, so the rename is atomic. Opening a
    // data folder removes leftovers of this naming (StaleTemporaries.h).
    std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (!file.Valid()) return LastFailure("cannot write", path);

    auto discard = [&]() -> Status {
        const Error failure = LastFailure("cannot write", path);  // before close and unlink
        if (file.Valid()) file.Close();
        ::unlink(temp.c_str());
        return failure;
    };
    if (!WriteAll(file.Get(), bytes)) return discard();
    if (::fchmod(file.Get(), 0644) != 0) return discard();
    if (::fsync(file.Get()) != 0) return discard();
    if (!file.Close()) return discard();
    if (::rename(temp.c_str(), path.c_str()) != 0) return discard();
    SyncFolder(folder);
    return Ok();
}

Status WriteFileAtomic(const fs::path& path, std::string_view text) {
    return WriteFileAtomic(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

fs::path AbsoluteOrSame(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // Falls back to the path as given when it cannot be made absolute.
    return ec ? path : absolute;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // Does not follow links, so a symlink whose target is gone still counts as existing; IsFile
    // and IsFolder do follow them.
    return fs::exists(fs::symlink_status(path, ec));
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Status RemoveFile(const fs::path& path) {
    std::error_code ec;
    // The link itself, not its target: removing a symlink must not touch what it points to.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return Ok();
    if (ec) return CodeFailure("cannot remove", path, ec);
    if (fs::is_directory(status))
        return Failure(ErrorKind::kIo, "cannot remove", path, "it is a folder");
    fs::remove(path, ec);
    if (ec) return CodeFailure("cannot remove", path, ec);
    return Ok();
}

Status RemoveFolder(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return Ok();
    if (ec) return CodeFailure("cannot remove", path, ec);
    if (!fs::is_directory(fs::status(path, ec)))
        return Failure(ErrorKind::kIo, "cannot remove", path, "not a folder");
    // remove_all removes a symlink to a folder as a link, leaving its target alone.
    fs::remove_all(path, ec);
    if (ec) return CodeFailure("cannot remove", path, ec);
    if (Exists(path))
        return Failure(ErrorKind::kIo, "cannot remove", path, "something is left in it");
    return Ok();
}

Status CreateFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (IsFolder(path)) return Ok();
    if (ec) return CodeFailure("cannot create the folder", path, ec);
    return Failure(ErrorKind::kIo, "cannot create the folder", path, "something else is there");
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // An error ends the walk and keeps what was found so far; a folder that cannot be opened gives
    // an empty list.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        // The extension includes its dot, as in ".png", which also matches "A.PNG"; an empty one
        // accepts every regular file.
        if (!extension.empty() &&
            !EqualsIgnoringAsciiCase(it->path().extension().string(), extension))
            continue;
        files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable. Names compare as
    // text: "10.png" comes before "9.png".
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

}  // namespace eng
