#pragma once
// RecyclableListHandler: a virtualised list inside a vertical scroll view. Every data object
// gets one cheap placeholder rectangle, laid out by the content's layout like the real item
// would be; live item objects (copies of the item template, from an ObjectPool) are attached
// only to the placeholders in view, and handed back to the pool when they leave it.
//
// The content (listContainer) is the scroll view's content at construction: its child 0 is
// the hidden pool container "pool_container", child i + 1 the placeholder "list_item" of
// data object i, whose only child (when it has one) is the item showing it. Placeholders are
// never destroyed: with fewer data objects the rest are deactivated.
//
// The live range [topItemIndex, bottomItemIndex] is the run of placeholders believed in view
// and carrying items; a scroll event looks only at its ends, except after a jump past the
// whole range, when it searches for a visible placeholder from the old range's end in the
// direction of the scroll. A reset rebuilds the range from the first placeholder in view.
// Main-thread use only.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/library/ObjectPool.h"
#include "game/library/RecyclableListItem.h"

namespace nb {

// The object an item is copied from, and the size of its rectangle (the placeholders' size).
struct ListItemTemplate {
    eng::Prefab prefab;
    eng::Vec2 size;
};

template <class T>
class RecyclableListHandler {
  public:
    using Item = RecyclableListItem<T>;
    using DataList = std::vector<std::shared_ptr<T>>;

    RecyclableListHandler(DataList dataObjects_, ListItemTemplate listItemTemplate_,
                          eng::ScrollRect& listScrollView_)
        : dataObjects(std::move(dataObjects_)),
          listItemTemplate(std::move(listItemTemplate_)),
          listContainer(listScrollView_.Content()),
          listScrollView(&listScrollView_),
          listItemPool(listItemTemplate.prefab, 0,
                       ObjectPool::CreatePoolContainer(*listContainer, "pool_container"),
                       ObjectPool::PoolBehaviour::Deactivate) {}

    RecyclableListHandler(const RecyclableListHandler&) = delete;
    RecyclableListHandler& operator=(const RecyclableListHandler&) = delete;

    // Called when a new item object has been made (before its Initialize); none by default.
    std::function<void(Item&)> OnListItemCreated;

    eng::Vec2 ListItemSize() const { return listItemTemplate.size; }

    // Listens to scrolling, makes the placeholders and shows the items in view.
    void Setup() {
        subscription_ = listScrollView->onValueChanged.Connect(
            [this](eng::Vec2 position) { OnListScrolled(position); });
        SyncPlaceholdersObjects();
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer);
        Reset();
    }

    // Makes child ind of the viewport's first child the scroll view's content, takes
    // newDataObjects, then re-synchronises this handler's placeholders and resets.
    void UpdateDataObjects(DataList newDataObjects, std::int32_t ind) {
        eng::GameObject& pages = listScrollView->ViewRect().gameObject().GetChild(0);
        if (ind >= 0 && static_cast<std::size_t>(ind) < pages.ChildCount())
            listScrollView->SetContent(
                pages.GetChild(static_cast<std::size_t>(ind)).GetComponent<eng::RectTransform>());
        dataObjects = std::move(newDataObjects);
        SyncPlaceholdersObjects();
        Reset();
    }

    // Takes newDataObjects for this handler's own container after entries came or went:
    // every attached item goes back to the pool (a pending load is cancelled), the
    // placeholders follow the new count and the items in view are attached again, each
    // with the data object now at its place. The scroll view's content stays as it is.
    void ReplaceDataObjects(DataList newDataObjects) {
        for (eng::RectTransform* placeholder : listItemPlaceholders) RemoveListItem(*placeholder);
        dataObjects = std::move(newDataObjects);
        SyncPlaceholdersObjects();
        Relayout();
    }

    // Lays the container out at once and rebuilds the live range: items that are out of
    // view go back to the pool and the range starts at the first visible placeholder (index
    // 0 for a container at its top), so a page left scrolled down keeps working.
    void Reset() { Relayout(); }

    // The scroll view moved: updates the live range (the position is not used).
    void OnListScrolled(eng::Vec2) { UpdateList(false); }

