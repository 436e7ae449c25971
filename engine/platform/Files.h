#pragma once
// Whole-file reading and writing, and the few folder operations the game needs for its data
// folder. Nothing here throws for an I/O problem: reads return none, the other operations
// return false (and, where asked, the reason). Paths are plain filesystem paths; any thread.
//
// Writes are atomic: the bytes go to a temporary file in the same folder, which is flushed
// to disk and then renamed over the target. A reader therefore sees the old content or the
// new, never a part; after a failure the old content is intact and the temporary is gone.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {

// The whole content of a regular file; none when it is missing, not a regular file
// (folder, device, pipe) or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);

// The same as text, byte for byte (no decoding, no newline translation).
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Replaces the file at path with bytes (temporary + fsync + rename). The folder must exist.
// The new file has mode 0644. On failure returns false, sets *error when given, leaves the
// old content as it was and removes the temporary.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path,
                                   std::span<const std::uint8_t> bytes,
                                   std::error_code* error = nullptr);
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text,
                                   std::error_code* error = nullptr);

// True when something (file, folder, anything) exists at path.
bool Exists(const std::filesystem::path& path);
// True for a regular file (symlinks followed).
bool IsFile(const std::filesystem::path& path);
// True for a folder (symlinks followed).
bool IsFolder(const std::filesystem::path& path);

// Deletes the file at path. True when no file is there afterwards (also when there was
// none); false when it could not be deleted or path is a folder.
bool RemoveFile(const std::filesystem::path& path);

// Deletes the folder at path with everything in it. True when nothing is there afterwards
// (also when there was nothing); false when something remains or path is not a folder.
bool RemoveFolder(const std::filesystem::path& path);

// Creates the folder and any missing parents. True when it exists as a folder afterwards.
bool CreateFolder(const std::filesystem::path& path);

// The regular files directly in folder (not in its subfolders) whose extension is
// `extension` (with its dot, ASCII case ignored: ".png" matches "a.PNG"); an empty
// extension lists every file. Full paths, sorted by name; empty for a missing folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

}  // namespace eng
