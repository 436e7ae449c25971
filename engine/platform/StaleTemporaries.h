#pragma once
// Cleaning up after saves that never finished. WriteFileAtomic (Files.h) writes into a
// hidden temporary beside its target, "." + name + ".tmp-" + six letters or digits, and
// renames it over the target; a process killed in between leaves the temporary behind. No
// write is in flight while a data folder is being opened, so every such file found then is
// stale.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace eng {

// A file name of WriteFileAtomic's temporaries (".Data.sav.tmp-a1B2c3").
bool IsWriteTemporaryName(std::string_view fileName);

// Deletes the regular files named like WriteFileAtomic's temporaries directly in folder and
// in its direct subfolders (symlinks are neither followed nor removed). Returns how many
// were deleted.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace eng