    // Reset's work, also after the container was laid out anew (another column count).
    void Relayout() {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer);
        for (std::size_t i = 0; i < listItemPlaceholders.size(); ++i)
            if (!IsVisible(static_cast<std::int32_t>(i), *listItemPlaceholders[i]))
                RemoveListItem(*listItemPlaceholders[i]);
        const std::int32_t n = static_cast<std::int32_t>(dataObjects.size());
        std::int32_t first = 0;
        while (first < n &&
               !IsVisible(first, *listItemPlaceholders[static_cast<std::size_t>(first)]))
            ++first;
        if (first >= n) first = 0;
        topItemIndex = first;
        bottomItemIndex = FillList(first, +1);
        topItemIndex = FillList(first, -1);
    }

    const DataList& DataObjects() const { return dataObjects; }
    const std::vector<eng::RectTransform*>& Placeholders() const { return listItemPlaceholders; }
    eng::RectTransform& Container() const { return *listContainer; }
    const ObjectPool& Pool() const { return listItemPool; }
    std::int32_t TopItemIndex() const { return topItemIndex; }
    std::int32_t BottomItemIndex() const { return bottomItemIndex; }

    // Whether placeholder overlaps the viewport vertically (the index is not used).
    bool IsVisible(std::int32_t, const eng::RectTransform& placeholder) const {
        const float y = placeholder.AnchoredPosition().y;
        const float h = placeholder.Size().y;
        const float c = listContainer->AnchoredPosition().y;
        const float v = listScrollView->ViewRect().Size().y;
        return (-0.5f * h - y) < (c + v) && (0.5f * h - y) > c;
    }

  private:
    void SyncPlaceholdersObjects() {
        const std::size_t n = dataObjects.size();
        for (std::size_t i = 0; i < std::min(n, listItemPlaceholders.size()); ++i)
            listItemPlaceholders[i]->gameObject().SetActive(true);
        eng::Engine& engine = listContainer->gameObject().engine();
        while (listItemPlaceholders.size() < n) {
            eng::GameObject& object = engine.CreateObject("list_item");
            object.SetLayer(listContainer->gameObject().Layer());
            auto& rect = object.ReplaceTransform<eng::RectTransform>();
            object.SetParent(&listContainer->gameObject(), false);
            rect.SetSizeDelta(ListItemSize());
            listItemPlaceholders.push_back(&rect);
        }
        for (std::size_t i = n; i < listItemPlaceholders.size(); ++i)
            listItemPlaceholders[i]->gameObject().SetActive(false);
    }

    void UpdateList(bool reset) {
        if (reset) {
            topItemIndex = 0;
            bottomItemIndex = FillList(0, +1);
            return;
        }
        RecycleList();
        topItemIndex = FillList(topItemIndex, -1);
        bottomItemIndex = FillList(bottomItemIndex, +1);
    }

    std::int32_t FillList(std::int32_t startIndex, std::int32_t indexInc) {
        std::int32_t result = startIndex;
        const std::int32_t n = static_cast<std::int32_t>(dataObjects.size());
        for (std::int32_t m = startIndex; m >= 0 && m < n; m += indexInc) {
            eng::RectTransform& placeholder = *listItemPlaceholders[static_cast<std::size_t>(m)];
            if (!IsVisible(m, placeholder)) break;
            if (placeholder.gameObject().ChildCount() == 0)
                AddListItem(m, placeholder, indexInc == -1);
            result = m;
        }
        return result;
    }

    void RecycleList() {
        auto& p = listItemPlaceholders;
        if (p.empty()) return;
        const std::int32_t count = static_cast<std::int32_t>(p.size());
        auto at = [&](std::int32_t i) -> eng::RectTransform& {
            return *p[static_cast<std::size_t>(i)];
        };
        for (std::int32_t i = topItemIndex; i <= bottomItemIndex && i >= 0 && i < count; ++i) {
            if (IsVisible(i, at(i))) break;
            if (at(i).gameObject().ChildCount() == 1) {
                RemoveListItem(at(i));
                ++topItemIndex;
            }
        }
        for (std::int32_t j = bottomItemIndex; j >= topItemIndex && j >= 0 && j < count; --j) {
            if (IsVisible(j, at(j))) break;
            if (at(j).gameObject().ChildCount() == 1) {
                RemoveListItem(at(j));
                --bottomItemIndex;
            }
        }
        if (topItemIndex <= bottomItemIndex) return;
        // The content jumped past the whole range: find a visible placeholder from its end
        // in the direction of the jump.
        const std::int32_t n = static_cast<std::int32_t>(dataObjects.size());
        const std::int32_t k = topItemIndex < n ? topItemIndex : bottomItemIndex;
        if (k < 0 || k >= count) return;
        if (listContainer->AnchoredPosition().y > -at(k).AnchoredPosition().y) {
            for (std::int32_t m = k; m < n; ++m)
                if (IsVisible(m, at(m))) {
                    topItemIndex = bottomItemIndex = m;
                    return;
                }
        } else {
            for (std::int32_t m = k; m >= 0; --m)
                if (IsVisible(m, at(m))) {
                    topItemIndex = bottomItemIndex = m;
                    return;
                }
        }
    }

    void AddListItem(std::int32_t index, eng::RectTransform& placeholder, bool /*addingOnTop*/) {
        bool isNew = false;
        Item* item = listItemPool.GetObject<Item>(placeholder, isNew);
        if (!item) return;
        const std::shared_ptr<T>& data = dataObjects[static_cast<std::size_t>(index)];
        if (isNew) {
            if (OnListItemCreated) OnListItemCreated(*item);
            item->Initialize(data);
        }
        item->Setup(data);
    }

    void RemoveListItem(eng::RectTransform& placeholder) {
        if (placeholder.gameObject().ChildCount() != 1) return;
        eng::GameObject& child = placeholder.gameObject().GetChild(0);
        Item* item = child.GetComponent<Item>();
        ObjectPool::ReturnObjectToPool(child);
        if (item) item->Removed();
    }

    DataList dataObjects;
    ListItemTemplate listItemTemplate;
    eng::RectTransform* listContainer;
    eng::ScrollRect* listScrollView;
    ObjectPool listItemPool;
    std::vector<eng::RectTransform*> listItemPlaceholders;
    std::int32_t topItemIndex = 0;
    std::int32_t bottomItemIndex = 0;
    eng::Connection subscription_;  // ends with the handler
};

}  // namespace nb
