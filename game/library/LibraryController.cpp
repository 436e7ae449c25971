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

PictureChoice& LibraryController::Choice() const {
    return app->choice;
}

void LibraryController::Start() {
    if (sharePanel) {
        sharePanel->library.StartColoring = [this](std::int32_t c, std::int32_t i) {
            StartColoring(c, i);
        };
        sharePanel->library.DeleteImage = [this](bool go) { DeleteImage(go); };
        sharePanel->library.DeletesPicture = [this](std::int32_t c) {
            return c == OwnCategoryId();
        };
    }
    Setup();
    LoadImage();
    LoadMoreGames();
    ResizeArea();
    if (MainCanvas) laidOutSize_ = MainCanvas->Size();
}

float LibraryController::PageWidth() const {
    return PagesScroll ? PagesScroll->GetComponent<eng::RectTransform>()->Size().x : 0;
}

void LibraryController::Setup() {
    const float w = PageWidth();
    if (MyWork) MyWork->GetComponent<eng::RectTransform>()->SetAnchoredPosition({w, 0});
    if (Settings) Settings->GetComponent<eng::RectTransform>()->SetAnchoredPosition({2 * w, 0});
    if (MoreGame) MoreGame->GetComponent<eng::RectTransform>()->SetAnchoredPosition({3 * w, 0});
}

std::int32_t LibraryController::FindFile(std::int32_t catID, std::int32_t imgID) const {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return kNoArtwork;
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
    eng::Result<eng::Image> image =
        bytes ? eng::DecodeImageAtLeast(*bytes, static_cast<int>(ArtworkDecodeSize.x),
                                        static_cast<int>(ArtworkDecodeSize.y))
              : eng::Result<eng::Image>(bytes.failure());
    if (!image) {
        eng::Log::Warning("library: skipped the artwork \"" + name + "\": " + image.error());
        return nullptr;
    }
    auto texture = std::make_shared<eng::Texture>(std::move(*image));
    artwork_[name] = texture;
    return texture;
}

std::shared_ptr<eng::Texture> LibraryController::ResourceTexture(const std::string& path) {
    if (path.empty() || !engine().HasServices()) return nullptr;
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
    resourceTextures_[path] = texture;
    return texture;
}

void LibraryController::AddCategory(std::int32_t c, const std::string& name) {
    eng::GameObject& tab =
        engine().Instantiate(CategoryTemplate, CategoryScroll->Content()->gameObject());
    tab.SetName("Tab_" + std::to_string(c));
    if (auto* album = tab.GetComponent<CategoryTab>()) album->Set(c, name);
    eng::GameObject& page = engine().Instantiate(ContentImages, PagesParent->gameObject());
    page.SetName("Category " + std::to_string(c));
    if (auto* rect = page.GetComponent<eng::RectTransform>())
        rect->SetAnchoredPosition({PageWidth() * static_cast<float>(c), 0});
    page.SetActive(false);
}

bool LibraryController::ReadArtworkState(LibraryEntry& level, const std::string& specialImage) {
    const std::int32_t c = level.CategoryID;
    const std::int32_t i = level.ImageID;
    const std::int32_t state = FindFile(c, i);
    if (state == kCompleted) {
        level.texture = level.Special ? ResourceTexture(specialImage) : LoadArtwork(c, i, true);
        level.Completed = level.texture != nullptr;
    } else if (state == kInProgress) {
        level.texture = LoadArtwork(c, i, false);
        level.Modified = level.texture != nullptr;
    }
    if (!(level.Completed || level.Modified)) return false;
    if (level.Modified) MeasureProgress(level);
    const std::optional<PictureProgress> progress = ProgressOf(c, i);  // only in progress
    eng::GameObject* works =
        MyWorkScroll && MyWorkScroll->Content() ? &MyWorkScroll->Content()->gameObject() : nullptr;
    if (!works || !MyWorkTemplate) return false;
    eng::GameObject& entry = engine().Instantiate(MyWorkTemplate, *works);
    entry.SetName("Work_" + std::to_string(c) + "_" + std::to_string(i));
    if (auto* work = entry.GetComponent<MyWorkEntry>()) {
        work->SetImage(level.texture.get(), c, i, level.Completed);
        work->ShowProgress(progress);
    }
    eng::Log::Info("library: my work " + std::to_string(c) + "_" + std::to_string(i) +
                   (level.Completed ? " completed" : " in progress") +
                   (progress ? ", " + progress->DetailText() : ""));
    return true;
}

