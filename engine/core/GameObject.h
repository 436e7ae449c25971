#pragma once
// GameObject: a node of the engine's object tree.
//
// An object has a name, an active flag, a layer, a transform, ordered children that it owns
// and addressed by position, and components that it owns. Objects are made by the engine
// (Engine::CreateObject, screen builders, Instantiate) or as children (CreateChild), and
// always belong to one of the engine's trees: the open screen, the objects that survive
// screen changes, or the inactive staging area where screens and prefabs are built.
//
// Active in hierarchy = active itself, every ancestor active, and neither it nor an ancestor
// being destroyed. Lookups (Find, GetComponent..., FindObjectOfType) skip objects and
// components that are being destroyed; GetChild / ChildCount still list such children until
// the end of the frame, when their memory goes.
//
// Main-thread use only. References that may outlive an object are Handle<GameObject>.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace eng {

class Engine;

class GameObject {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // --- identity ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }  // 0 by default; the interface layer is 5
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);  // this object and every descendant
    Engine& engine() const { return *engine_; }
    WeakRef Watch() const { return lifetime_.Watch(); }  // expires when the memory goes

    // --- activation ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Changes the object's own flag; components below that become (in)active in the
    // hierarchy get Awake / OnEnable or OnDisable, in hierarchy order (parents first).
    void SetActive(bool active);
    // Destroy() was called on it or an ancestor; it goes at the end of the frame.
    bool IsBeingDestroyed() const;

    // --- hierarchy ---
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const;  // index < ChildCount()
    std::size_t SiblingIndex() const;               // position among the parent's children
    void SetSiblingIndex(std::size_t index);        // clamped to the last position
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves the object (alive, with its subtree) to the end of newParent's children;
    // nullptr means the open screen's root. keepWorldPosition keeps the world position,
    // rotation and scale; otherwise the local values stay as they were. Activation follows
    // the new place (Awake / OnEnable / OnDisable as needed). Refused for an object that is
    // being destroyed, and for a move into the object's own subtree.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    // This object is ancestor or ancestor's descendant: ancestor itself counts.
    bool IsSelfOrDescendantOf(const GameObject& ancestor) const;
    // A new active child at the end, on this object's layer. It wakes at once when this
    // object is active in the hierarchy, so screens and prefabs are built in the inactive
    // staging area and woken when they are complete.
    GameObject& CreateChild(std::string name);
    // The descendant at path, names joined by '/' ("Panel/Buttons/Ok"), taking the first
    // child of each name, inactive ones included; nullptr if there is none.
    GameObject* Find(std::string_view path) const;

    // --- transform ---
    Transform& transform() const { return *transform_; }
    // Swaps the transform for a T (derived from Transform, made as T(*this, args...)), which
    // takes over position, scale and rotation. Handles to the old transform read empty.
    template <class T, class... Args>
    T& ReplaceTransform(Args&&... args);

    // --- components ---
    // Makes T(args...) a component of this object; on an object active in the hierarchy it
    // gets Awake and OnEnable before AddComponent returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component of type T (or the transform, when T is a Transform type).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first; inactive objects only when
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors; inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return components_.size(); }

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class Destroyer;
    friend class Screens;

    GameObject(Engine& engine, std::string name);
    static std::unique_ptr<GameObject> Make(Engine& engine, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void InstallTransform(std::unique_ptr<Transform> transform);
    bool InStaging() const;
    std::size_t IndexOfChild(const GameObject& child) const;
    std::unique_ptr<GameObject> ReleaseChild(const GameObject& child);
    void NotifyChildrenChanged();
    void NotifyParentChanged();

    // Visits this object and its descendants depth-first; visit returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const;

    Engine* engine_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<Transform> transform_;
    Lifetime lifetime_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool engineRoot_ = false;  // a root of the engine's trees: never moved or destroyed
    bool survivesScreenChange_ = false;
};

// ---------------------------------------------------------------------------------------
// Templates.

template <class T, class... Args>
T& GameObject::ReplaceTransform(Args&&... args) {
    static_assert(std::is_base_of_v<Transform, T>, "ReplaceTransform: T must derive Transform");
    auto t = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *t;
    InstallTransform(std::move(t));
    return ref;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_base_of_v<Transform, T>) {
        return dynamic_cast<T*>(transform_.get());
    } else {
        for (const auto& c : components_)
            if (!c->destroyRequested_)
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (T* t = dynamic_cast<T*>(transform_.get())) found.push_back(t);
    } else {
        for (const auto& c : components_)
            if (!c->destroyRequested_)
                if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class F>
bool GameObject::Walk(bool includeInactive, F&& visit) const {
    if (destroyRequested_) return true;
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children_)
        if (!child->Walk(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Walk(includeInactive, [&](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o->destroyRequested_) continue;
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng
