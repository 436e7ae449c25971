/*
 * Derives world values by walking up the owner's parents on each call. Nothing is cached, so a
 * change to a parent shows in the next query, at a cost that grows with depth. Changes to the
 * local values end in OnLocalChanged, called after the new values are stored, so an override reads
 * the new state.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    OnLocalChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    OnLocalChanged();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    OnLocalChanged();
}

Affine Transform::LocalMatrix() const {
    return Affine::TRS(localPosition_, localRotation_, localScale_);
}

Affine Transform::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Each parent's matrix goes on the left so that it applies after everything below it; swapping
    // the factors would apply the root first.
    for (const Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::WorldPosition() const {
    const Transform* parent = Parent();
    // The object's own scale and rotation never move its origin, so only the parent's map matters:
    // a parent at x 10 with scale 2 puts local x 3 at 16.
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetWorldPosition(Vec3 position) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    if (auto local = parent->InverseTransformPoint(position)) SetLocalPosition(*local);
}

Vec3 Transform::WorldScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = Parent(); p; p = p->Parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

float Transform::WorldRotation() const {
    float r = localRotation_;
    // Degrees are summed without wrapping: 270 under 180 gives 450.
    for (const Transform* p = Parent(); p; p = p->Parent()) r += p->localRotation_;
    return r;
}

std::optional<Vec3> Transform::InverseTransformPoint(Vec3 world) const {
    auto inverse = LocalToWorld().Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(world);
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localScale_ = other.localScale_;
    localRotation_ = other.localRotation_;
    // The fields are set directly so that the hook runs once, after all three are in place.
    OnLocalChanged();
}

}  // namespace eng