void LibraryController::LoadImage() {
    levelDatas.clear();
    const PictureCatalogue* catalogue = Catalogue();
    if (!catalogue || !PagesParent || !CategoryScroll || !CategoryScroll->Content()) return;
    if (const std::string* folder = DataFolderOf(engine()); folder)
        if (!ArtworkFiles(*folder).EnsureFolder())
            eng::Log::Warning("library: cannot create the \"My Work\" folder in " + *folder);
    eng::GameObject& tabs = CategoryScroll->Content()->gameObject();
    ReadProgressRecords();
    int pictures = 0, listed = 0;
    const auto count = static_cast<std::int32_t>(catalogue->CategoriesList.size());
    for (std::int32_t c = 0; c < count; ++c) {
        const PictureCatalogue::Categories& cat =
            catalogue->CategoriesList[static_cast<std::size_t>(c)];
        AddCategory(c, cat.CategoryName);
        LevelList list;
        const auto entries = static_cast<std::int32_t>(cat.coloringImage.size());
        for (std::int32_t i = 0; i < entries; ++i) {
            const PictureCatalogue::ColoringImage& img =
                cat.coloringImage[static_cast<std::size_t>(i)];
            auto level = std::make_shared<LibraryEntry>();
            level->CategoryID = c;
            level->ImageID = i;
            if (img.Ads) {
                level->Ads = true;
                level->GameUrl = img.URL;
                level->texture = ResourceTexture(img.AdsImage);
                list.push_back(std::move(level));
                continue;
            }
            ++pictures;
            level->Id = img.FilePath;
            if (cat.isSpecial || img.isSpecial) {
                level->Special = true;
                level->ResourcesPath = "Special/" + img.FilePath;
            } else {
                level->ResourcesPath = cat.CategoryName + "/" + img.FilePath;
            }
            if (ReadArtworkState(*level, img.SpecialImage)) ++listed;
            list.push_back(std::move(level));
        }
        levelDatas.push_back(std::move(list));
    }
    LoadOwnPictures(count, pictures, listed);
    records_.clear();
    ShowMyWorkEmpty();
    const auto categories = static_cast<std::int32_t>(levelDatas.size());
    const std::int32_t start = ++app->libraryStarts;
    eng::Log::Info("library: start " + std::to_string(start) + ": " + std::to_string(count) +
                   " categories, " + std::to_string(pictures) + " pictures, " +
                   std::to_string(listed) + " in My Work");
    if (OnResized) OnResized();
    if (categories == 0) return;
    if (PagesScroll && PagesParent->gameObject().ChildCount() > 0) {
        eng::GameObject& first = PagesParent->gameObject().GetChild(0);
        PagesScroll->SetContent(first.GetComponent<eng::RectTransform>());
        first.SetActive(true);
    }
    // The tab bar has its final size before its selected tab is scrolled into view.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*CategoryScroll->Content());
    const std::int32_t page =
        std::clamp<std::int32_t>(PageOf(Choice().categoryId), 0, categories - 1);
    if (auto* album = tabs.GetChild(static_cast<std::size_t>(page)).GetComponent<CategoryTab>())
        album->Call();
    eng::Log::Info("library: starts on category " + std::to_string(page));
}

void LibraryController::LoadCategory(std::int32_t f) {
    if (f == SelectedPage || !PagesParent || f < 0 ||
        static_cast<std::size_t>(f) >= PagesParent->gameObject().ChildCount())
        return;
    SelectedPage = f;
    if (PagesScroll) {
        PagesScroll->StopMovement();
        if (eng::RectTransform* shown = PagesScroll->Content())
            shown->gameObject().SetActive(false);
    }
    PagesParent->gameObject().GetChild(static_cast<std::size_t>(f)).SetActive(true);
    eng::Log::Info("library: category " + std::to_string(f));
    SetupLibrary(f);
}

