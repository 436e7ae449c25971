/*
 * Reads, rewrites and edits the progress list on disk, keeping no state between calls. Read parses
 * the file as a whole and turns to salvage when that fails; the status tells the caller which of
 * the two the records came from. SetAside and ReplaceDamaged both keep a bad file under a free
 * name, but only ReplaceDamaged puts a new file in its place. Removing a record by path chains
 * Read, the removal in memory and Write.
 */
#include "game/storage/ProgressFile.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/Files.h"
#include "game/storage/ProgressJson.h"
#include "game/storage/ProgressSalvage.h"

namespace nb {

std::filesystem::path ProgressFile::PathIn(std::string_view dataFolder) {
    return std::filesystem::path(std::string(dataFolder) + std::string(kName));
}

ProgressRead ProgressFile::Read(const std::filesystem::path& path) {
    ProgressRead result;
    if (!eng::Exists(path)) return result;
    // Set before the read so that both failure returns below carry it; only a complete parse
    // changes it.
    result.status = ProgressRead::Status::Unreadable;
    const eng::Result<std::string> text = eng::ReadTextFile(path);
    // Without text there is nothing to salvage: records stays empty and dropped stays 0, which
    // here does not mean that the file held no records.
    if (!text) {
        result.error = "cannot be read";
        return result;
    }
    JsonRead json = ProgressJson::FromJson(*text);
    if (!json.ok()) {
        result.error = json.error();
        SalvagedProgress salvaged = SalvageProgress(*text);
        result.records = std::move(salvaged.records);
        result.dropped = salvaged.dropped;
        return result;
    }
    result.status = ProgressRead::Status::Read;
    result.records = std::move(json).value();
    return result;
}

eng::Status ProgressFile::Write(const std::filesystem::path& path,
                                const std::vector<ProgressRecord>& records) {
    return eng::WriteFileAtomic(path, ProgressJson::ToJson(records, true));
}

std::optional<std::filesystem::path> ProgressFile::SetAside(const std::filesystem::path& path) {
    const std::string base = path.string() + std::string(kAsideSuffix);
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (eng::Exists(aside)) continue;
        std::error_code code;
        std::filesystem::rename(path, aside, code);
        // A failed rename ends the search; the next number is tried only when a name is taken.
        if (code) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

namespace {

// A second name for the file at from (a hard link: no bytes are copied, so it works on a
// full disk), or, where links are not supported, a copy. The name must be free.
bool KeepAs(const std::filesystem::path& from, const std::filesystem::path& to,
            std::error_code& code) {
    // After a link both names lead to the same data, so path must later be replaced by a rename,
    // as Write does. Writing into the file in place would change the kept one too.
    std::filesystem::create_hard_link(from, to, code);
    if (!code) return true;
    // A separate code, so that when the copy fails as well the caller still gets the link's error.
    std::error_code copyCode;
    if (std::filesystem::copy_file(from, to, copyCode)) {
        code.clear();
        return true;
    }
    (void)eng::RemoveFile(to);
    return false;
}

}  // namespace

eng::Result<std::filesystem::path> ProgressFile::ReplaceDamaged(
    const std::filesystem::path& path, const std::vector<ProgressRecord>& records) {
    const std::string base = path.string() + std::string(kAsideSuffix);
    std::optional<std::filesystem::path> aside;
    std::error_code code;
    for (int n = 1; n < 1000 && !aside; ++n) {
        std::filesystem::path name = n == 1 ? base : base + "-" + std::to_string(n);
        if (eng::Exists(name)) continue;
        if (!KeepAs(path, name, code))
            return eng::Error(eng::ErrorKindOf(code), "cannot keep it aside: " + code.message());
        aside = std::move(name);
    }
    if (!aside) return eng::Error("cannot keep it aside: no free name");
    // The damaged file already has its second name here, so replacing path cannot lose it.
    if (const eng::Status written = Write(path, records); !written) {
        (void)eng::RemoveFile(*aside);  // the damaged file is still at path
        return eng::Error(written.kind(), "cannot write the salvaged records: " + written.error());
    }
    return *aside;
}

namespace {

// The first record of picture (categoryId, imageId), for records const or not.
template <typename Records>
auto FirstRecordOf(Records& records, std::int32_t categoryId, std::int32_t imageId) {
    return std::find_if(records.begin(), records.end(), [&](const ProgressRecord& r) {
        return r.categoryID == categoryId && r.imageID == imageId;
    });
}

}  // namespace

std::vector<ProgressRecord>::iterator ProgressFile::FindRecord(std::vector<ProgressRecord>& records,
                                                               std::int32_t categoryId,
                                                               std::int32_t imageId) {
    return FirstRecordOf(records, categoryId, imageId);
}

std::vector<ProgressRecord>::const_iterator ProgressFile::FindRecord(
    const std::vector<ProgressRecord>& records, std::int32_t categoryId, std::int32_t imageId) {
    return FirstRecordOf(records, categoryId, imageId);
}

std::optional<ProgressRecord> ProgressFile::RemoveRecord(std::vector<ProgressRecord>& records,
                                                         std::int32_t categoryId,
                                                         std::int32_t imageId) {
    const auto found = FindRecord(records, categoryId, imageId);
    if (found == records.end()) return std::nullopt;
    // Taken out before the erase, which shifts later records into this slot and invalidates found.
    ProgressRecord record = std::move(*found);
    records.erase(found);
    return record;
}

eng::Result<std::vector<ProgressRecord>> ProgressFile::RemoveRecord(
    const std::filesystem::path& path, std::int32_t categoryId, std::int32_t imageId) {
    ProgressRead read = Read(path);
    // After a salvage read.records may be only part of the file, and writing it back would drop
    // the rest for good.
    if (read.status == ProgressRead::Status::Unreadable)
        return eng::Error("the progress file cannot be read; left alone: " + read.error);
    (void)RemoveRecord(read.records, categoryId, imageId);
    // The file is rewritten even when no record matched.
    if (const eng::Status written = Write(path, read.records); !written)
        return eng::Error(written.error());
    // The move is spelled out because returning a member of a local would otherwise copy the list.
    return std::move(read.records);
}

}  // namespace nb
