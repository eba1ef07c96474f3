/*
 * Builds the updates section by section: each part is turned into JSON and wrapped under its own
 * key, and the overload for the whole record merges those wrapped parts into one object.
 */
#include "core/record/extension_methods.h"

#include "core/record/json_form.h"

namespace resonel::ExtensionMethods {
namespace {

using platform::Json;

Json::Object Under(std::string key, Json section) {
  Json::Object update;
  update.Set(std::move(key), std::move(section));
  return update;
}

}  // namespace

Json::Object ToDictionary(const PlayerStats& stats) {
  Json section = ToJson(stats);
  Json::Object log;
  // The size before each insertion serves as the key, so the list [a, b] becomes {"0": a, "1": b}.
  // The list is replaced only after the loop, which still reads it.
  for (const Json& state : section["OH"].AsArray()) log.Set(std::to_string(log.size()), state);
  section.Set("OH", std::move(log));
  return Under("ps", std::move(section));
}

Json::Object ToDictionary(const History& history) {
  Json::Object entries;
  entries.reserve(history.HistoryRecords.size());
  for (const auto& [key, entry] : history.HistoryRecords) entries.Set(key, ToDictionary(entry));
  Json section = Under("TS", history.oTimeStamp.ToJson());
  section.Set("HR", std::move(entries));
  return Under("hi", std::move(section));
}

Json::Object ToDictionary(const Messaging& messaging) { return Under("me", ToJson(messaging)); }

Json::Object ToDictionary(const HistoryRecord& entry) {
  // These keys repeat the ones in HistoryRecord::Fields, so a field added there must be added here
  // too.
  return {{"TS", entry.oTimeStamp.ToJson()},
          {"T", static_cast<int>(entry.HistoryType)},
          {"L", entry.LenghtInSeconds}};
}

Json::Object ToDictionary(const PlayerData& record) {
  Json::Object update{{"TS", record.oTimeStamp.ToJson()}, {"email", record.email}, {"name", record.name}};
  const auto add = [&update](Json::Object section) {
    // Lifts the section's key to the top level, so "ps", "me" and "hi" end up beside "TS" and the
    // rest.
    for (auto& [key, value] : section) update.Set(key, std::move(value));
  };
  add(ToDictionary(record.playerStats));
  add(ToDictionary(record.messaging));
  add(ToDictionary(record.history));
  return update;
}

}  // namespace resonel::ExtensionMethods
