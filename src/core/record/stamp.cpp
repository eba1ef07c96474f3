/*
 * Converts stamps to and from JSON and compares them. The placeholder travels as its map and comes
 * back as a new object, so after a round trip it is still a placeholder but no longer equals the
 * shared one.
 */
#include "core/record/stamp.h"

#include "platform/json/json.h"

namespace resonel::inline Olvex::inline Common {

using platform::Json;

const Stamp& Stamp::Placeholder() {
  static const Stamp placeholder(ServerTime{});
  return placeholder;
}

Stamp Stamp::FromJson(const Json& json) {
  // An integer has to be taken here: kept as a double it would not count as a time, and
  // Milliseconds would give 0.
  if (json.IsInt()) return At(json.AsInt());
  if (json.IsNumber()) return Stamp(json.AsDouble());
  if (json.IsBool()) return Stamp(json.AsBool());
  if (json.IsString()) return Stamp(json.AsString());
  return json[kPlaceholderKey] == kPlaceholderValue ? Stamp(ServerTime{}) : Stamp();
}

Json Stamp::ToJson() const {
  if (!value_) return nullptr;
  return std::visit(
      []<typename T>(const T& value) -> Json {
        if constexpr (std::is_same_v<T, ServerTime>) {
          return Json::Object{{kPlaceholderKey, kPlaceholderValue}};
        } else {
          return value;
        }
      },
      *value_);
}

int64_t Stamp::Milliseconds() const {
  // get_if accepts a null pointer, so a stamp that holds nothing also gives 0.
  const int64_t* time = std::get_if<int64_t>(value_.get());
  return time ? *time : 0;
}

bool Stamp::operator==(const Stamp& other) const {
  if (SameObject(other)) return true;
  // Two empty stamps have already matched above. The variant compares its alternative first, so an
  // int64_t 5 and a double 5.0 differ.
  return value_ && other.value_ && !IsPlaceholder() && *value_ == *other.value_;
}

}  // namespace resonel::inline Olvex::inline Common
