#pragma once

#include <string>
#include <string_view>

namespace resonel::platform {

// A path names a node of the database: keys joined by single slashes, and empty for the root.

// Drops the slashes at both ends of `below` and appends it.
std::string JoinPath(std::string_view parent, std::string_view below);

// Whether `path` is `outer` or lies below it.
bool IsWithin(std::string_view path, std::string_view outer);

// Empty for the root and its children.
std::string_view ParentOf(std::string_view path);

inline std::string UserPath(std::string_view user_id) { return JoinPath("users", user_id); }

}  // namespace resonel::platform
