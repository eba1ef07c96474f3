/*
 * A write is flattened into leaves, and a read is built back up from them. ChangeOf checks the
 * paths, sends the values through one LeafCollector and records what the new leaves displace.
 * ReadValue goes the other way: it hangs each leaf under its keys, then lets RestoreArrays turn
 * numbered objects into arrays. No state outlives a call, and a broken bound throws before any
 * result is returned.
 */
#include "backend/tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "backend/bounds.h"
#include "platform/backend/database.h"
#include "platform/backend/path.h"

namespace resonel::backend {
namespace {

using platform::Json;

void Require(bool condition, const char* message) {
  if (!condition) throw platform::BackendError(platform::BackendErrorCode::Invalid, message);
}

void CheckKey(std::string_view key) {
  const auto is_forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/'; };
  Require(!key.empty() && !key.starts_with('.') && std::ranges::none_of(key, is_forbidden),
          "A key is empty, begins with a dot, or holds a slash or a control character.");
}

void CheckExtent(std::string_view path) {
  Require(path.size() <= kLongestPath, "A path is too long.");
  // Slashes are one fewer than keys: a/b/c counts 2, so a path may have up to kDeepestPath keys.
  Require(static_cast<size_t>(std::ranges::count(path, '/')) < kDeepestPath, "A path is too deep.");
}

// Takes the first key off the path.
std::string_view TakeKey(std::string_view& path) {
  const std::string_view key = path.substr(0, path.find('/'));
  // No slash follows the last key, so the cut is capped: for "b", min(2, 1) removes 1 and leaves
  // the path empty, which ends the callers' loops.
  path.remove_prefix(std::min(key.size() + 1, path.size()));
  return key;
}

class LeafCollector {
 public:
  LeafCollector(std::vector<Leaf>& leaves, const Limits& limits) : leaves_(leaves), limits_(limits) {}

  // Null, an empty object and an empty array add no leaf, so writing one of them only clears its
  // path.
  void Add(const std::string& path, const Json& value) {
    static const Json kServerTime = platform::ServerTimestamp();
    CheckExtent(path);
    // Compared before the value's kind is looked at, so that the marker becomes one leaf and is
    // not taken apart.
    if (value == kServerTime) {
      AddLeaf(path, "");
    } else if (value.IsObject()) {
      for (const auto& [key, member] : value.AsObject()) {
        CheckKey(key);
        Add(path + '/' + key, member);
      }
    } else if (value.IsArray()) {
      for (size_t index = 0; const Json& item : value.AsArray())
        Add(path + '/' + std::to_string(index++), item);
    } else if (!value.IsNull()) {
      AddLeaf(path, value.Dump());
    }
  }

 private:
  void AddLeaf(const std::string& path, std::string json) {
    // The sum runs on through every Add of this collector, so the bound covers the whole write,
    // paths included: a/b with 12 counts 5 bytes.
    bytes_ += path.size() + json.size();
    Require(json.size() <= limits_.largest_value, "A value of the write is too large.");
    Require(bytes_ <= limits_.largest_write, "The write is too large.");
    leaves_.push_back({path, std::move(json)});
  }

  std::vector<Leaf>& leaves_;
  const Limits& limits_;
  size_t bytes_ = 0;
};

// Works from the bottom up. Keys 0 and 1 become an array; 0 and 2 stay an object, since 1 is
// missing. An array written with a null in its middle therefore comes back as an object.
void RestoreArrays(Json& node) {
  if (!node.IsObject()) return;
  Json::Object& members = node.AsObject();
  for (auto& [key, member] : members) RestoreArrays(member);

  for (size_t index = 0; index < members.size(); ++index) {
    if (!members.Contains(std::to_string(index))) return;
  }
  Json::Array items;
  while (items.size() < members.size()) items.push_back(std::move(members[std::to_string(items.size())]));
  node = std::move(items);
}

}  // namespace

platform::BackendError NodeTooLarge(size_t largest_node) {
  return {platform::BackendErrorCode::Invalid,
          fmt::format("The write would make the node larger than {} bytes.", largest_node)};
}

void CheckPath(std::string_view path) {
  CheckExtent(path);
  // TakeKey swallows a final slash, so the loop alone would accept a/ as a. An empty path fails in
  // the loop, on its empty first key.
  Require(!path.ends_with('/'), "A path ends in a slash.");
  do {
    CheckKey(TakeKey(path));
  } while (!path.empty());
}

TreeChange ChangeOf(const Json& changes, const Limits& limits) {
  TreeChange change;
  LeafCollector collector(change.leaves, limits);
  std::set<std::string_view> branches;
  for (const auto& [path, value] : changes.AsObject()) {
    CheckPath(path);
    change.replaced.push_back(path);
    const size_t leaves_before = change.leaves.size();
    collector.Add(path, value);
    for (auto above = platform::ParentOf(path); !above.empty(); above = platform::ParentOf(above)) {
      Require(!changes.Find(above), "One path of the write lies inside another.");
      // Only a path that gained leaves displaces those above it: u/a set to 1 makes u a branch,
      // while u/a set to null does not.
      if (change.leaves.size() > leaves_before) branches.insert(above);
    }
  }
  change.branches.assign(branches.begin(), branches.end());
  return change;
}

Json ReadValue(Store& store, const std::string& path) {
  Json root;
  size_t bytes = 0;
  for (const Leaf& leaf : store.Read(path, kLargestNode)) {
    bytes += leaf.path.size() + leaf.json.size();
    // Read stops just past the bound, so a cut-off result always exceeds it and throws here
    // instead of passing for the whole node.
    Require(bytes <= kLargestNode, "The node is too large to be read at once.");

    Json* node = &root;
    // A leaf at `path` itself leaves nothing below, and its value becomes the root.
    std::string_view below = std::string_view(leaf.path).substr(std::min(path.size() + 1, leaf.path.size()));
    while (!below.empty()) {
      if (!node->IsObject()) *node = Json::Object();
      node = &node->AsObject()[TakeKey(below)];
    }
    *node = Json::Parse(leaf.json);
  }
  RestoreArrays(root);
  return root;
}

}  // namespace resonel::backend
