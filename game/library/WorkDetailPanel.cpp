/*
 * Keeps one current picture, set by SetImage, and lets continue, restart and delete work on its
 * ids. Wiping goes in stages: Restart or Delete shows a question if its panel is set, the Confirm
 * method hides the questions, and RestartNow or DeleteNow does the work. Storage is handled before
 * the library callback runs, and callbacks, buttons and panels that are not set are skipped. Save
 * and ShareMyArt pass on the pixels of the texture on show.
 */
#include "game/library/WorkDetailPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/export/ExportManager.h"
#include "game/graphics/PictureLetterbox.h"
#include "game/library/ProgressBadge.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/ProgressFile.h"

namespace nb {

void WorkDetailPanel::SetImage(eng::Texture* tex2D, std::int32_t aID, std::int32_t iID,
                               bool Completed) {
    if (image) {
        image->SetTexture(tex2D);
        // The artwork is shown whole in the panel's frame, whatever its shape.
        if (auto* rect = image->gameObject().GetComponent<eng::RectTransform>())
            FitToAspect(*rect, AspectOf(tex2D));
    }
    // Done before the ids change, so that no confirmation given for the old picture can wipe the
    // new one.
    CloseQuestions();
    SetProgress(std::nullopt);  // until the library says how far this picture is
    albumID = aID;
    imageID = iID;
    imageCompleted = Completed;
    if (shareButton) shareButton->SetActive(Completed);
    if (saveButton) saveButton->SetActive(Completed);
    if (continueButton) continueButton->SetActive(!Completed);
}

void WorkDetailPanel::SetProgress(const std::optional<PictureProgress>& shown) {
    if (progress) progress->Show(shown);
}

void WorkDetailPanel::Continue() {
    if (library.StartColoring) library.StartColoring(albumID, imageID);
}

void WorkDetailPanel::Restart() {
    if (confirmRestartPanel) {
        confirmRestartPanel->SetActive(true);
        return;
    }
    RestartNow();
}

void WorkDetailPanel::ConfirmRestart() {
    CloseQuestions();
    RestartNow();
}

// The library comes last because it opens the picture again, and the old record and artwork should
// be gone by then. The argument true sends the player on to colouring.
void WorkDetailPanel::RestartNow() {
    RemoveProgress();
    DeleteArtworkFile();
    if (library.DeleteImage) library.DeleteImage(true);
}

// If DeletesPicture returns true for albumID, this gives confirmDeletePanel; if it returns false
// or is not set, confirmClearPanel. Either can be null, and Delete then skips the question.
eng::GameObject* WorkDetailPanel::DeleteQuestion() const {
    const bool takesPicture = library.DeletesPicture && library.DeletesPicture(albumID);
    return takesPicture ? confirmDeletePanel.Get() : confirmClearPanel.Get();
}

void WorkDetailPanel::Delete() {
    if (eng::GameObject* question = DeleteQuestion()) {
        question->SetActive(true);
        return;
    }
    DeleteNow();
}

void WorkDetailPanel::ConfirmDelete() {
    CloseQuestions();
    DeleteNow();
}

WorkDetailPanel::Question WorkDetailPanel::Asking() const {
    if (confirmRestartPanel && confirmRestartPanel->ActiveSelf()) return Question::Restart;
    for (eng::GameObject* panel : {confirmDeletePanel.Get(), confirmClearPanel.Get()})
        if (panel && panel->ActiveSelf()) return Question::Delete;
    return Question::None;
}

// CancelQuestion evaluates Asking() before this body runs; after CloseQuestions the panels are
// inactive and could no longer tell which question was open.
void WorkDetailPanel::Cancel(Question asked) {
    CloseQuestions();
    if (asked == Question::Restart) eng::Log::Info("library: restart cancelled");
    if (asked == Question::Delete) eng::Log::Info("library: delete cancelled");
}

void WorkDetailPanel::CloseQuestions() {
    for (eng::GameObject* panel :
         {confirmDeletePanel.Get(), confirmClearPanel.Get(), confirmRestartPanel.Get()})
        if (panel) panel->SetActive(false);
}

// The argument false keeps the library from going on to colouring. If the artwork cannot be
// removed, that is logged and the two later steps still run.
void WorkDetailPanel::DeleteNow() {
    DeleteArtworkFile();
    RemoveProgress();
    if (library.DeleteImage) library.DeleteImage(false);
}

void WorkDetailPanel::DeleteArtworkFile() const {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    if (!ArtworkFiles(*folder).Remove(albumID, imageID, imageCompleted))
        eng::Log::Warning("ShareManager: cannot delete the artwork of " + std::to_string(albumID) +
                          "_" + std::to_string(imageID));
}

void WorkDetailPanel::RemoveProgress() {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    eng::Result<std::vector<ProgressRecord>> kept =
        ProgressFile::RemoveRecord(ProgressFile::PathIn(*folder), albumID, imageID);
    // On an error otherRecords keeps its earlier contents, and the caller still goes on to its
    // next step.
    if (!kept) {
        eng::Log::Warning("ShareManager: " + kept.error());
        return;
    }
    otherRecords = std::move(kept).value();
}

// Logs at most one warning: missing artwork is reported first, and a missing gallery only when
// there is a texture. Callers may use gallery whenever the result is not null.
const eng::Texture* WorkDetailPanel::Shown() const {
    const eng::Texture* tex = image ? image->GetTexture() : nullptr;
    if (!tex) eng::Log::Warning("ShareManager: no artwork shown");
    if (tex && !gallery) eng::Log::Warning("ShareManager: no SSManager");
    return gallery ? tex : nullptr;
}

void WorkDetailPanel::Save() {
    if (const eng::Texture* tex = Shown()) gallery->SaveToGallery(tex->Pixels());
}

void WorkDetailPanel::ShareMyArt() {
    if (const eng::Texture* tex = Shown()) gallery->ShareYourArt(tex->Pixels());
}

}  // namespace nb
