/*
 * Keeps the object tree: each parent owns its children through unique_ptr, and each child points
 * back at its parent without owning it. Activity is not stored for the hierarchy but worked out by
 * walking up the parents, so a change high in the tree shows below at once. Changes that can alter
 * the active state are handed to the engine's lifecycle, which refreshes the components concerned.
 * Structural changes finish first and notify components afterwards, through handles, because a
 * callback may destroy objects or reshape the tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

std::unique_ptr<GameObject> GameObject::Make(Engine& engine, std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(engine, std::move(name)));
}

GameObject::~GameObject() {
    // By now every callback has run (Destroyer); only C++ destructors remain. Children go
    // first, last child first, then the components in reverse order of addition.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

// A pending destruction counts as inactive, for the object itself and for everything beneath it,
// even while activeSelf_ is still true.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyRequested_) return false;
    return true;
}

bool GameObject::IsBeingDestroyed() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyRequested_) return true;
    return false;
}

// The object's own flag is stored even under an inactive parent, and then takes effect when the
// parents become active.
void GameObject::SetActive(bool active) {
    if (!NB_CHECK(!engineRoot_,
                  "SetActive: the engine's roots cannot be (de)activated; "
                  "(de)activate their children instead"))
        return;
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (parent_ && !parent_->ActiveInHierarchy()) return;  // nothing below changes state
    engine_->lifecycle_.RefreshTree(*this);
}

GameObject& GameObject::GetChild(std::size_t index) const {
    if (!NB_CHECK(index < children_.size(), "GetChild: index out of range; check ChildCount()"))
        std::abort();
    return *children_[index];
}

// Returns the child count when the object is not a direct child; ReleaseChild relies on that value
// as its "not found".
std::size_t GameObject::IndexOfChild(const GameObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i;
    return children_.size();
}

std::size_t GameObject::SiblingIndex() const {
    return parent_ ? parent_->IndexOfChild(*this) : 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const std::size_t from = parent_->IndexOfChild(*this);
    // An index past the end means the last place. The list holds at least this object, so the
    // subtraction cannot wrap below zero.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    // Rotating only the range between both places keeps the order of the others. With A B C D,
    // moving A to 2 gives B C A D; moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
    parent_->NotifyChildrenChanged();
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

bool GameObject::InStaging() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root == engine_->stagingRoot_.get();
}

// Hands ownership to the caller: dropping the result destroys the child and its subtree. Gives
// nullptr, with the list untouched, when the object is not a direct child.
std::unique_ptr<GameObject> GameObject::ReleaseChild(const GameObject& child) {
    const std::size_t i = IndexOfChild(child);
    if (i == children_.size()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(children_[i]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    owned->parent_ = nullptr;
    return owned;
}

// Null stands for the screen root. The object lands at the end of the new parent's children, even
// if that is the parent it already had. Moving it below itself is refused, as that would cut the
// subtree off in an ownership cycle.
void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (!NB_CHECK(!engineRoot_, "SetParent: the engine's roots cannot be moved")) return;
    GameObject* target = newParent ? newParent : engine_->screenRoot_.get();
    if (!NB_CHECK(!target->IsSelfOrDescendantOf(*this),
                  "SetParent: an object cannot become a child of itself or of its descendant"))
        return;
    if (!NB_CHECK(!IsBeingDestroyed(), "SetParent: the object is being destroyed")) return;

    // Activity and world values depend on the parent chain, so they are read before the object
    // leaves its old parent.
    const bool wasActive = ActiveInHierarchy();
    const Vec3 worldPosition = transform_->WorldPosition();
    const Vec3 worldScale = transform_->WorldScale();
    const float worldRotation = transform_->WorldRotation();

    // The refresh and the notifications below run component code that may free any of these three
    // objects, so each is looked up again through its handle before use.
    Handle<GameObject> self(this);
    Handle<GameObject> oldParent(parent_);
    Handle<GameObject> newParentHandle(target);
    std::unique_ptr<GameObject> owned = parent_->ReleaseChild(*this);
    target->children_.push_back(std::move(owned));
    parent_ = target;

    if (keepWorldPosition) {
        Transform& t = *transform_;
        const Vec3 parentScale = target->transform().WorldScale();
        // Local scale is world scale over the parent's: world 6 under a parent of 2 gives 3. On an
        // axis where the parent's scale is 0 no quotient exists, so the old local value stays.
        auto divide = [](float v, float by, float keep) { return by != 0 ? v / by : keep; };
        const Vec3 local = t.LocalScale();
        t.localScale_ = {divide(worldScale.x, parentScale.x, local.x),
                         divide(worldScale.y, parentScale.y, local.y),
                         divide(worldScale.z, parentScale.z, local.z)};
        t.localRotation_ = worldRotation - target->transform().WorldRotation();
        t.SetWorldPosition(worldPosition);
    }
    transform_->OnParentChanged();

    // A move between two active parents leaves the state as it was and skips the refresh, so the
    // object is neither disabled nor enabled by it.
    if (ActiveInHierarchy() != wasActive) engine_->lifecycle_.RefreshTree(*this);
    if (GameObject* p = oldParent.Get(); p && p->ActiveInHierarchy()) p->NotifyChildrenChanged();
    if (GameObject* p = newParentHandle.Get(); p && p->ActiveInHierarchy())
        p->NotifyChildrenChanged();
    if (self) NotifyParentChanged();
}

GameObject& GameObject::CreateChild(std::string name) {
    children_.push_back(Make(*engine_, std::move(name)));
    GameObject& child = *children_.back();
    child.parent_ = this;
    child.layer_ = layer_;  // interface trees stay on the interface layer
    // Comes after the parent link and layer are set, so listeners on this object see a finished
    // child.
    NotifyChildrenChanged();
    return child;
}

// Follows one name per level: "Panel/Title" takes the first child called Panel, then its first
// child called Title. It does not go back to try a second Panel if the first has no Title.
// Inactive children are found, those marked for destruction are passed over, and an empty part, as
// in "Panel/", gives nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (name.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (!child->destroyRequested_ && child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) return const_cast<GameObject*>(at);
        path.remove_prefix(slash + 1);
    }
}

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    // The local values must be copied while the old transform still exists; the assignment below
    // frees it.
    transform->CopyLocalFrom(*transform_);
    transform_->lifetime_.End();
    transform_ = std::move(transform);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Runs last, when the component is already owned and knows its object, since the lifecycle may
    // call into it from here.
    engine_->lifecycle_.Refresh(c);
    return c;
}

// Works on a collected list of handles, so callbacks may add or remove components during the loop.
// Each one is checked again just before its call, because an earlier callback may have disabled or
// destroyed it.
void GameObject::NotifyChildrenChanged() {
    if (components_.empty() || !ActiveInHierarchy()) return;
    for (auto& handle : Lifecycle::CollectComponents(*this))
        if (Component* c = handle.Get(); c && c->IsActiveAndEnabled())
            Lifecycle::Call(*c, &Component::OnTransformChildrenChanged);
}

// Tells the whole subtree, not just the moved object, since a new ancestor concerns every
// descendant. Objects freed by earlier callbacks are skipped.
void GameObject::NotifyParentChanged() {
    if (!ActiveInHierarchy()) return;
    for (auto& object : Lifecycle::CollectTree(*this)) {
        GameObject* o = object.Get();
        if (!o) continue;
        for (auto& handle : Lifecycle::CollectComponents(*o))
            if (Component* c = handle.Get(); c && c->IsActiveAndEnabled())
                Lifecycle::Call(*c, &Component::OnTransformParentChanged);
    }
}

}  // namespace eng
