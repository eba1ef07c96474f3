/*
 * Finds objects by name in the hierarchy below a given object, itself included.
 */
#include "core/helpers/global_methodes.h"
#include "engine/scene/object.h"

namespace resonel::GlobalMethodes {

Object* SearchHierarchyForTransformName(Object& object, std::string_view name) { return object.Find(name); }

std::vector<Object*> GetGORecursiveByNamePrefix(Object& object, std::string_view prefix) {
  std::vector<Object*> matches = object.Subtree(Inactive::Include);
  // Erasing keeps the order of the remaining objects, which GetSingleGORecursiveByNamePrefix
  // relies on when it takes the front one as the first match.
  std::erase_if(matches, [prefix](const Object* it) { return !it->name.starts_with(prefix); });
  return matches;
}

Object* GetSingleGORecursiveByNamePrefix(Object& object, std::string_view prefix) {
  const std::vector<Object*> matches = GetGORecursiveByNamePrefix(object, prefix);
  return matches.empty() ? nullptr : matches.front();
}

}  // namespace resonel::GlobalMethodes
