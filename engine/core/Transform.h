#pragma once
// Transform: where an object is, relative to its parent.
//
// Every GameObject has exactly one. Local position (default 0), local scale (default 1) and
// a local rotation about z in degrees (counter-clockwise, default 0) define the map from the
// object's space into its parent's: scale, then rotate, then translate. World values follow
// the chain of parents up to the root.
//
// Interface objects replace theirs with a derived rectangle transform
// (GameObject::ReplaceTransform<T>()); derived classes hear about changes through the
// protected hooks.

#include <optional>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

namespace eng {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* Parent() const;  // the parent object's transform; nullptr at a root
    WeakRef Watch() const { return lifetime_.Watch(); }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    float LocalRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);

    Vec3 WorldPosition() const;
    // Moves the object so that its origin lands on position; no change when a parent's
    // scale is zero (no local position maps there).
    void SetWorldPosition(Vec3 position);
    // The product of the local scales up the chain (exact unless a rotated parent scales
    // its axes unequally).
    Vec3 WorldScale() const;
    float WorldRotation() const;  // the sum of the local rotations up the chain

    // The map from this object's space into its parent's.
    virtual Affine LocalMatrix() const;
    // The map from this object's space into world space.
    Affine LocalToWorld() const;
    // Local point to world point.
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    // World point to local point; none when a scale on the chain is zero.
    std::optional<Vec3> InverseTransformPoint(Vec3 world) const;

    // Takes over position, scale and rotation of another transform.
    void CopyLocalFrom(const Transform& other);

  protected:
    // After the local position, scale or rotation changed.
    virtual void OnLocalChanged() {}
    // After the object moved to another parent.
    virtual void OnParentChanged() {}

  private:
    friend class GameObject;
    friend class Destroyer;

    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    float localRotation_ = 0;
    Lifetime lifetime_;
};

}  // namespace eng
