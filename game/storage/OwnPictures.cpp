#include "game/storage/OwnPictures.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/StaleTemporaries.h"
#include "picture/PictureFile.h"

namespace nb {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view kThumbnailExtension = ".png";

// Newest first: ids only grow, so the higher id is the newer picture whatever the clock did.
void SortNewestFirst(std::vector<OwnPicture>& pictures) {
    std::sort(pictures.begin(), pictures.end(),
              [](const OwnPicture& a, const OwnPicture& b) { return a.id > b.id; });
}

std::optional<std::int64_t> IntegerOf(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int32_t> IdOf(const Json& value) {
    const std::optional<std::int64_t> n = IntegerOf(value);
    if (!n || *n < 0 || *n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

struct Index {
    std::int32_t nextId = 0;
    std::vector<OwnPicture> pictures;
};

// An index that cannot be used as one.
eng::Error Damaged(std::string why) {
    return eng::Error(eng::ErrorKind::kDamaged, std::move(why));
}

// The index's content, or why it is damaged.
eng::Result<Index> ParseIndex(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return Damaged(std::string("not JSON (") + e.what() + ")");
    }
    if (!root.is_object()) return Damaged("not a JSON object");
    Index index;
    const auto next = root.find("nextId");
    if (next == root.end() || !IdOf(*next)) return Damaged("no \"nextId\" id");
    index.nextId = *IdOf(*next);
    const auto list = root.find("pictures");
    if (list == root.end() || !list->is_array()) return Damaged("no \"pictures\" list");
    for (const Json& entry : *list) {
        if (!entry.is_object()) return Damaged("an entry that is not an object");
        const auto id = entry.find("id");
        const auto name = entry.find("name");
        const auto created = entry.find("createdAt");
        if (id == entry.end() || !IdOf(*id)) return Damaged("an entry without an id");
        OwnPicture picture;
        picture.id = *IdOf(*id);
        if (name != entry.end() && name->is_string()) picture.name = name->get<std::string>();
        if (created != entry.end()) picture.createdAt = IntegerOf(*created).value_or(0);
        const bool duplicate = std::any_of(index.pictures.begin(), index.pictures.end(),
                                           [&](const OwnPicture& p) { return p.id == picture.id; });
        if (duplicate) return Damaged("id " + std::to_string(picture.id) + " listed twice");
        // An index written by this store never lists an id at or above its next id.
        index.nextId = std::max(index.nextId, picture.id + 1);
        index.pictures.push_back(std::move(picture));
    }
    return index;
}

// The id a file of the folder belongs to: "<id>" (picture) or "<id>.png" (thumbnail).
std::optional<std::int32_t> IdOfFileName(std::string_view name) {
    if (name.ends_with(kThumbnailExtension)) name.remove_suffix(kThumbnailExtension.size());
    if (name.empty() || name.size() > 10) return std::nullopt;
    std::int64_t id = 0;
    const auto [end, code] = std::from_chars(name.data(), name.data() + name.size(), id);
    // Only the names the store writes: no sign, no leading zero.
    if (code != std::errc() || end != name.data() + name.size() || id < 0 ||
        id > std::numeric_limits<std::int32_t>::max() || name != std::to_string(id))
        return std::nullopt;
    return static_cast<std::int32_t>(id);
}

// Moves the damaged index to the first free name beside it; the new name, or none.
std::optional<fs::path> SetAside(const fs::path& path) {
    const std::string base = path.string() + std::string(OwnPictures::kAsideSuffix);
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (eng::Exists(aside)) continue;
        std::error_code code;
        fs::rename(path, aside, code);
        if (code) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

}  // namespace

OwnPictures::OwnPictures(std::string_view dataFolder)
    : folder_(std::string(dataFolder) + std::string(kFolderName)) {}

fs::path OwnPictures::IndexPath() const {
    return folder_ / kIndexName;
}

fs::path OwnPictures::PicturePath(std::int32_t id) const {
    return folder_ / std::to_string(id);
}

fs::path OwnPictures::ThumbnailPath(std::int32_t id) const {
    return folder_ / (std::to_string(id) + std::string(kThumbnailExtension));
}

const OwnPicture* OwnPictures::Find(std::int32_t id) const {
    for (const OwnPicture& p : pictures_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

eng::Status OwnPictures::Load() {
    std::lock_guard lock(indexLock_);
    pictures_.clear();
    stored_.clear();
    nextId_ = 0;
    if (!eng::IsFolder(folder_)) return eng::Ok();

    // No write is in flight while the store is loaded: every temporary is a leftover.
    if (const std::size_t stale = eng::RemoveStaleTemporaries(folder_); stale > 0)
        eng::Log::Warning("my pictures: removed " + std::to_string(stale) +
                          " temporary files of a creation that did not finish");

    const std::vector<fs::path> files = eng::ListFiles(folder_, "");
    std::int32_t aboveFiles = 0;
    for (const fs::path& file : files) {
        if (const auto id = IdOfFileName(file.filename().string());
            id && *id < std::numeric_limits<std::int32_t>::max())
            aboveFiles = std::max(aboveFiles, *id + 1);
    }

    const fs::path indexPath = IndexPath();
    if (!eng::Exists(indexPath)) {
        // Files without an index: a first creation that stopped before its index was written,
        // unless a damaged index was set aside and no new one could be written after it; then
        // the files may still be an old picture's, and new ids start above them.
        const bool setAside = eng::Exists(indexPath.string() + std::string(kAsideSuffix));
        nextId_ = setAside ? aboveFiles : 0;
    } else {
        eng::Result<std::string> text = eng::ReadTextFile(indexPath);
        eng::Result<Index> index = text ? ParseIndex(*text) : eng::Result<Index>(text.failure());
        if (!index) {
            // Old ids may still have progress and artwork: new ones start above every file.
            nextId_ = aboveFiles;
            const std::optional<fs::path> aside = SetAside(indexPath);
            const std::string reason =
                "the list of your pictures was damaged (" + index.error() + ")";
            if (!aside) return eng::Error(index.kind(), reason + "; it could not be moved aside");
            // A new, empty index keeps the next id above the old files, so that the next
            // start neither takes their ids again nor removes them.
            if (const eng::Status written = WriteIndexLocked(); !written)
                eng::Log::Warning("my pictures: " + written.error());
            return eng::Error(index.kind(), reason + "; it is kept as " + aside->string());
        }
        nextId_ = index->nextId;
        for (OwnPicture& picture : index->pictures) {
            if (!eng::IsFile(PicturePath(picture.id))) {
                eng::Log::Warning("my pictures: picture " + std::to_string(picture.id) +
                                  " has no picture file; left out");
                continue;
            }
            stored_.push_back(std::move(picture));
        }
    }

    // Files of ids the index never handed out belong to a creation that stopped between its
    // files and its index; the next creation would take that id again.
    for (const fs::path& file : files) {
        const auto id = IdOfFileName(file.filename().string());
        if (id && *id >= nextId_) (void)eng::RemoveFile(file);
    }
    SortNewestFirst(stored_);
    pictures_ = stored_;
    return eng::Ok();
}

eng::Status OwnPictures::WriteIndexLocked() const {
    Json list = Json::array();
    for (const OwnPicture& p : stored_)
        list.push_back({{"id", p.id}, {"name", p.name}, {"createdAt", p.createdAt}});
    const Json root = {{"nextId", nextId_}, {"pictures", std::move(list)}};
    // A name is the player's file name: bytes that are not UTF-8 are replaced, not refused.
    return eng::WriteFileAtomic(IndexPath(),
                                root.dump(4, ' ', false, Json::error_handler_t::replace));
}

eng::Result<OwnPicture> OwnPictures::WriteNew(const ShapesData& picture,
                                              const eng::Image& thumbnail, std::string name,
                                              std::int64_t createdAt) {
    OwnPicture entry{0, std::move(name), createdAt};
    {
        // The id is taken at once, so that a failed write never hands it out twice.
        std::lock_guard lock(indexLock_);
        if (nextId_ == std::numeric_limits<std::int32_t>::max())
            return eng::Error("no picture ids left");
        entry.id = nextId_++;
    }
    NB_TRY(eng::CreateFolder(folder_));

    const std::vector<std::uint8_t> png = NB_TRY(eng::EncodePng(thumbnail));
    NB_TRY(eng::WriteFileAtomic(PicturePath(entry.id), WritePictureFile(picture)));
    if (eng::Status written = eng::WriteFileAtomic(ThumbnailPath(entry.id), png); !written) {
        (void)eng::RemoveFile(PicturePath(entry.id));
        return written.failure();
    }

    std::lock_guard lock(indexLock_);
    stored_.insert(stored_.begin(), entry);
    if (eng::Status written = WriteIndexLocked(); !written) {
        stored_.erase(stored_.begin());
        (void)eng::RemoveFile(PicturePath(entry.id));
        (void)eng::RemoveFile(ThumbnailPath(entry.id));
        return written.failure();
    }
    SortNewestFirst(stored_);
    return entry;
}

void OwnPictures::Publish(const OwnPicture& picture) {
    if (Find(picture.id)) return;
    pictures_.push_back(picture);
    SortNewestFirst(pictures_);
}

eng::Result<OwnPicture> OwnPictures::Add(const ShapesData& picture, const eng::Image& thumbnail,
                                         std::string name, std::int64_t createdAt) {
    eng::Result<OwnPicture> added = WriteNew(picture, thumbnail, std::move(name), createdAt);
    if (added) Publish(*added);
    return added;
}

eng::Status OwnPictures::Remove(std::int32_t id) {
    {
        std::lock_guard lock(indexLock_);
        const auto it = std::find_if(stored_.begin(), stored_.end(),
                                     [id](const OwnPicture& p) { return p.id == id; });
        if (it == stored_.end())
            return eng::Error(eng::ErrorKind::kNotFound,
                              "no picture " + std::to_string(id) + " listed");
        const OwnPicture removed = *it;
        stored_.erase(it);
        if (eng::Status written = WriteIndexLocked(); !written) {
            stored_.insert(stored_.begin(), removed);
            SortNewestFirst(stored_);
            return written;
        }
    }
    std::erase_if(pictures_, [id](const OwnPicture& p) { return p.id == id; });
    // The entry is gone; files that cannot be deleted now are only unused bytes.
    for (const fs::path& file : {PicturePath(id), ThumbnailPath(id)}) {
        if (eng::Status removed = eng::RemoveFile(file); !removed)
            eng::Log::Warning("my pictures: " + removed.error());
    }
    return eng::Ok();
}

}  // namespace nb
