#pragma once
// RecyclableListItem: the base of the item components that a RecyclableListHandler attaches
// to the placeholders in view. T is the list's data type; items receive it shared.

#include <memory>

#include "engine/core/Component.h"

namespace nb {

template <class T>
class RecyclableListItem : public eng::Component {
  public:
    // Once, right after the item object has been made.
    virtual void Initialize(const std::shared_ptr<T>& dataObject) = 0;
    // At every attachment, with the placeholder's data object.
    virtual void Setup(const std::shared_ptr<T>& dataObject) = 0;
    // After the item went back to the pool.
    virtual void Removed() = 0;
};

}  // namespace nb
