#pragma once
// Whole-file reading and writing, and the few folder operations the game needs for its data
// folder. Nothing here throws for an I/O problem: a read or an operation that fails returns
// an error whose text names the path and the system's reason ("cannot write /a/b: No space
// left on device") and whose kind comes from the system's errno (ErrorKindOfErrno: no
// space, too large, not found, refused, else io). Paths are plain filesystem paths; any
// thread.
//
// Writes are atomic: the bytes go to a temporary file in the same folder, which is flushed
// to disk and then renamed over the target. A reader therefore sees the old content or the
// new, never a part; after a failure the old content is intact and the temporary is gone.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

// The whole content of a regular file; an error when it is missing, not a regular file
// (folder, device, pipe) or cannot be read.
Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);

// The same as text, byte for byte (no decoding, no newline translation).
Result<std::string> ReadTextFile(const std::filesystem::path& path);

// Replaces the file at path with bytes (temporary + fsync + rename). The folder must exist.
// The new file has mode 0644. On failure leaves the old content as it was and removes the
// temporary.
Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// path made absolute against the working folder; path as given when that cannot be done
// (the working folder was removed, say). Never throws.
std::filesystem::path AbsoluteOrSame(const std::filesystem::path& path);

// True when something (file, folder, anything) exists at path.
bool Exists(const std::filesystem::path& path);
// True for a regular file (symlinks followed).
bool IsFile(const std::filesystem::path& path);
// True for a folder (symlinks followed).
bool IsFolder(const std::filesystem::path& path);

// Deletes the file at path. Succeeds when no file is there afterwards (also when there was
// none); an error when it could not be deleted or path is a folder.
Status RemoveFile(const std::filesystem::path& path);

// Deletes the folder at path with everything in it. Succeeds when nothing is there
// afterwards (also when there was nothing); an error when something remains or path is not
// a folder.
Status RemoveFolder(const std::filesystem::path& path);

// Creates the folder and any missing parents. Succeeds when it exists as a folder
// afterwards.
Status CreateFolder(const std::filesystem::path& path);

// The regular files directly in folder (not in its subfolders) whose extension is
// `extension` (with its dot, ASCII case ignored: ".png" matches "a.PNG"); an empty
// extension lists every file. Full paths, sorted by name; empty for a missing folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

}  // namespace eng
