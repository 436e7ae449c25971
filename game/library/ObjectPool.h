#pragma once
// ObjectPool: copies of one object template, made on demand and reused. A waiting object
// sits under the pool's parent, hidden (deactivated, or faded out and non-interactive); an
// object taken is shown and placed under the parent it is asked for. The pool never makes
// more objects than were out at one time, and never destroys one.
//
// Objects made by the pool carry a PoolObject; the static ReturnObjectToPool hands any
// object back to the pool that made it, and warns about one that no pool made.
// Main-thread use only. The pool must outlive the objects' use of it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace eng {
class Transform;
}  // namespace eng

namespace nb {

class PoolObject;

class ObjectPool {
  public:
    // How waiting objects are hidden.
    enum class PoolBehaviour : std::int32_t { Deactivate = 0, FadeGroup = 1 };

    // Makes initialSize waiting objects at once. parent is where they wait.
    ObjectPool(eng::Prefab objectTemplate, std::int32_t initialSize, eng::Transform& parent,
               PoolBehaviour poolBehaviour);

    // A new inactive, empty object named name under containerParent.
    static eng::Transform& CreatePoolContainer(eng::Transform& containerParent, std::string name);

    // The first waiting object (or a new one: instantiated is then true), shown and placed
    // under parent without keeping its world position.
    eng::GameObject& GetObject(eng::Transform& parent, bool& instantiated);
    // The same, left where it waits.
    eng::GameObject& GetObject(bool& instantiated);
    // The same, returning the object's component T (nullptr when it has none).
    template <class T>
    T* GetObject(eng::Transform& parent, bool& instantiated);

    // Hands object back to the pool that made it; a warning when no pool made it.
    static void ReturnObjectToPool(eng::GameObject& object);
    // Moves the object under the pool's parent, hides it and marks it waiting.
    void ReturnObjectToPool(PoolObject& poolObject);

    const std::vector<PoolObject*>& Objects() const { return poolObjects; }

  private:
    PoolObject& Make();
    eng::GameObject& Take(bool& instantiated);

    eng::Prefab objectTemplate;
    std::vector<PoolObject*> poolObjects;  // every object made, in order of creation
    eng::Transform* parent;
    PoolBehaviour poolBehaviour;
};

template <class T>
T* ObjectPool::GetObject(eng::Transform& parentTransform, bool& instantiated) {
    return GetObject(parentTransform, instantiated).template GetComponent<T>();
}

}  // namespace nb
