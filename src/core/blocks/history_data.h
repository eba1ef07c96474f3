#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace resonel {

// Which items of which lists the user has viewed in this run.
class HistoryData {
 public:
  static constexpr char CALENDAR_KEY[] = "calendar";
  static constexpr char ARTROOM_KEY[] = "artroom";

  // Each list's ids, once each and in the order they were first viewed.
  std::map<std::string, std::vector<std::string>> viewedItems;

  bool HasList(const std::string& listKey) const { return viewedItems.contains(listKey); }

  bool HasViewed(const std::string& listKey, const std::string& id) const {
    return HasList(listKey) && std::ranges::count(viewedItems.at(listKey), id) > 0;
  }

  void AddItem(const std::string& listKey, const std::string& id) {
    if (!HasViewed(listKey, id)) viewedItems[listKey].push_back(id);
  }
};

}  // namespace resonel
