// LibraryController: the My Pictures category, the player's own pictures after the catalogue's.

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/RectTransform.h"
#include "game/library/LibraryController.h"
#include "game/library/PictureCatalogue.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/OwnPictures.h"

namespace nb {

// Without a catalogue this is -1, which PageOf passes on and PositionOf turns into "not found".
std::int32_t LibraryController::OwnCategoryId() const {
    return Catalogue() ? Catalogue()->OwnCategoryId() : -1;
}

// A category's id is its page, except for the player's own category, which comes after the
// catalogue's: with 12 categories it is page 12, whatever its id.
std::int32_t LibraryController::PageOf(std::int32_t c) const {
    if (c >= 0 && c == OwnCategoryId() && Catalogue())
        return static_cast<std::int32_t>(Catalogue()->categoriesList.size());
    return c;
}

// Needs ownPictures_ to be set. The path is made absolute because PictureBytes takes a relative
// one for a built-in resource.
std::shared_ptr<LibraryEntry> LibraryController::OwnEntry(std::int32_t c,
                                                          const OwnPicture& picture) const {
    auto level = std::make_shared<LibraryEntry>();
    level->categoryID = c;
    level->imageID = picture.id;
    // The loader's key: never the same as a pack picture's file name.
    level->id = std::string(PictureCatalogue::kOwnCategoryName) + "/" + std::to_string(picture.id);
    level->resourcesPath = eng::AbsoluteOrSame(ownPictures_->PicturePath(picture.id)).string();
    return level;
}

// The list is pushed to the end of levelDatas, so the catalogue's lists must already be there for
// its index to match PageOf. It is added even without a data folder, holding just the new-picture
// entry.
void LibraryController::LoadOwnPictures(std::int32_t page, int& pictures, int& listed) {
    AddCategory(page, std::string(PictureCatalogue::kOwnCategoryName));
    const std::int32_t c = OwnCategoryId();
    LevelList list;
    auto plus = std::make_shared<LibraryEntry>();
    plus->categoryID = c;
    plus->newPicture = true;
    list.push_back(std::move(plus));
    ownPictures_.reset();
    if (const std::string* folder = DataFolderOf(engine()); folder) {
        ownPictures_ = std::make_shared<OwnPictures>(*folder);
        // A failed load is only logged; whatever pictures the store then holds are still listed.
        if (const eng::Status loaded = ownPictures_->Load(); !loaded)
            eng::Log::Warning("library: my pictures: " + loaded.error());
        for (const OwnPicture& picture : ownPictures_->Pictures()) {
            std::shared_ptr<LibraryEntry> level = OwnEntry(c, picture);
            if (ReadArtworkState(*level, {})) ++listed;
            ++pictures;
            list.push_back(std::move(level));
        }
        // The new-picture entry is left out of the count.
        eng::Log::Info("library: my pictures: " + std::to_string(list.size() - 1) + " pictures");
    }
    levelDatas.push_back(std::move(list));
}

// Tries the id as an index first, then searches the list. Own pictures need the search, as the
// new-picture entry comes first and additions go in front: in a list of that entry, 7 and 3, id 3
// is at position 2.
std::int32_t LibraryController::PositionOf(std::int32_t c, std::int32_t i) const {
    const std::int32_t page = PageOf(c);
    if (page < 0 || static_cast<std::size_t>(page) >= levelDatas.size()) return -1;
    const LevelList& list = levelDatas[static_cast<std::size_t>(page)];
    // In the catalogue's categories the position is the id.
    if (i >= 0 && static_cast<std::size_t>(i) < list.size() &&
        list[static_cast<std::size_t>(i)]->imageID == i &&
        !list[static_cast<std::size_t>(i)]->newPicture)
        return i;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k]->imageID == i && !list[k]->newPicture) return static_cast<std::int32_t>(k);
    return -1;
}

void LibraryController::NewPicture() {
    eng::Log::Info("library: new picture");
    if (NewPictureRequested) NewPictureRequested();
}

void LibraryController::AddOwnPicture(const OwnPicture& picture) {
    const std::int32_t c = OwnCategoryId();
    const std::int32_t page = PageOf(c);
    if (!ownPictures_ || page < 0 || static_cast<std::size_t>(page) >= levelDatas.size()) return;
    LevelList& list = levelDatas[static_cast<std::size_t>(page)];
    // A picture already listed is not added twice.
    if (PositionOf(c, picture.id) >= 0) return;
    // The new picture goes right behind the new-picture entry; the min keeps the position valid
    // for an empty list.
    list.insert(
        list.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(list.size())),
        OwnEntry(c, picture));
    RefreshPage(c);
}

bool LibraryController::RemoveOwnPicture(std::int32_t i) {
    const std::int32_t c = OwnCategoryId();
    if (!ownPictures_) return false;
    // The store goes first: if it fails, the list is left alone and the two still agree.
    if (const eng::Status removed = ownPictures_->Remove(i); !removed) {
        eng::Log::Warning("library: cannot remove my picture " + std::to_string(i) + ": " +
                          removed.error());
        return false;
    }
    const std::int32_t at = PositionOf(c, i);
    if (at >= 0) {
        LevelList& list = levelDatas[static_cast<std::size_t>(PageOf(c))];
        list.erase(list.begin() + at);
        RefreshPage(c);
    }
    eng::Log::Info("library: removed my picture " + std::to_string(i));
    return true;
}

// Hands the page's changed list to its handler, if it has one. The index is not checked here;
// AddOwnPicture and RemoveOwnPicture have checked it before they call.
void LibraryController::RefreshPage(std::int32_t c) {
    const std::int32_t page = PageOf(c);
    if (ListHandler* handler = HandlerOf(page))
        handler->ReplaceDataObjects(levelDatas[static_cast<std::size_t>(page)]);
}

}  // namespace nb
