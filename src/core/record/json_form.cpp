/*
 * Converts the player record to JSON and back. The public functions pick a Form by type, and the
 * Form of a section walks its keyed fields and hands each member to the Form of that member's
 * type. On reading, nulls count as absent, and an absent field keeps its default. A number that
 * cannot be read throws JsonError to the caller, except within a session of the log, where it
 * costs only that session.
 */
#include "core/record/json_form.h"

#include <fmt/format.h>

#include <map>

#include "core/record/record_bounds.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace resonel::inline Olvex::inline Common {
namespace {

using platform::Json;
using platform::JsonError;

// Calls `visit` with the key and the member of every field that has a JSON key.
template <typename T>
void ForEachKeyedField(auto&& visit) {
  // The type of the key decides: fields whose key is neither a text nor a KeyAddedLater are not
  // visited.
  T::Fields([&]<typename Key>(std::string_view, Key key, auto member) {
    if constexpr (std::is_same_v<Key, const char*>) {
      visit(key, member);
    } else if constexpr (std::is_same_v<Key, KeyAddedLater>) {
      visit(key.key, member);
    }
  });
}

// Calls `visit` with each entry of a map or an array, leaving out the gaps.
void ForEachChild(const Json& container, auto&& visit) {
  if (container.IsArray()) {
    for (size_t index = 0; const Json& item : container.AsArray()) {
      if (!item.IsNull()) visit(std::to_string(index), item);
      // Gaps are counted though not visited, so later items keep their index: [a, null, b] gives
      // "0" and "2".
      ++index;
    }
    return;
  }
  for (const auto& [key, member] : container.AsObject()) {
    if (!member.IsNull()) visit(key, member);
  }
}

// The two directions for one type of field.
template <typename T>
struct Form {
  // Handles bool and text. A bool gets here because it is not a signed integral type.
  static Json Write(const T& value) { return value; }
  static T Read(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
      return json.AsBool();
    } else {
      return json.AsString();
    }
  }
};

template <std::signed_integral T>
struct Form<T> {
  static Json Write(T number) { return number; }
  static T Read(const Json& json) {
    const std::optional<int64_t> number =
        json.IsString() ? ParseInteger<int64_t>(json.AsString()) : json.AsInt();
    // The value is read as 64 bits and then checked against the target, so 3000000000 for a 32-bit
    // int throws instead of wrapping round.
    if (!number || !std::in_range<T>(*number)) {
      throw JsonError(fmt::format("{} is not an integer of {} bits.", json.Dump(), 8 * sizeof(T)));
    }
    return static_cast<T>(*number);
  }
};

template <typename T>
requires std::is_enum_v<T>
struct Form<T> {
  static Json Write(T value) { return static_cast<int>(value); }
  // Going through the Form of int gives enums the same range check and the same reading of digits
  // in a text.
  static T Read(const Json& json) { return static_cast<T>(Form<int>::Read(json)); }
};

template <>
struct Form<Stamp> {
  static Json Write(const Stamp& stamp) { return stamp.ToJson(); }
  static Stamp Read(const Json& json) { return Stamp::FromJson(json); }
};

template <typename T>
struct Form<std::vector<T>> {
  static Json Write(const std::vector<T>& items) {
    Json::Array array;
    array.reserve(items.size());
    for (const T& item : items) array.push_back(Form<T>::Write(item));
    return array;
  }
  static std::vector<T> Read(const Json& json) {
    // Sorts by number, so "10" follows "9" and not "1". It takes a plain array as well as a map
    // keyed by index, which ToDictionary writes for "OH". Gaps close up: keys 0 and 2 give two
    // adjacent items.
    std::map<int64_t, T> by_index;
    ForEachChild(json, [&](const std::string& key, const Json& item) {
      by_index[Form<int64_t>::Read(key)] = Form<T>::Read(item);
    });
    std::vector<T> items;
    for (auto& [index, item] : by_index) items.push_back(std::move(item));
    return items;
  }
};

// Why the session's numbers cannot be taken as they are written, or null when they can. Elsewhere a number
// may come as its digits in a text; a session's may not, for other readers of the record would not count it.
const char* FaultOfNumbers(const Json& json) {
  for (const auto& [key, fault] :
       {std::pair("L", "its length is no number"), std::pair("T", "its type is no number")}) {
    // A missing or null number is no fault, since the entry then keeps its default.
    if (const Json* number = json.Find(key); number && !number->IsNull() && !number->IsNumber()) return fault;
  }
  return nullptr;
}

template <typename T>
struct Form<OrderedMap<T>> {
  static Json Write(const OrderedMap<T>& entries) {
    Json::Object object;
    object.reserve(entries.size());
    for (const auto& [key, value] : entries) object.Set(key, Form<T>::Write(value));
    return object;
  }
  static OrderedMap<T> Read(const Json& json) {
    OrderedMap<T> entries;
    ForEachChild(json, [&](const std::string& key, const Json& value) {
      if constexpr (std::is_same_v<T, HistoryRecord>) {
        // One damaged session must not cost the others, nor reach the chart and the files.
        const char* fault = "it is no record";
        try {
          // Comes first because it throws unless the value is an object, which leaves the fault at
          // its initial text. A length written as "600" reads well here and is turned down by
          // FaultOfNumbers; one written as "abc" already throws.
          T entry = Form<T>::Read(value);
          fault = FaultOfNumbers(value);
          if (!fault) fault = record_bounds::FaultOf(entry);
          if (!fault) {
            entries.Set(key, std::move(entry));
            return;
          }
        } catch (const JsonError&) {
        }
        Log::Warning("History/FromJson leaves out the record [{}]: [{}]", key, fault);
      } else {
        // For other entries there is no such tolerance: an error here ends the whole reading.
        entries.Set(key, Form<T>::Read(value));
      }
    });
    return entries;
  }
};

template <std::derived_from<Section> T>
struct Form<T> {
  static Json Write(const T& section) {
    Json::Object object;
    ForEachKeyedField<T>([&]<typename Field, typename Owner>(const char* key, Field Owner::*member) {
      object.Set(key, Form<Field>::Write(section.*member));
    });
    return object;
  }
  static T Read(const Json& json) {
    const Json::Object& object = json.AsObject();
    // Starts from the defaults and looks up only the known keys, so extra keys in the JSON are
    // ignored.
    T section;
    ForEachKeyedField<T>([&]<typename Field, typename Owner>(const char* key, Field Owner::*member) {
      const Json* value = object.Find(key);
      if (value && !value->IsNull()) section.*member = Form<Field>::Read(*value);
    });
    return section;
  }
};

}  // namespace

Json ToJson(const PlayerData& record) { return Form<PlayerData>::Write(record); }
Json ToJson(const PlayerStats& stats) { return Form<PlayerStats>::Write(stats); }
Json ToJson(const History& history) { return Form<History>::Write(history); }
Json ToJson(const HistoryRecord& entry) { return Form<HistoryRecord>::Write(entry); }
Json ToJson(const Messaging& messaging) { return Form<Messaging>::Write(messaging); }

std::shared_ptr<PlayerData> PlayerDataFromJson(const Json& json) {
  // Null means there is no record, while an empty object gives a record full of defaults.
  return json.IsNull() ? nullptr : std::make_shared<PlayerData>(Form<PlayerData>::Read(json));
}

}  // namespace resonel::inline Olvex::inline Common
