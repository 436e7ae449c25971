// LibraryController: the bottom menu, the safe area, the more-games page, the detail panel and
// dropping artwork from My Work.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/MoreGamesEntry.h"
#include "game/library/MyWorkEntry.h"
#include "game/library/PictureCatalogue.h"
#include "game/library/PictureTile.h"
#include "game/library/WorkDetailPanel.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/DataFolderOf.h"
#include "game/storage/ProgressFile.h"

namespace nb {

// Moves the strip left by one parent width per page: with a parent 1000 wide, page 2 rests at x =
// -2000. The page number is stored even when there is no strip to move, and a parent without a
// rect gives width 0, which leaves every page at x = 0.
void LibraryController::SlideMenu(int page) {
    menuPage_ = page;
    if (!pageStrip) return;
    eng::GameObject* parent = pageStrip->gameObject().Parent();
    const auto* parentRect = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    const float w = parentRect ? parentRect->Size().x : 0;
    const float x = -w * static_cast<float>(page);
    eng::RectTransform* tab = pageStrip.Get();
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    // Without a tweener the strip jumps to the same place the glide would end at.
    if (!tweener) {
        tab->SetAnchoredPosition({x, tab->AnchoredPosition().y});
        return;
    }
    tweener->To<float>(
        tab->Watch(), tab, "anchoredPosition.x", [tab] { return tab->AnchoredPosition().x; },
        [tab](float v) {
            // y is read again at each step, so a vertical change made during the glide is kept.
            tab->SetAnchoredPosition({v, tab->AnchoredPosition().y});
        },
        x, kSlideSeconds);
}

void LibraryController::Go_Library() {
    eng::Log::Info("library: menu library");
    SlideMenu(0);
}
void LibraryController::Go_MyWork() {
    eng::Log::Info("library: menu my work");
    SlideMenu(1);
}
void LibraryController::Go_Settings() {
    eng::Log::Info("library: menu settings");
    SlideMenu(2);
}
void LibraryController::Go_MoreGames() {
    eng::Log::Info("library: menu more games");
    SlideMenu(3);
}

// Turns the safe area from pixels into anchors, which are fractions of the screen. On a screen
// 2000 high with a safe area from y = 100 and 1800 high, the vertical anchors become 0.05 and
// 0.95.
void LibraryController::ResizeArea() {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    if (!ui) return;
    const float sw = static_cast<float>(ui->ScreenWidth());
    const float sh = static_cast<float>(ui->ScreenHeight());
    const eng::Rect area = ui->SafeArea();
    for (const eng::Handle<eng::RectTransform>& rect : safeAreas) {
        if (!rect) continue;
        rect->SetAnchors({area.x / sw, area.y / sh},
                         {(area.x + area.width) / sw, (area.y + area.height) / sh});
        // The lower edge sits exactly on its anchor, while the left offset set in the layout is
        // kept.
        rect->SetOffsetMin({rect->OffsetMin().x, 0});
    }
    // The inset is sized in canvas units, not pixels: 100 of 2000 pixels on a canvas 1600 high
    // gives 80.
    if (bottomInset && mainCanvas)
        bottomInset->SetSizeDelta({0, area.y / sh * mainCanvas->Size().y});
}

// Entries are appended to the scroll content and none are cleared first, so a second call would
// list the games twice.
void LibraryController::LoadMoreGames() {
    const PictureCatalogue* catalogue = Catalogue();
    if (!catalogue || !moreGameScroll || !moreGameScroll->Content() || !moreGameTemplate) return;
    int k = 0;
    for (const PictureCatalogue::MoreGame& game : catalogue->moreGames) {
        eng::GameObject& entry =
            engine().Instantiate(moreGameTemplate, moreGameScroll->Content()->gameObject());
        entry.SetName("Game_" + std::to_string(k++));
        if (auto* set = entry.GetComponent<MoreGamesEntry>())
            set->Set(ResourceTexture(game.Icon).get(), game.GameName, game.GameURL);
    }
}

// Reads the artwork from the data folder into a new texture. It gives null when there is no folder
// or the file cannot be loaded, and ShowSharePanel then falls back to the smaller texture it was
// given.
std::shared_ptr<eng::Texture> LibraryController::FullArtwork(std::int32_t c, std::int32_t i,
                                                             bool completed) {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return nullptr;
    eng::Result<eng::Image> image = ArtworkFiles(*folder).Load(c, i, completed);
    if (!image) return nullptr;
    return std::make_shared<eng::Texture>(std::move(*image));
}

// The ids come from Choice(), not from the arguments, so the caller has to set them first, as
// MyWorkEntry does on a tap. A completed picture gets no progress.
void LibraryController::ShowSharePanel(eng::Texture* tex2D, bool Completed) {
    const std::int32_t c = Choice().categoryId;
    const std::int32_t i = Choice().imageId;
    const std::optional<PictureProgress> progress = Completed ? std::nullopt : ProgressOf(c, i);
    eng::Log::Info("library: panel " + std::to_string(c) + "_" + std::to_string(i) +
                   (Completed ? " completed" : " in progress") +
                   (progress ? ", " + progress->DetailText() : ""));
    if (!sharePanel) return;
    // The panel shows the artwork whole; tiles and entries hold it at their own size. A
    // completed special picture shows its painted image, which is already whole.
    const bool special = Catalogue() && Catalogue()->IsSpecial(c, i);
    // The panel is handed a plain pointer, so panelTexture_ keeps the full artwork alive while it
    // is on show.
    panelTexture_ = Completed && special ? nullptr : FullArtwork(c, i, Completed);
    sharePanel->SetImage(panelTexture_ ? panelTexture_.get() : tex2D, c, i, Completed);
    sharePanel->SetProgress(progress);
    sharePanel->gameObject().SetActive(true);
}

// Puts a picture's entry back to its uncoloured state in memory and then refreshes its tile if
// there is one. False does not mean that nothing was reset: for a known picture the entry is
// cleared before the tile is looked for.
bool LibraryController::ResetEntry(std::int32_t c, std::int32_t i) {
    const std::int32_t at = PositionOf(c, i);
    if (at < 0) return false;
    const std::int32_t page = PageOf(c);
    auto& list = levelDatas[static_cast<std::size_t>(page)];
    LibraryEntry& entry = *list[static_cast<std::size_t>(at)];
    entry.completed = false;
    entry.modified = false;
    entry.texture.reset();
    progress_.erase({c, i});
    // Both names are dropped because the cache may hold the picture as unfinished or as finished.
    artwork_.erase(ArtworkFiles::UnfinishedName(c, i));
    artwork_.erase(ArtworkFiles::FinishedName(c, i));
    if (!pagesParent || static_cast<std::size_t>(page) >= pagesParent->gameObject().ChildCount())
        return false;
    eng::GameObject& pageObject =
        pagesParent->gameObject().GetChild(static_cast<std::size_t>(page));
    // Child 0 of a page is not a picture, so the entry at position 4 has its placeholder at child
    // 5.
    const auto slot = static_cast<std::size_t>(at) + 1;
    if (pageObject.ChildCount() <= slot) return false;
    eng::GameObject& placeholder = pageObject.GetChild(slot);
    // A placeholder can be empty; there is then no tile to refresh.
    if (placeholder.ChildCount() == 0) return false;
    auto* item = placeholder.GetChild(0).GetComponent<PictureTile>();
    if (!item) return false;
    item->Setup(list[static_cast<std::size_t>(at)]);
    return true;
}

void LibraryController::DeleteImage(bool GoToColoring) {
    const std::int32_t c = Choice().categoryId;
    const std::int32_t i = Choice().imageId;
    // Only the first matching entry is removed. DestroyImmediate takes it out of the children at
    // once, which shifts the later indices, so the loop must stop right after it.
    if (myWorkScroll && myWorkScroll->Content()) {
        eng::GameObject& works = myWorkScroll->Content()->gameObject();
        for (std::size_t k = 0; k < works.ChildCount(); ++k) {
            auto* work = works.GetChild(k).GetComponent<MyWorkEntry>();
            if (work && work->CompareIDs(c, i)) {
                engine().DestroyImmediate(works.GetChild(k));
                break;
            }
        }
    }
    ShowMyWorkEmpty();
    // ResetEntry finds the picture by its position in the list, so it has to run before
    // RemoveOwnPicture erases that position.
    const bool refreshed = ResetEntry(c, i);
    eng::Log::Info("library: deleted " + std::to_string(c) + "_" + std::to_string(i) +
                   (refreshed ? " (its tile shows it plain)" : ""));
    // Deleting a picture of one's own drops the picture too; restarting keeps it.
    if (!GoToColoring && c == OwnCategoryId()) RemoveOwnPicture(i);
    if (GoToColoring) {
        StartColoring(c, i);
    } else {
        // The panel is hidden before the texture it points to is released.
        if (sharePanel) sharePanel->gameObject().SetActive(false);
        panelTexture_.reset();
    }
}

void LibraryController::ShowMyWorkEmpty() {
    if (!myWorkEmpty) return;
    bool listed = false;
    if (myWorkScroll && myWorkScroll->Content()) {
        const eng::GameObject& works = myWorkScroll->Content()->gameObject();
        // An entry that is marked for destruction but still a child counts as gone, which
        // DeleteAllImage relies on. The search ends at the first entry that stays.
        for (std::size_t k = 0; k < works.ChildCount() && !listed; ++k)
            listed = !works.GetChild(k).IsBeingDestroyed();
    }
    myWorkEmpty->SetActive(!listed);
}

// Resets each picture listed in My Work, then clears the stored artwork and the progress file. The
// player's own pictures stay in their category; only their colouring is reset.
void LibraryController::DeleteAllImage() {
    if (myWorkScroll && myWorkScroll->Content()) {
        eng::GameObject& works = myWorkScroll->Content()->gameObject();
        for (std::size_t k = 0; k < works.ChildCount(); ++k) {
            eng::GameObject& entry = works.GetChild(k);
            if (auto* work = entry.GetComponent<MyWorkEntry>())
                ResetEntry(work->categoryID, work->imageID);
            // Unlike DestroyImmediate in DeleteImage, Destroy leaves the child in place for now,
            // so counting k upwards skips no entry.
            engine().Destroy(entry);
        }
    }
    ShowMyWorkEmpty();
    if (const std::string* folder = DataFolderOf(engine()); folder) {
        if (!ArtworkFiles(*folder).ClearFolder())
            eng::Log::Warning("library: cannot clear the \"My Work\" folder");
        // The progress file goes even if clearing the artwork failed, and a file that does not
        // exist gives no warning.
        const auto progress = ProgressFile::PathIn(*folder);
        if (eng::Exists(progress))
            if (const eng::Status removed = eng::RemoveFile(progress); !removed)
                eng::Log::Warning("library: " + removed.error());
    }
    eng::Log::Info("library: cleared all artwork and progress");
}

}  // namespace nb
