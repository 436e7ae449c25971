/*
 * Builds the category pages from the catalogue and the artwork files, then opens them, slides
 * between them and lays them out again. LoadImage adds a tab, a page and a levelDatas list per
 * category in the same order, so one index finds all three. LoadCategory makes a page the active
 * one and SetupLibrary slides the strip to it; when the slide ends, the page's list handler is
 * made or refreshed from levelDatas. Each frame Update answers the back key and LateUpdate
 * compares the canvas size, running Relayout when it has changed.
 */
#include "game/library/LibraryController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/library/AppContext.h"
#include "game/library/CategoryTab.h"
#include "game/library/MenuToggle.h"
#include "game/library/MyWorkEntry.h"
#include "game/library/PictureCatalogue.h"
#include "game/library/WorkDetailPanel.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/DataFolderOf.h"

namespace nb {

const PictureCatalogue* LibraryController::Catalogue() const {
    return app ? app->catalogue.Get() : nullptr;
}

// Needs app to be set, whereas Catalogue answers nullptr without it.
PictureChoice& LibraryController::Choice() const {
    return app->choice;
}

void LibraryController::Start() {
    if (sharePanel) {
        // The panel reaches this controller only through these functions, which are installed
        // before anything is loaded.
        sharePanel->library.StartColoring = [this](std::int32_t c, std::int32_t i) {
            StartColoring(c, i);
        };
        sharePanel->library.DeleteImage = [this](bool go) { DeleteImage(go); };
        // True only for My Pictures, where deleting removes the picture itself and not just its
        // artwork.
        sharePanel->library.DeletesPicture = [this](std::int32_t c) {
            return c == OwnCategoryId();
        };
    }
    Setup();
    LoadImage();
    LoadMoreGames();
    ResizeArea();
    // Remembering the size keeps the first LateUpdate from laying everything out a second time.
    if (mainCanvas) laidOutSize_ = mainCanvas->Size();
}

float LibraryController::PageWidth() const {
    return pagesScroll ? pagesScroll->GetComponent<eng::RectTransform>()->Size().x : 0;
}

// The library page itself is not moved and the others follow at whole page widths: with a width of
// 1000, My Work lands at 1000, settings at 2000 and more games at 3000. Relayout calls this again
// because the width may have changed.
void LibraryController::Setup() {
    const float w = PageWidth();
    if (myWork) myWork->GetComponent<eng::RectTransform>()->SetAnchoredPosition({w, 0});
    if (settingsPage)
        settingsPage->GetComponent<eng::RectTransform>()->SetAnchoredPosition({2 * w, 0});
    if (moreGame) moreGame->GetComponent<eng::RectTransform>()->SetAnchoredPosition({3 * w, 0});
}

std::int32_t LibraryController::FindFile(std::int32_t catID, std::int32_t imgID) const {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return kNoArtwork;
    // The cast relies on the states being numbered like kNoArtwork, kInProgress and kCompleted,
    // which ReadArtworkState compares against.
    return static_cast<std::int32_t>(ArtworkFiles(*folder).State(catID, imgID));
}

std::shared_ptr<eng::Texture> LibraryController::LoadArtwork(std::int32_t catID, std::int32_t imgID,
                                                             bool Completed) {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return nullptr;
    const ArtworkFiles files(*folder);
    const std::string name = Completed ? ArtworkFiles::FinishedName(catID, imgID)
                                       : ArtworkFiles::UnfinishedName(catID, imgID);
    const auto bytes = eng::ReadFile(files.Folder() / name);
    // A failed read is passed on as a failed decode, so both end in the one warning below.
    eng::Result<eng::Image> image =
        bytes ? eng::DecodeImageAtLeast(*bytes, static_cast<int>(ArtworkDecodeSize.x),
                                        static_cast<int>(ArtworkDecodeSize.y))
              : eng::Result<eng::Image>(bytes.failure());
    if (!image) {
        eng::Log::Warning("library: skipped the artwork \"" + name + "\": " + image.error());
        return nullptr;
    }
    auto texture = std::make_shared<eng::Texture>(std::move(*image));
    // The map shares ownership, which keeps the texture alive for a My Work entry that was handed
    // only a bare pointer. Loading the same name again replaces the earlier texture here.
    artwork_[name] = texture;
    return texture;
}

std::shared_ptr<eng::Texture> LibraryController::ResourceTexture(const std::string& path) {
    if (path.empty() || !engine().HasServices()) return nullptr;
    // The stored texture may be null, which means an earlier attempt failed.
    if (auto found = resourceTextures_.find(path); found != resourceTextures_.end())
        return found->second;
    const eng::LoadedAsset asset = engine().services().resources->Load(path);
    eng::Result<eng::Image> image =
        asset ? eng::DecodeImage((*asset)->bytes) : eng::Result<eng::Image>(asset.failure());
    std::shared_ptr<eng::Texture> texture;
    if (image)
        texture = std::make_shared<eng::Texture>(std::move(*image));
    else
        eng::Log::Warning("library: cannot read the image \"" + path + "\": " + image.error());
    // Failures are stored too, so an unreadable image is tried and logged once rather than for
    // every entry that names it.
    resourceTextures_[path] = texture;
    return texture;
}

// Must be called in ascending order of c, because tabs and pages are later found by child index.
// The page starts inactive, and LoadCategory or the end of LoadImage switches it on.
void LibraryController::AddCategory(std::int32_t c, const std::string& name) {
    eng::GameObject& tab =
        engine().Instantiate(categoryTemplate, categoryScroll->Content()->gameObject());
    tab.SetName("Tab_" + std::to_string(c));
    if (auto* album = tab.GetComponent<CategoryTab>()) album->Set(c, name);
    eng::GameObject& page = engine().Instantiate(contentImages, pagesParent->gameObject());
    page.SetName("Category " + std::to_string(c));
    if (auto* rect = page.GetComponent<eng::RectTransform>())
        rect->SetAnchoredPosition({PageWidth() * static_cast<float>(c), 0});
    page.SetActive(false);
}

// Fills in the entry's texture and flags first and lists it afterwards. Without a My Work list or
// template the flags stay set, but the result is false and the picture is not counted as listed.
bool LibraryController::ReadArtworkState(LibraryEntry& level, const std::string& specialImage) {
    const std::int32_t c = level.categoryID;
    const std::int32_t i = level.imageID;
    const std::int32_t state = FindFile(c, i);
    if (state == kCompleted) {
        // A finished special picture shows its image from the resources instead of the artwork
        // file.
        level.texture = level.special ? ResourceTexture(specialImage) : LoadArtwork(c, i, true);
        // The flag follows the texture, not the file: when the image cannot be read, both flags
        // stay false and the picture counts as not started.
        level.completed = level.texture != nullptr;
    } else if (state == kInProgress) {
        level.texture = LoadArtwork(c, i, false);
        level.modified = level.texture != nullptr;
    }
    if (!(level.completed || level.modified)) return false;
    // Has to come before ProgressOf, which can only report what has been measured.
    if (level.modified) MeasureProgress(level);
    const std::optional<PictureProgress> progress = ProgressOf(c, i);  // only in progress
    eng::GameObject* works =
        myWorkScroll && myWorkScroll->Content() ? &myWorkScroll->Content()->gameObject() : nullptr;
    if (!works || !myWorkTemplate) return false;
    eng::GameObject& entry = engine().Instantiate(myWorkTemplate, *works);
    entry.SetName("Work_" + std::to_string(c) + "_" + std::to_string(i));
    if (auto* work = entry.GetComponent<MyWorkEntry>()) {
        work->SetImage(level.texture.get(), c, i, level.completed);
        work->ShowProgress(progress);
    }
    eng::Log::Info("library: my work " + std::to_string(c) + "_" + std::to_string(i) +
                   (level.completed ? " completed" : " in progress") +
                   (progress ? ", " + progress->DetailText() : ""));
    return true;
}

// Creates the tabs, pages, entries and My Work list in one pass, then opens the starting category.
// Without a catalogue or the parts that hold tabs and pages it leaves levelDatas empty and counts
// no start.
void LibraryController::LoadImage() {
    levelDatas.clear();
    const PictureCatalogue* catalogue = Catalogue();
    if (!catalogue || !pagesParent || !categoryScroll || !categoryScroll->Content()) return;
    if (const std::string* folder = DataFolderOf(engine()); folder)
        if (!ArtworkFiles(*folder).EnsureFolder())
            eng::Log::Warning("library: cannot create the \"My Work\" folder in " + *folder);
    eng::GameObject& tabs = categoryScroll->Content()->gameObject();
    // The records must be in memory before the loop, since ReadArtworkState measures pictures in
    // progress against them; they are dropped once the own pictures are loaded as well.
    ReadProgressRecords();
    int pictures = 0, listed = 0;
    const auto count = static_cast<std::int32_t>(catalogue->categoriesList.size());
    for (std::int32_t c = 0; c < count; ++c) {
        const PictureCatalogue::Categories& cat =
            catalogue->categoriesList[static_cast<std::size_t>(c)];
        AddCategory(c, cat.CategoryName);
        LevelList list;
        const auto entries = static_cast<std::int32_t>(cat.coloringImage.size());
        for (std::int32_t i = 0; i < entries; ++i) {
            const PictureCatalogue::ColoringImage& img =
                cat.coloringImage[static_cast<std::size_t>(i)];
            auto level = std::make_shared<LibraryEntry>();
            level->categoryID = c;
            level->imageID = i;
            // A link tile still takes its place in the list, so position i stays equal to the
            // image id for the pictures after it. It has no artwork state and is not counted as a
            // picture.
            if (img.ads) {
                level->ads = true;
                level->gameUrl = img.URL;
                level->texture = ResourceTexture(img.AdsImage);
                list.push_back(std::move(level));
                continue;
            }
            ++pictures;
            level->id = img.filePath;
            // Either flag moves the file to the shared folder: "cat" in category "Animals" is read
            // from "Animals/cat", but from "Special/cat" when the category or the picture is
            // special.
            if (cat.isSpecial || img.isSpecial) {
                level->special = true;
                level->resourcesPath = "Special/" + img.filePath;
            } else {
                level->resourcesPath = cat.CategoryName + "/" + img.filePath;
            }
            // The entry is completed before it is moved into the list, as level is empty
            // afterwards.
            if (ReadArtworkState(*level, img.SpecialImage)) ++listed;
            list.push_back(std::move(level));
        }
        levelDatas.push_back(std::move(list));
    }
    // The own pictures take position count, directly after the catalogue's last category.
    LoadOwnPictures(count, pictures, listed);
    records_.clear();
    ShowMyWorkEmpty();
    // Counted after the own pictures are loaded, so that their page is within the range the start
    // page is clamped to.
    const auto categories = static_cast<std::int32_t>(levelDatas.size());
    const std::int32_t start = ++app->libraryStarts;
    eng::Log::Info("library: start " + std::to_string(start) + ": " + std::to_string(count) +
                   " categories, " + std::to_string(pictures) + " pictures, " +
                   std::to_string(listed) + " in My Work");
    if (OnResized) OnResized();
    if (categories == 0) return;
    // Page 0 becomes the content first, which gives LoadCategory a shown page to switch off.
    if (pagesScroll && pagesParent->gameObject().ChildCount() > 0) {
        eng::GameObject& first = pagesParent->gameObject().GetChild(0);
        pagesScroll->SetContent(first.GetComponent<eng::RectTransform>());
        first.SetActive(true);
    }
    // The tab bar has its final size before its selected tab is scrolled into view.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*categoryScroll->Content());
    // The remembered id is turned into a position and kept in range: with 5 categories, position 7
    // opens page 4.
    const std::int32_t page =
        std::clamp<std::int32_t>(PageOf(Choice().categoryId), 0, categories - 1);
    if (auto* album = tabs.GetChild(static_cast<std::size_t>(page)).GetComponent<CategoryTab>())
        album->Call();
    eng::Log::Info("library: starts on category " + std::to_string(page));
}

// Takes a position among the pages. The page already selected and positions out of range are
// ignored, so a repeated call does not restart the slide; selectedPage begins at -1, which lets
// the first call for page 0 through.
void LibraryController::LoadCategory(std::int32_t f) {
    if (f == selectedPage || !pagesParent || f < 0 ||
        static_cast<std::size_t>(f) >= pagesParent->gameObject().ChildCount())
        return;
    selectedPage = f;
    if (pagesScroll) {
        pagesScroll->StopMovement();
        // Hiding comes before showing because both can be the same page, as when the library
        // starts on page 0; the other order would leave it hidden.
        if (eng::RectTransform* shown = pagesScroll->Content())
            shown->gameObject().SetActive(false);
    }
    pagesParent->gameObject().GetChild(static_cast<std::size_t>(f)).SetActive(true);
    eng::Log::Info("library: category " + std::to_string(f));
    SetupLibrary(f);
}

LibraryController::ListHandler* LibraryController::HandlerOf(std::int32_t c) const {
    const auto found = handlers_.find(c);
    return found == handlers_.end() ? nullptr : found->second.get();
}

void LibraryController::SetupLibrary(std::int32_t index) {
    eng::GameObject& page = pagesParent->gameObject().GetChild(static_cast<std::size_t>(index));
    auto* pageRect = page.GetComponent<eng::RectTransform>();
    // The strip moves opposite to the page's own offset: a page at x = 2000 comes into view with
    // the strip at -2000.
    const float targetX = pageRect ? -pageRect->AnchoredPosition().x : 0;
    // Runs when the slide ends, by which time the controller may be gone; the watch is tested
    // before any member is touched.
    auto bind = [this, index, ref = Watch()] {
        if (ref.Expired() || !pagesParent) return;
        eng::GameObject& p = pagesParent->gameObject().GetChild(static_cast<std::size_t>(index));
        auto& data = levelDatas[static_cast<std::size_t>(index)];
        if (ListHandler* own = HandlerOf(index)) {
            // The page's own handler refreshes it, keeping its scroll position.
            own->UpdateDataObjects(data, index);
            return;
        }
        (void)p;
        if (!pagesScroll || !levelListScrollView) return;
        pagesScroll->SetContent(p.GetComponent<eng::RectTransform>());
        auto handler =
            std::make_unique<ListHandler>(data, levelListItemTemplate, *levelListScrollView);
        // The bare pointer stays valid after the move below, since moving a unique_ptr does not
        // move the handler it owns.
        levelListHandler = handler.get();
        handlers_[index] = std::move(handler);
        levelListHandler->Setup();
    };
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    eng::RectTransform* parent = pagesParent.Get();
    // Without a tweener the strip jumps to its place and the page is bound at once.
    if (!tweener) {
        parent->SetAnchoredPosition({targetX, parent->AnchoredPosition().y});
        bind();
        return;
    }
    // The target and the property name identify this slide; PlacePages uses the same pair to end
    // it.
    tweener
        ->To<float>(
            parent->Watch(), parent, "anchoredPosition.x",
            [parent] { return parent->AnchoredPosition().x; },
            [parent](float x) {
                parent->SetAnchoredPosition({x, parent->AnchoredPosition().y});
            },
            targetX, kSlideSeconds)
        .SetEase(eng::Ease::OutBack)
        .OnComplete(bind);
}

}  // namespace nb

