#pragma once

#include <string>
#include <type_traits>

#include "analytics/analytics_manager.h"
#include "analytics/analytics_names.h"
#include "analytics/report_event.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"

// What the reporter families share.
namespace resonel::ReportEvent {

namespace event = AnalyticsEventNames;
namespace key = AnalyticsParameterNames;
using AnalyticsParameterValues::EnumButtonNames;
using AnalyticsParameterValues::EnumCallerNames;
using AnalyticsParameterValues::EnumState;

inline const char* OnOff(bool on) { return on ? "on" : "off"; }

template <NamedEnum E>
std::string MemberName(E value) {
  std::string name = EnumName(value);
  if (name.ends_with('_')) name.pop_back();  // a keyword cannot name a member
  return name;
}

// Switches travel as "on" or "off", and enum values as the member's name.
template <typename T>
decltype(auto) Item(const T& item) {
  if constexpr (std::is_same_v<T, bool>) {
    return OnOff(item);
  } else if constexpr (std::is_enum_v<T>) {
    return MemberName(item);
  } else {
    return item;
  }
}

template <typename... Items>
void Report(const char* eventName, const Items&... items) {
  static_assert(sizeof...(items) % 2 == 0, "Every key needs a value.");
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReportCusstumEvent(eventName, Item(items)...);
}

}  // namespace resonel::ReportEvent
