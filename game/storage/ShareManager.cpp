/*
 * Runs the detail panel of one picture and removes its stored data on request. SetImage comes
 * first, because the ids and the completed flag it stores select the artwork file and the progress
 * record that later calls remove. Restart and DeleteNow both use Resetdata and DeleteArtworkFile,
 * which log their failures and return nothing, and then notify the library. Save and ShareMyArt
 * get their texture through Shown, which also checks that an SSManager is registered.
 */
#include "game/storage/ShareManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/ProgressFile.h"
#include "game/storage/SSManager.h"

namespace nb {

void ShareManager::SetImage(eng::Texture* tex2D, std::int32_t aID, std::int32_t iID,
                            bool Completed) {
    if (image) image->SetTexture(tex2D);
    // Closes a question left open for the previous picture; otherwise its confirmation would
    // delete the new one, as DeleteNow uses the current ids.
    if (ConfirmDeletePanel) ConfirmDeletePanel->SetActive(false);
    AlbumID = aID;
    ImageID = iID;
    ImageCompleted = Completed;
    if (ShareButton) ShareButton->SetActive(Completed);
    if (SaveButton) SaveButton->SetActive(Completed);
    if (ContinueButton) ContinueButton->SetActive(!Completed);
}

void ShareManager::Continue() {
    // Calling an empty std::function throws, so each library callback is tested before use.
    if (library.StarColoring) library.StarColoring(AlbumID, ImageID);
}

void ShareManager::Restart() {
    Resetdata();
    DeleteArtworkFile();
    if (library.DeleteImage) library.DeleteImage(true);
}

void ShareManager::Delete() {
    // The question needs the panel, the callback and a true answer for this category; if one of
    // them is lacking, deletion goes ahead at once.
    if (ConfirmDeletePanel && library.DeletesPicture && library.DeletesPicture(AlbumID)) {
        ConfirmDeletePanel->SetActive(true);
        return;
    }
    DeleteNow();
}

void ShareManager::ConfirmDelete() {
    if (ConfirmDeletePanel) ConfirmDeletePanel->SetActive(false);
    DeleteNow();
}

void ShareManager::CancelDelete() {
    if (ConfirmDeletePanel) ConfirmDeletePanel->SetActive(false);
}

void ShareManager::DeleteNow() {
    DeleteArtworkFile();
    Resetdata();
    if (library.DeleteImage) library.DeleteImage(false);
}

void ShareManager::DeleteArtworkFile() const {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    if (!ArtworkFiles(*folder).Remove(AlbumID, ImageID, ImageCompleted))
        eng::Log::Warning("ShareManager: cannot delete the artwork of " + std::to_string(AlbumID) +
                          "_" + std::to_string(ImageID));
}

void ShareManager::Resetdata() {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    const auto path = ProgressFile::PathIn(*folder);
    ProgressRead read = ProgressFile::Read(path);
    // Read may have salvaged some records here, but writing them back would replace the damaged
    // file and lose whatever else it holds. GetHistories keeps its earlier contents.
    if (read.status == ProgressRead::Status::Unreadable) {
        eng::Log::Warning("ShareManager: the progress file cannot be read; left alone: " +
                          read.error);
        return;
    }
    GetHistories = std::move(read.records);
    for (auto it = GetHistories.begin(); it != GetHistories.end(); ++it) {
        if (it->CategoryID == AlbumID && it->ImageID == ImageID) {
            GetHistories.erase(it);
            // erase invalidates the iterator, so the loop must end here. A second record with the
            // same ids would stay.
            break;
        }
    }
    if (const eng::Status written = ProgressFile::Write(path, GetHistories); !written)
        eng::Log::Warning("ShareManager: " + written.error());
}

// A non-null result also guarantees that SSManager::instance is set, which lets Save and
// ShareMyArt use it unchecked.
const eng::Texture* ShareManager::Shown() const {
    const eng::Texture* tex = image ? image->GetTexture() : nullptr;
    if (!tex) eng::Log::Warning("ShareManager: no artwork shown");
    if (tex && !SSManager::instance) eng::Log::Warning("ShareManager: no SSManager");
    return SSManager::instance ? tex : nullptr;
}

void ShareManager::Save() {
    if (const eng::Texture* tex = Shown()) SSManager::instance->SaveToGallery(tex->Pixels());
}

void ShareManager::ShareMyArt() {
    if (const eng::Texture* tex = Shown()) SSManager::instance->ShareYourArt(tex->Pixels());
}

}  // namespace nb