namespace nb {

// One press takes one step back: it cancels an open question, or else closes the panel, or else
// returns to the library page. On the library page with the panel closed it does nothing, and
// presses are ignored while loading_ is set.
void LibraryController::Update() {
    const auto* input = engine().GetSystem<eng::Input>();
    if (!input || !input->BackKeyPressed() || loading_) return;
    if (sharePanel && sharePanel->gameObject().ActiveInHierarchy() &&
        sharePanel->Asking() != WorkDetailPanel::Question::None) {
        sharePanel->CancelQuestion();
    } else if (sharePanel && sharePanel->gameObject().ActiveSelf()) {
        sharePanel->gameObject().SetActive(false);
        eng::Log::Info("library: panel closed");
    } else if (menuPage_ != 0) {
        Go_Library();
    }
}

void LibraryController::LateUpdate() {
    if (!mainCanvas) return;
    const eng::Vec2 size = mainCanvas->Size();
    if (size.x == laidOutSize_.x && size.y == laidOutSize_.y) return;
    // Stored before the layout runs, so one change of size leads to one Relayout, which also logs
    // this value.
    laidOutSize_ = size;
    Relayout();
}

void LibraryController::PlacePages() {
    if (!pagesParent) return;
    const float w = PageWidth();
    eng::GameObject& pages = pagesParent->gameObject();
    for (std::size_t c = 0; c < pages.ChildCount(); ++c)
        if (auto* rect = pages.GetChild(c).GetComponent<eng::RectTransform>())
            rect->SetAnchoredPosition({w * static_cast<float>(c), rect->AnchoredPosition().y});
    // A slide still running would keep writing x towards a target worked out from the old width,
    // so it is ended before the new position is set.
    if (eng::Tweener* tweener = engine().GetSystem<eng::Tweener>()) {
        tweener->Kill(pagesParent.Get(), "anchoredPosition.x");
        if (pageStrip) tweener->Kill(pageStrip.Get(), "anchoredPosition.x");
    }
    // Before any category is opened selectedPage is -1, which is treated as page 0. With a width
    // of 900 and page 2 selected, the strip goes to -1800.
    pagesParent->SetAnchoredPosition(
        {-w * static_cast<float>(std::max(selectedPage, 0)), pagesParent->AnchoredPosition().y});
    if (pageStrip) {
        eng::GameObject* parent = pageStrip->gameObject().Parent();
        const auto* parentRect = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
        // The menu strip moves in steps of its own parent's width, not of the category page's
        // width.
        const float tw = parentRect ? parentRect->Size().x : 0;
        pageStrip->SetAnchoredPosition(
            {-tw * static_cast<float>(menuPage_), pageStrip->AnchoredPosition().y});
    }
}

// The order matters: grids and safe area change first, the canvas rebuild then settles the sizes,
// and only after that do Setup and PlacePages read the page width. The lists come last, when their
// pages are in place.
void LibraryController::Relayout() {
    if (OnResized) OnResized();
    ResizeArea();
    if (mainCanvas) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*mainCanvas);
    Setup();
    PlacePages();
    if (categoryScroll && categoryScroll->Content()) {
        eng::RectTransform& tabs = *categoryScroll->Content();
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(tabs);
        // The selected tab stays in view in the bar's new width.
        if (selectedPage >= 0 &&
            static_cast<std::size_t>(selectedPage) < tabs.gameObject().ChildCount())
            if (auto* look = tabs.gameObject()
                                 .GetChild(static_cast<std::size_t>(selectedPage))
                                 .GetComponent<MenuToggle>())
                look->ScrollIntoView(false);
    }
    if (myWorkScroll && myWorkScroll->Content())
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*myWorkScroll->Content());
    // Only pages opened before have a handler; the others get theirs when they are first opened.
    for (auto& [c, handler] : handlers_) handler->Relayout();
    eng::Log::Info("library: laid out for " + std::to_string(static_cast<int>(laidOutSize_.x)) +
                   " x " + std::to_string(static_cast<int>(laidOutSize_.y)) + " units");
}

}  // namespace nb
