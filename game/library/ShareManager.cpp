/*
 * Holds the picture on show as two ids and a completed flag, and carries out continue, restart,
 * delete, save and share for it. SetImage must come first, since it stores what the later actions
 * read. Restart and Delete open a question panel, or run at once where that panel is not set; the
 * matching Confirm method closes the questions and does the work. The stored record and artwork
 * are dealt with before the library is called back.
 */
#include "game/library/ShareManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/export/SSManager.h"
#include "game/graphics/AspectFit.h"
#include "game/library/ProgressBadge.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/ProgressFile.h"

namespace nb {

void ShareManager::SetImage(eng::Texture* tex2D, std::int32_t aID, std::int32_t iID,
                            bool Completed) {
    if (image) {
        image->SetTexture(tex2D);
        // The artwork is shown whole in the panel's frame, whatever its shape.
        if (auto* rect = image->gameObject().GetComponent<eng::RectTransform>())
            FitToAspect(*rect, AspectOf(tex2D));
    }
    // A question left open for the previous picture must not survive, because ConfirmDelete and
    // ConfirmRestart act on whichever ids are stored when they run.
    CloseQuestions();
    // This resets the badge, so a SetProgress call for the new picture has to come after SetImage.
    SetProgress(std::nullopt);  // until the library says how far this picture is
    AlbumID = aID;
    ImageID = iID;
    ImageCompleted = Completed;
    if (ShareButton) ShareButton->SetActive(Completed);
    if (SaveButton) SaveButton->SetActive(Completed);
    if (ContinueButton) ContinueButton->SetActive(!Completed);
}

void ShareManager::SetProgress(const std::optional<PictureProgress>& shown) {
    if (progress) progress->Show(shown);
}

void ShareManager::Continue() {
    if (library.StarColoring) library.StarColoring(AlbumID, ImageID);
}

void ShareManager::Restart() {
    if (ConfirmRestartPanel) {
        ConfirmRestartPanel->SetActive(true);
        return;
    }
    RestartNow();
}

void ShareManager::ConfirmRestart() {
    CloseQuestions();
    RestartNow();
}

void ShareManager::RestartNow() {
    Resetdata();
    DeleteArtworkFile();
    if (library.DeleteImage) library.DeleteImage(true);
}

// Without a DeletesPicture callback the answer counts as no and the clear question is used. The
// result is null when the chosen panel is not set, which makes Delete go ahead unasked.
eng::GameObject* ShareManager::DeleteQuestion() const {
    const bool takesPicture = library.DeletesPicture && library.DeletesPicture(AlbumID);
    return takesPicture ? ConfirmDeletePanel.Get() : ConfirmClearPanel.Get();
}

void ShareManager::Delete() {
    if (eng::GameObject* question = DeleteQuestion()) {
        question->SetActive(true);
        return;
    }
    DeleteNow();
}

void ShareManager::ConfirmDelete() {
    CloseQuestions();
    DeleteNow();
}

// Works out the answer from which panel is active, not from a stored state; restart wins if
// several are open.
ShareManager::Question ShareManager::Asking() const {
    if (ConfirmRestartPanel && ConfirmRestartPanel->ActiveSelf()) return Question::Restart;
    for (eng::GameObject* panel : {ConfirmDeletePanel.Get(), ConfirmClearPanel.Get()})
        if (panel && panel->ActiveSelf()) return Question::Delete;
    return Question::None;
}

// The caller has to find out what was asked beforehand: once CloseQuestions has hidden the panels,
// Asking returns None, and for None nothing is logged.
void ShareManager::Cancel(Question asked) {
    CloseQuestions();
    if (asked == Question::Restart) eng::Log::Info("library: restart cancelled");
    if (asked == Question::Delete) eng::Log::Info("library: delete cancelled");
}

void ShareManager::CloseQuestions() {
    for (eng::GameObject* panel :
         {ConfirmDeletePanel.Get(), ConfirmClearPanel.Get(), ConfirmRestartPanel.Get()})
        if (panel) panel->SetActive(false);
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

// GetHistories is replaced by the remaining records only when the removal succeeds; on an error,
// or without a data folder, the earlier list stays.
void ShareManager::Resetdata() {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    eng::Result<std::vector<HistoryData>> kept =
        ProgressFile::RemoveRecord(ProgressFile::PathIn(*folder), AlbumID, ImageID);
    if (!kept) {
        eng::Log::Warning("ShareManager: " + kept.error());
        return;
    }
    GetHistories = std::move(kept).value();
}

// A non-null result means that both a texture and a gallery exist, so Save and ShareMyArt use
// gallery without a check of their own.
const eng::Texture* ShareManager::Shown() const {
    const eng::Texture* tex = image ? image->GetTexture() : nullptr;
    if (!tex) eng::Log::Warning("ShareManager: no artwork shown");
    if (tex && !gallery) eng::Log::Warning("ShareManager: no SSManager");
    return gallery ? tex : nullptr;
}

void ShareManager::Save() {
    if (const eng::Texture* tex = Shown()) gallery->SaveToGallery(tex->Pixels());
}

void ShareManager::ShareMyArt() {
    if (const eng::Texture* tex = Shown()) gallery->ShareYourArt(tex->Pixels());
}

}  // namespace nb
