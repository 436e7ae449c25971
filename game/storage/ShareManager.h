#pragma once
// ShareManager: the My Work detail panel of one picture the player has worked on. It shows
// the artwork, and for a finished picture the save and share controls, for an unfinished one
// the continue control; restart and delete are always there.
//
// Delete removes the artwork file and the picture's progress record, then asks the library
// to drop the picture from My Work (which closes the panel). Where deleting takes the
// picture itself (one the player made), Delete first opens ConfirmDeletePanel and only
// ConfirmDelete goes on; CancelDelete keeps everything. Restart removes the record and the
// artwork (in that order, without asking: the picture stays) and asks the library to open the
// picture again, empty. The library installs what the panel calls back into (the library lies above
// this folder). Save and ShareMyArt hand the artwork shown to SSManager's gallery and share sheet.
// Main-thread use only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/storage/HistoryData.h"

namespace eng {
class GameObject;
class RawImage;
class Texture;
}  // namespace eng

namespace nb {

class ShareManager : public eng::Component {
  public:
    // What the panel asks of the library.
    struct Library {
        std::function<void(std::int32_t categoryId, std::int32_t imageId)> StarColoring;
        std::function<void(bool GoToColoring)> DeleteImage;
        // Whether deleting a picture of this category takes the picture itself.
        std::function<bool(std::int32_t categoryId)> DeletesPicture;
    };
    Library library;

    std::int32_t AlbumID = 0;  // category id of the picture shown
    std::int32_t ImageID = 0;  // image id of the picture shown
    eng::GameObject* ShareButton = nullptr;
    eng::GameObject* ContinueButton = nullptr;
    eng::GameObject* SaveButton = nullptr;
    eng::RawImage* image = nullptr;                 // shows the artwork
    eng::GameObject* ConfirmDeletePanel = nullptr;  // asks before a picture itself goes
    bool ImageCompleted = false;
    std::vector<HistoryData> GetHistories;  // the records kept at the last reset

    // Shows tex2D for picture (aID, iID); the controls follow Completed.
    void SetImage(eng::Texture* tex2D, std::int32_t aID, std::int32_t iID, bool Completed);
    // Opens the picture on the colouring screen.
    void Continue();
    // Progress record, then artwork file; then the picture opens again, empty.
    void Restart();
    // Artwork file, then progress record; then the panel closes. Asks first (see above)
    // where the picture itself goes.
    void Delete();
    void ConfirmDelete();
    void CancelDelete();
    // Removes the picture's progress record (a missing file is written with no records).
    void Resetdata();
    // The artwork shown, to the gallery / to the share sheet.
    void Save();
    void ShareMyArt();

  private:
    // The texture shown, or nullptr (logged) when there is none or no SSManager.
    const eng::Texture* Shown() const;
    void DeleteArtworkFile() const;
    void DeleteNow();
};

}  // namespace nb
