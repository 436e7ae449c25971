// ColoringController's progress operations: reading the progress record of the open picture when
// the screen starts, and writing the progress file and the artwork file when the player leaves, or
// when the program goes to the background or ends with work not yet saved.

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Image.h"
#include "game/coloring/ColoringController.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/ProgressFile.h"

namespace nb {

namespace {

// Replaces a damaged progress file with records (what was salvaged from it, and for a save
// the open picture's record too), keeping the damaged one beside it, and logs one error
// line; when that fails, the damaged file stays as it was.
void ReplaceDamaged(const std::filesystem::path& path, const ProgressRead& damaged,
                    const std::vector<ProgressRecord>& records) {
    const std::string what = "progress: \"" + path.string() + "\" is damaged (" + damaged.error +
                             "); " + std::to_string(damaged.records.size()) + " records kept, " +
                             std::to_string(damaged.dropped) + " dropped";
    const eng::Result<std::filesystem::path> aside = ProgressFile::ReplaceDamaged(path, records);
    if (aside) {
        eng::Log::Error(what + "; the damaged file is kept as \"" + aside->string() + "\"");
        return;
    }
    eng::Log::Error(what + "; it stays as it is (" + aside.error() + ")");
}

}  // namespace

void ColoringController::LoadData() {
    currentHistory = ProgressRecord{};
    otherRecords.clear();

    std::vector<ProgressRecord> records;
    if (const std::string* folder = DataFolderOf(engine())) {
        const auto path = ProgressFile::PathIn(*folder);
        ProgressRead read = ProgressFile::Read(path);
        if (read.status == ProgressRead::Status::Unreadable)
            ReplaceDamaged(path, read, read.records);
        records = std::move(read.records);
    } else {
        eng::Log::Warning("progress: no data folder; starting with a fresh record");
    }

    // The first record of this picture is its progress; later duplicates stay as they are.
    if (std::optional<ProgressRecord> mine =
            ProgressFile::RemoveRecord(records, selectedCategory, selectedImage))
        currentHistory = std::move(*mine);
    otherRecords = std::move(records);
    currentHistory.categoryID = selectedCategory;
    currentHistory.imageID = selectedImage;
}

void ColoringController::SaveData() {
    WriteSave(true);
    StartRoutine(loadNextScene());
}

void ColoringController::SaveUnsaved() {
    if (!modified || currentHistory.shapesID.size() == savedFills) return;
    WriteSave(false);
    eng::Log::Info("progress: saved before the program is left (" +
                   std::to_string(currentHistory.shapesID.size()) + " regions filled)");
}

void ColoringController::WriteSave(bool leaving) {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) {
        eng::Log::Error("progress: no data folder; nothing saved");
        return;
    }

    // The open picture's record goes last: records are kept in order of last save. It is
    // added to a copy, so that otherRecords keeps holding only the other pictures and a
    // second save in the same visit still writes this picture once.
    std::vector<ProgressRecord> records = otherRecords;
    records.push_back(currentHistory);
    const auto progressPath = ProgressFile::PathIn(*folder);
    // A file damaged since the screen started is kept beside the new one.
    if (ProgressRead existing = ProgressFile::Read(progressPath);
        existing.status == ProgressRead::Status::Unreadable)
        ReplaceDamaged(progressPath, existing, records);
    else if (const eng::Status written = ProgressFile::Write(progressPath, records); !written)
        eng::Log::Error("progress: " + written.error());
    savedFills = currentHistory.shapesID.size();

    const ArtworkFiles artwork(*folder);
    if (!artwork.EnsureFolder())
        eng::Log::Error("artwork: cannot create \"" + artwork.Folder().string() + "\"");
    const std::int32_t c = selectedCategory;
    const std::int32_t i = selectedImage;
    if (uncoloredShape <= 0) {
        // The finished file is written before the unfinished one goes, so that a failed
        // write leaves the picture unfinished rather than without any artwork.
        bool written = false;
        if (isSpecial) {
            written = artwork.WriteFinishedMarker(c, i).ok();
        } else {
            if (!sharedTexture) CreateShareTexture();
            if (sharedTexture)
                written = artwork.WriteFinished(c, i, *sharedTexture).ok();
            else
                eng::Log::Error("artwork: no image of the finished picture " +
                                ArtworkFiles::FinishedName(c, i) + "; not written");
        }
        if (written) (void)artwork.RemoveUnfinished(c, i);
    } else {
        sharedTexture = RenderToTexture();
        if (sharedTexture) {
            (void)artwork.WriteUnfinished(c, i, *sharedTexture);  // logs its own failure
        } else {
            eng::Log::Error("artwork: no capture of " + ArtworkFiles::UnfinishedName(c, i) +
                            "; not written");
        }
        sharedTexture.reset();
    }
    if (leaving) sharedTexture.reset();
}

}  // namespace nb
