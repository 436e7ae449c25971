/*
 * Hands out copies of a template and takes them back for reuse, making a new one when none is
 * free. Make marks each copy with a PoolObject and sends it through ReturnObjectToPool, so a new
 * copy enters the pool just as a returned one does. Take picks the first free copy and shows it
 * through its CanvasGroup or its active flag, depending on the pool's behaviour. The mark's
 * isInPool is the sole record of what is free.
 */
#include "game/library/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/library/PoolObject.h"

namespace nb {

// Keeps only a pointer to parent_, which must outlive the pool. An initialSize of zero or less
// makes no copies up front.
ObjectPool::ObjectPool(eng::Prefab objectTemplate_, std::int32_t initialSize,
                       eng::Transform& parent_, PoolBehaviour poolBehaviour_)
    : objectTemplate(std::move(objectTemplate_)), parent(&parent_), poolBehaviour(poolBehaviour_) {
    for (std::int32_t i = 0; i < initialSize; ++i) Make();
}

eng::Transform& ObjectPool::CreatePoolContainer(eng::Transform& containerParent, std::string name) {
    eng::GameObject& container =
        containerParent.gameObject().engine().CreateObject(std::move(name));
    // Switched off before it is attached, so it never stands active under containerParent.
    container.SetActive(false);
    container.SetParent(&containerParent.gameObject(), true);
    return container.transform();
}

PoolObject& ObjectPool::Make() {
    eng::Engine& engine = parent->gameObject().engine();
    eng::GameObject& copy = engine.Instantiate(objectTemplate, engine.ScreenRoot());
    auto& mark = copy.AddComponent<PoolObject>();
    // The mark holds a plain pointer to this pool, so the pool must neither move nor end while its
    // copies can still be returned.
    mark.pool = this;
    if (poolBehaviour == PoolBehaviour::FadeGroup) {
        // Must be set before the return below, which uses the group without a check. A group
        // already in the template is reused.
        mark.canvasGroup = copy.GetComponent<eng::CanvasGroup>();
        if (!mark.canvasGroup) mark.canvasGroup = &copy.AddComponent<eng::CanvasGroup>();
    }
    poolObjects.push_back(&mark);
    ReturnObjectToPool(mark);
    return mark;
}

eng::GameObject& ObjectPool::Take(bool& instantiated) {
    instantiated = false;
    PoolObject* found = nullptr;
    for (PoolObject* candidate : poolObjects) {
        if (candidate->isInPool) {
            found = candidate;
            break;
        }
    }
    if (!found) {
        // Make leaves the new copy hidden and marked as free, so it goes through the same showing
        // steps as a reused one.
        found = &Make();
        instantiated = true;
    }
    if (poolBehaviour == PoolBehaviour::FadeGroup) {
        found->canvasGroup->SetAlpha(1);
        found->canvasGroup->SetInteractable(true);
        found->canvasGroup->SetBlocksRaycasts(true);
    } else {
        found->gameObject().SetActive(true);
    }
    found->isInPool = false;
    return found->gameObject();
}

eng::GameObject& ObjectPool::GetObject(eng::Transform& parentTransform, bool& instantiated) {
    eng::GameObject& object = Take(instantiated);
    object.SetParent(&parentTransform.gameObject(), false);
    return object;
}

eng::GameObject& ObjectPool::GetObject(bool& instantiated) {
    // The copy stays under the pool's own parent until the caller moves it.
    return Take(instantiated);
}

void ObjectPool::ReturnObjectToPool(eng::GameObject& object) {
    auto* mark = object.GetComponent<PoolObject>();
    if (!mark || !mark->pool) {
        eng::Log::Warning("[ObjectPool] ReturnToPool: The gameObject " + object.Name() +
                          " does not belong to any pool.");
        return;
    }
    // The copy goes back to the pool named in its mark, whichever pool that is.
    mark->pool->ReturnObjectToPool(*mark);
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
    eng::GameObject& object = poolObject.gameObject();
    object.SetParent(&parent->gameObject(), false);
    // A FadeGroup copy stays active while pooled; only its alpha and input flags hide it.
    if (poolBehaviour == PoolBehaviour::FadeGroup) {
        poolObject.canvasGroup->SetAlpha(0);
        poolObject.canvasGroup->SetInteractable(false);
        poolObject.canvasGroup->SetBlocksRaycasts(false);
    } else {
        object.SetActive(false);
    }
    poolObject.isInPool = true;
}

}  // namespace nb
