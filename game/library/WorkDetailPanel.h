#pragma once
// WorkDetailPanel: the My Work detail panel of one picture the player has worked on. It shows
// the artwork whole (letterboxed in its frame, whatever its shape), and for a finished picture
// the save and share controls, for an unfinished one the continue control and how far it is
// (SetProgress); restart and delete are always there.
//
// Restart and Delete wipe the player's work, so each asks first: Restart opens
// confirmRestartPanel, Delete opens confirmDeletePanel where deleting takes the picture
// itself (one the player made) and confirmClearPanel otherwise; only ConfirmRestart or
// ConfirmDelete goes on, CancelQuestion keeps everything. Delete removes the artwork file and
// the picture's progress record, then asks the library to drop the picture from My Work
// (which closes the panel). Restart removes the record and the artwork (in that order; the
// picture stays) and asks the library to open the picture again, empty. Without the
// question's panel the action runs at once. The library installs what the panel calls back
// into (the library lies above this folder). Save and ShareMyArt hand the artwork shown to
// the gallery and share sheet of the ExportManager it is given.
// Main-thread use only.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/storage/PictureProgress.h"
#include "game/storage/ProgressRecord.h"

namespace eng {
class GameObject;
class RawImage;
class Texture;
}  // namespace eng

namespace nb {

class ProgressBadge;
class ExportManager;

class WorkDetailPanel : public eng::Component {
  public:
    // What the panel asks of the library.
    struct Library {
        std::function<void(std::int32_t categoryId, std::int32_t imageId)> StartColoring;
        std::function<void(bool GoToColoring)> DeleteImage;
        // Whether deleting a picture of this category takes the picture itself.
        std::function<bool(std::int32_t categoryId)> DeletesPicture;
    };
    Library library;

    std::int32_t albumID = 0;  // category id of the picture shown
    std::int32_t imageID = 0;  // image id of the picture shown
    eng::Handle<eng::GameObject> shareButton;
    eng::Handle<eng::GameObject> continueButton;
    eng::Handle<eng::GameObject> saveButton;
    eng::Handle<eng::RawImage> image;                 // shows the artwork, stretched over its frame
    eng::Handle<eng::GameObject> confirmDeletePanel;  // asks before a picture itself goes
    eng::Handle<eng::GameObject> confirmClearPanel;   // asks before a colouring goes
    eng::Handle<eng::GameObject> confirmRestartPanel;  // asks before a picture starts again
    eng::Handle<ProgressBadge> progress;               // how far the picture shown is
    eng::Handle<ExportManager> gallery;                // the run's gallery and share sheet
    bool imageCompleted = false;
    std::vector<ProgressRecord> otherRecords;  // the records kept at the last reset

    // The question a panel puts before wiping work.
    enum class Question { None, Restart, Delete };

    // Shows tex2D for picture (aID, iID); the controls follow Completed.
    void SetImage(eng::Texture* tex2D, std::int32_t aID, std::int32_t iID, bool Completed);
    // Shows how far the picture shown is; none hides it (a finished picture, one not started).
    void SetProgress(const std::optional<PictureProgress>& shown);
    // Opens the picture on the colouring screen.
    void Continue();
    // Asks first; then progress record, then artwork file; then the picture opens again,
    // empty.
    void Restart();
    void ConfirmRestart();
    // Asks first; then artwork file, then progress record; then the panel closes.
    void Delete();
    void ConfirmDelete();
    // The question on show, if any.
    Question Asking() const;
    // Closes the question on show, keeping everything, and logs which one it was.
    void CancelQuestion() { Cancel(Asking()); }
    // The player kept their work when asked: closes the questions and logs the one asked.
    void Cancel(Question asked);
    // Removes the picture's progress record (a missing file is written with no records).
    void RemoveProgress();
    // The artwork shown, to the gallery / to the share sheet.
    void Save();
    void ShareMyArt();

  private:
    // The texture shown, or nullptr (logged) when there is none or no ExportManager.
    const eng::Texture* Shown() const;
    void DeleteArtworkFile() const;
    void RestartNow();
    void DeleteNow();
    // The question Delete puts for the picture shown.
    eng::GameObject* DeleteQuestion() const;
    void CloseQuestions();
};

}  // namespace nb
