#pragma once
// LibraryController: the controller of the library screen "Main".
//
// When the screen starts it places the four menu pages side by side in the strip Tab
// (library, My Work, settings, more games), turns the catalogue into one list of LibraryEntry
// per category with each picture's artwork state read from its artwork files, creates the
// category tabs, the (empty) category pages and the My Work entries, fills the more-games
// page, fits the screen to the safe area and opens the category chosen last.
//
// Structure it builds and relies on:
// After the catalogue's categories comes "My Pictures": its first tile is "+ New picture",
// then the player's own pictures, newest first, read from the store in the data folder
// (OwnPictures). Its category id is the fixed PictureCatalogue::kOwnCategoryId while its tab,
// page and levelDatas entry come last, after the catalogue's; PageOf turns a category id into
// that position. In that category an entry's position is not its image id (the picture's id
// in the store); PositionOf finds it.
//
//   categoryScroll content   one tab per category (child = category id)
//   pagesParent              page "Category c" per category at x = page width * c; once
//                            opened: child 0 "pool_container", child i + 1 the placeholder
//                            "list_item" of image id i (of the entry at position i in My
//                            Pictures), its only child the tile showing it
//   myWorkScroll content     the My Work entries "Work_c_i", in catalogue order; the note
//                            myWorkEmpty shows instead while there are none
//
// Artwork images are decoded at the size tiles and entries show them (ArtworkDecodeSize);
// the detail panel reads the full image. A file that cannot be decoded is skipped with one
// log line and the picture shows as not started (its file stays). When the screen's size
// changes everything above is laid out again (OnResized lets the screen re-grid first).
// A picture in progress shows how far it is (ProgressOf) on its tile, its My Work entry and
// in the panel: its progress record, read once at the start, counted over its picture file,
// read then for that alone. A picture without a record, or whose file cannot be read, shows
// none.
// The back key closes the detail panel, or else returns the menu to the library page.
// Main-thread use only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/data/LibraryEntry.h"
#include "game/library/RecyclableListHandler.h"
#include "game/storage/PictureProgress.h"
#include "game/storage/ProgressRecord.h"

namespace eng {
class GameObject;
class RectTransform;
class ScrollRect;
class Texture;
class ScreenLoad;
}  // namespace eng

namespace nb {

struct AppContext;
class PictureCatalogue;
class OwnPictures;
struct OwnPicture;
struct PictureChoice;
class WorkDetailPanel;

class LibraryController : public eng::Component {
  public:
    using LevelList = std::vector<std::shared_ptr<LibraryEntry>>;
    using ListHandler = RecyclableListHandler<LibraryEntry>;

    // Artwork states FindFile returns.
    static constexpr std::int32_t kNoArtwork = 0;
    static constexpr std::int32_t kInProgress = 1;
    static constexpr std::int32_t kCompleted = 2;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr const char* kColoringScreen = "Coloring";

    // The run's services and the picture choice, given by the screen builder before the
    // screen starts; it outlives the screen.
    AppContext* app = nullptr;

    // Parts of the screen, set when it is authored.
    eng::Handle<eng::ScrollRect> pagesScroll;     // vertical: the category page on show
    eng::Handle<eng::ScrollRect> categoryScroll;  // horizontal: the tab bar
    eng::Handle<eng::ScrollRect> myWorkScroll;
    eng::Handle<eng::ScrollRect> moreGameScroll;
    eng::Prefab myWorkTemplate;    // carries MyWorkEntry
    eng::Prefab contentImages;     // an empty category page (a grid that grows)
    eng::Prefab categoryTemplate;  // carries CategoryTab, a toggle and MenuToggle
    eng::Prefab moreGameTemplate;  // carries MoreGamesEntry
    eng::Handle<eng::RectTransform> pagesParent;
    eng::Handle<eng::GameObject> myWork;
    eng::Handle<eng::GameObject> myWorkEmpty;  // the note shown while My Work lists nothing
    eng::Handle<eng::GameObject> settingsPage;
    eng::Handle<eng::GameObject> moreGame;
    eng::Handle<WorkDetailPanel> sharePanel;
    eng::Handle<eng::GameObject> loadingPanel;
    eng::Handle<eng::RectTransform> pageStrip;
    std::vector<eng::Handle<eng::RectTransform>> safeAreas;
    eng::Handle<eng::RectTransform> bottomInset;
    eng::Handle<eng::RectTransform> mainCanvas;
    ListItemTemplate levelListItemTemplate;
    eng::Handle<eng::ScrollRect> levelListScrollView;  // pagesScroll itself

    // The handler created last; it is one of handlers_, which this component owns.
    ListHandler* levelListHandler = nullptr;
    std::vector<LevelList> levelDatas;  // [category id][image id]
    std::int32_t selectedPage = -1;

    // Pixels artwork images are decoded at (at least); the panel reads the full image.
    eng::Vec2 ArtworkDecodeSize{256, 256};
    // Called before the screen is laid out again for a new size (the screen re-grids).
    std::function<void()> OnResized;
    // What the "+ New picture" tile asks for (the creation sheet installs it).
    std::function<void()> NewPictureRequested;

