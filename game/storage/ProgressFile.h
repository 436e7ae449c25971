#pragma once
// ProgressFile: the progress file "/Data.sav" in the data folder, which holds one
// ProgressRecord per picture the player has saved, oldest save first (JSON, see ProgressJson).
//
// Writes replace the whole file atomically (temporary + rename), so a crash or a full disk
// never leaves a half-written file. A file that exists but cannot be read whole is never
// lost: Read salvages every record that is still whole (ProgressSalvage.h), and
// ReplaceDamaged keeps the damaged file under a free name beside it while the salvaged
// records are written in its place; when that write fails, the damaged file stays where it
// was and nothing else remains.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/storage/ProgressRecord.h"

namespace nb {

// What reading the progress file found.
struct ProgressRead {
    enum class Status {
        Missing,     // no file: no records yet
        Read,        // records holds the file's records, in file order
        Unreadable,  // a file is there but is no sound progress list; error says why
    };
    Status status = Status::Missing;
    // Read: the file's records. Unreadable: the records salvaged from it, in file order.
    std::vector<ProgressRecord> records;
    std::size_t dropped = 0;  // Unreadable: the records that could not be salvaged
    std::string error;
};

class ProgressFile {
  public:
    ProgressFile() = delete;

    // Name of the file, appended to the data folder's path.
    static constexpr std::string_view kName = "/Data.sav";
    // Suffix of the name an unreadable file is kept under ("Data.sav.unreadable", then
    // "Data.sav.unreadable-2", ...).
    static constexpr std::string_view kAsideSuffix = ".unreadable";

    // The progress file of the data folder (dataFolder has no trailing slash).
    static std::filesystem::path PathIn(std::string_view dataFolder);

    // Reads the file at path.
    static ProgressRead Read(const std::filesystem::path& path);
    // Replaces the file at path with records, pretty-printed. An error (naming the path and
    // the reason) when it could not be written; the old file is then as it was.
    static eng::Status Write(const std::filesystem::path& path,
                             const std::vector<ProgressRecord>& records);
    // Moves the file at path to the first free name path + kAsideSuffix (+ "-2", "-3", ...)
    // and returns that name; none when it could not be moved (it is then still at path).
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
    // Keeps the damaged file at path under the first free name path + kAsideSuffix (+ "-2",
    // ...), then replaces path with records. Returns the name it is kept under; on failure
    // (the error says why) the damaged file is still at path and no copy of it is left.
    static eng::Result<std::filesystem::path> ReplaceDamaged(
        const std::filesystem::path& path, const std::vector<ProgressRecord>& records);
    // The first record of picture (categoryId, imageId) in records, or records.end(). A
    // record belongs to a picture only when both its ids match; later records of the same
    // picture are duplicates and never count.
    static std::vector<ProgressRecord>::iterator FindRecord(std::vector<ProgressRecord>& records,
                                                            std::int32_t categoryId,
                                                            std::int32_t imageId);
    static std::vector<ProgressRecord>::const_iterator FindRecord(
        const std::vector<ProgressRecord>& records, std::int32_t categoryId, std::int32_t imageId);
    // Takes the first record of picture (categoryId, imageId) out of records and returns it;
    // none when records holds none. The other records keep their order.
    static std::optional<ProgressRecord> RemoveRecord(std::vector<ProgressRecord>& records,
                                                      std::int32_t categoryId,
                                                      std::int32_t imageId);
    // Removes the first record of picture (categoryId, imageId) from the file at path and
    // writes the rest back; a missing file is written with no records. Returns the records
    // written; an error (saying why) when the file is unreadable (it is left alone) or cannot
    // be written.
    static eng::Result<std::vector<ProgressRecord>> RemoveRecord(const std::filesystem::path& path,
                                                                 std::int32_t categoryId,
                                                                 std::int32_t imageId);
};

}  // namespace nb
