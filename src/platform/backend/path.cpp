/*
 * Joins, compares and shortens slash-separated paths as plain text, with the empty path as the
 * root.
 */
#include "platform/backend/path.h"

namespace resonel::platform {

std::string JoinPath(std::string_view parent, std::string_view below) {
  while (below.starts_with('/')) below.remove_prefix(1);
  while (below.ends_with('/')) below.remove_suffix(1);
  std::string path(parent);
  // No slash is added beside an empty part, so joining "" and "users" gives "users".
  if (!path.empty() && !below.empty()) path += '/';
  return path.append(below);
}

bool IsWithin(std::string_view path, std::string_view outer) {
  if (outer.empty()) return true;
  // The slash check keeps "users/ab" from counting as within "users/a".
  return path.starts_with(outer) && (path.size() == outer.size() || path[outer.size()] == '/');
}

std::string_view ParentOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == path.npos ? 0 : slash);
}

}  // namespace resonel::platform
