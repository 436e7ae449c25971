#pragma once
// Prefabs (object templates): a prefab is a function that builds a new object tree under the
// root it is given. Engine::Instantiate builds it in the inactive staging area, so nothing
// wakes while it is half made, then moves the finished tree under its parent, where it wakes.

#include <functional>

namespace eng {

class GameObject;

using Prefab = std::function<void(GameObject& root)>;

}  // namespace eng
