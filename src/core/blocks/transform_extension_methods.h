#pragma once

#include "engine/scene/object.h"

namespace resonel::TransformExtensionMethods {

// The T beside `child` on its object, added if there is none.
template <std::derived_from<Component> T>
T& GetOrAddComponent(const Component& child) {
  T* existing = child.object().Get<T>();
  return existing ? *existing : child.object().Add<T>();
}

}  // namespace resonel::TransformExtensionMethods