LibraryController::ListHandler* LibraryController::HandlerOf(std::int32_t c) const {
    const auto found = handlers_.find(c);
    return found == handlers_.end() ? nullptr : found->second.get();
}

void LibraryController::SetupLibrary(std::int32_t index) {
    eng::GameObject& page = PagesParent->gameObject().GetChild(static_cast<std::size_t>(index));
    auto* pageRect = page.GetComponent<eng::RectTransform>();
    const float targetX = pageRect ? -pageRect->AnchoredPosition().x : 0;
    auto bind = [this, index, ref = Watch()] {
        if (ref.Expired() || !PagesParent) return;
        eng::GameObject& p = PagesParent->gameObject().GetChild(static_cast<std::size_t>(index));
        auto& data = levelDatas[static_cast<std::size_t>(index)];
        if (ListHandler* own = HandlerOf(index)) {
            // The page's own handler refreshes it, keeping its scroll position.
            own->UpdateDataObjects(data, index);
            return;
        }
        (void)p;
        if (!PagesScroll || !levelListScrollView) return;
        PagesScroll->SetContent(p.GetComponent<eng::RectTransform>());
        auto handler =
            std::make_unique<ListHandler>(data, levelListItemTemplate, *levelListScrollView);
        levelListHandler = handler.get();
        handlers_[index] = std::move(handler);
        levelListHandler->Setup();
    };
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    eng::RectTransform* parent = PagesParent.Get();
    if (!tweener) {
        parent->SetAnchoredPosition({targetX, parent->AnchoredPosition().y});
        bind();
        return;
    }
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
    if (!MainCanvas) return;
    const eng::Vec2 size = MainCanvas->Size();
    if (size.x == laidOutSize_.x && size.y == laidOutSize_.y) return;
    laidOutSize_ = size;
    Relayout();
}

void LibraryController::PlacePages() {
    if (!PagesParent) return;
    const float w = PageWidth();
    eng::GameObject& pages = PagesParent->gameObject();
    for (std::size_t c = 0; c < pages.ChildCount(); ++c)
        if (auto* rect = pages.GetChild(c).GetComponent<eng::RectTransform>())
            rect->SetAnchoredPosition({w * static_cast<float>(c), rect->AnchoredPosition().y});
    if (eng::Tweener* tweener = engine().GetSystem<eng::Tweener>()) {
        tweener->Kill(PagesParent.Get(), "anchoredPosition.x");
        if (Tab) tweener->Kill(Tab.Get(), "anchoredPosition.x");
    }
    PagesParent->SetAnchoredPosition(
        {-w * static_cast<float>(std::max(SelectedPage, 0)), PagesParent->AnchoredPosition().y});
    if (Tab) {
        eng::GameObject* parent = Tab->gameObject().Parent();
        const auto* parentRect = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
        const float tw = parentRect ? parentRect->Size().x : 0;
        Tab->SetAnchoredPosition({-tw * static_cast<float>(menuPage_), Tab->AnchoredPosition().y});
    }
}

void LibraryController::Relayout() {
    if (OnResized) OnResized();
    ResizeArea();
    if (MainCanvas) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*MainCanvas);
    Setup();
    PlacePages();
    if (CategoryScroll && CategoryScroll->Content()) {
        eng::RectTransform& tabs = *CategoryScroll->Content();
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(tabs);
        // The selected tab stays in view in the bar's new width.
        if (SelectedPage >= 0 &&
            static_cast<std::size_t>(SelectedPage) < tabs.gameObject().ChildCount())
            if (auto* look = tabs.gameObject()
                                 .GetChild(static_cast<std::size_t>(SelectedPage))
                                 .GetComponent<MenuToggle>())
                look->ScrollIntoView(false);
    }
    if (MyWorkScroll && MyWorkScroll->Content())
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*MyWorkScroll->Content());
    for (auto& [c, handler] : handlers_) handler->Relayout();
    eng::Log::Info("library: laid out for " + std::to_string(static_cast<int>(laidOutSize_.x)) +
                   " x " + std::to_string(static_cast<int>(laidOutSize_.y)) + " units");
}

}  // namespace nb