    // --- start-up ---
    void Setup();
    void LoadImage();
    std::int32_t FindFile(std::int32_t catID, std::int32_t imgID) const;
    // The artwork image of the picture, decoded at ArtworkDecodeSize, kept under the file's
    // name; nullptr (one log line) when it cannot be read or decoded.
    std::shared_ptr<eng::Texture> LoadArtwork(std::int32_t catID, std::int32_t imgID,
                                              bool Completed);
    void LoadCategory(std::int32_t f);
    void SetupLibrary(std::int32_t index);

    // --- menus ---
    void Go_Library();
    void Go_MyWork();
    void Go_Settings();
    void Go_MoreGames();
    void ResizeArea();
    void LoadMoreGames();
    void ShowSharePanel(eng::Texture* tex2D, bool Completed);
    void DeleteImage(bool GoToColoring);
    void DeleteAllImage();

    // The run's catalogue; nullptr without one.
    const PictureCatalogue* Catalogue() const;
    // The picture chosen last: what the colouring screen opens, the page the library opens on.
    PictureChoice& Choice() const;

    // --- the player's own pictures (LibraryControllerOwn.cpp) ---
    // The category id of My Pictures; -1 without a catalogue.
    std::int32_t OwnCategoryId() const;
    // The store of own pictures, loaded at every start; none without a data folder.
    const std::shared_ptr<OwnPictures>& OwnStore() const { return ownPictures_; }
    // The "+ New picture" tile was tapped.
    void NewPicture();
    // Lists a picture just stored, first after the "+" tile, and shows its tile at once.
    void AddOwnPicture(const OwnPicture& picture);
    // The tab, page and levelDatas position of category id c: c itself for the catalogue's
    // categories, the last one for My Pictures.
    std::int32_t PageOf(std::int32_t c) const;
    // The position of picture (c, i) in levelDatas[PageOf(c)], or -1.
    std::int32_t PositionOf(std::int32_t c, std::int32_t i) const;

    // --- leaving for the colouring screen ---
    void StartColoring(std::int32_t catID, std::int32_t imgID);
    eng::Routine LoadNextScene();

    // The handler of page c, nullptr before its first opening.
    ListHandler* HandlerOf(std::int32_t c) const;
    // The artwork textures by file name ("c_i", "c_i_c").
    const std::map<std::string, std::shared_ptr<eng::Texture>>& Artwork() const { return artwork_; }
    // How far picture (c, i) is; none unless it is in progress with a record of its own.
    std::optional<PictureProgress> ProgressOf(std::int32_t c, std::int32_t i) const;
    // The menu page the strip was sent to last (0 library .. 3 more games).
    int MenuPage() const { return menuPage_; }

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void SlideMenu(int page);
    float PageWidth() const;
    void PlacePages();
    void Relayout();
    // Shows picture (c, i) as not started; true when its tile was attached and refreshed.
    bool ResetEntry(std::int32_t c, std::int32_t i);
    // Makes category c's tab and its (inactive) page.
    void AddCategory(std::int32_t c, const std::string& name);
    // Reads the artwork state of a picture entry into it and lists it in My Work; true when
    // it was listed.
    bool ReadArtworkState(LibraryEntry& level, const std::string& specialImage);
    // The My Pictures category: tab, page (at position page), the "+" tile and the store's
    // pictures.
    void LoadOwnPictures(std::int32_t page, int& pictures, int& listed);
    std::shared_ptr<LibraryEntry> OwnEntry(std::int32_t c, const OwnPicture& picture) const;
    // Removes own picture i from the store and its tile from the page; false when the store
    // could not remove it (logged).
    bool RemoveOwnPicture(std::int32_t i);
    // The My Work note shows exactly while My Work lists no entry (entries being destroyed
    // are gone already).
    void ShowMyWorkEmpty();
    // Category c's page shows its entries again after entries came or went.
    void RefreshPage(std::int32_t c);
    std::shared_ptr<eng::Texture> ResourceTexture(const std::string& path);
    std::shared_ptr<eng::Texture> FullArtwork(std::int32_t c, std::int32_t i, bool completed);
    // (LibraryControllerProgress.cpp) The progress file's records, for the start-up to measure
    // the pictures in progress against; dropped once the screen is built.
    void ReadProgressRecords();
    // Counts the progress of level (in progress) from its record and its picture file.
    void MeasureProgress(const LibraryEntry& level);

    std::map<std::int32_t, std::unique_ptr<ListHandler>> handlers_;  // by category id
    std::map<std::string, std::shared_ptr<eng::Texture>> artwork_;   // by file name
    std::map<std::string, std::shared_ptr<eng::Texture>> resourceTextures_;
    std::shared_ptr<eng::Texture> panelTexture_;  // the full image in the detail panel
    std::shared_ptr<OwnPictures> ownPictures_;
    std::vector<ProgressRecord> records_;  // the progress records, during start-up only
    std::map<std::pair<std::int32_t, std::int32_t>, PictureProgress> progress_;  // by (c, i)
    std::shared_ptr<eng::ScreenLoad> loading_;
    int menuPage_ = 0;
    eng::Vec2 laidOutSize_{-1, -1};
};

}  // namespace nb
