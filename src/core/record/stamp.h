#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/calendar/date_time.h"

namespace resonel::platform {
class Json;
}

namespace resonel::inline Olvex::inline Common {

// Says when a section of the record last changed. A local change sets the placeholder; an upload has the
// database put its own clock in the placeholder's place; a download brings that time back. So a stamp that
// reads 0 marks a change the cloud has not confirmed.
//
// A stamp has an identity besides its value. Assigning passes it on; a deep copy, a file and JSON do not.
class Stamp {
 public:
  struct ServerTime {
    bool operator==(const ServerTime&) const = default;
  };
  // Only the 64-bit integer is a time. The others turn up in new sections and in foreign data.
  using Value = std::variant<ServerTime, int64_t, int32_t, double, bool, std::string>;

  // The placeholder as a map with one entry.
  static constexpr char kPlaceholderKey[] = ".sv";
  static constexpr char kPlaceholderValue[] = "timestamp";

  // Holds nothing.
  Stamp() = default;
  explicit Stamp(Value value) : value_(std::make_shared<const Value>(std::move(value))) {}

  // The one shared placeholder.
  static const Stamp& Placeholder();
  static Stamp At(int64_t unix_milliseconds) { return Stamp(Value(unix_milliseconds)); }

  // Null gives nothing, as does any container but the placeholder's map.
  static Stamp FromJson(const platform::Json& json);
  platform::Json ToJson() const;

  const Value* value() const { return value_.get(); }
  // Unix milliseconds; 0 for whatever is not a time.
  int64_t Milliseconds() const;
  DateTime LocalTime() const { return DateTime::FromUnixMilliseconds(Milliseconds()).ToLocal(); }

  // The shared placeholder or a copy of it.
  bool IsPlaceholder() const { return value_ && std::holds_alternative<ServerTime>(*value_); }
  // `stamp.SameObject(Stamp::Placeholder())` tells a change of this run from one that was loaded or copied.
  bool SameObject(const Stamp& other) const { return value_ == other.value_; }
  // Numbers compare by width and value; a placeholder equals only the very same placeholder.
  bool operator==(const Stamp& other) const;

 private:
  std::shared_ptr<const Value> value_;
};

}  // namespace resonel::inline Olvex::inline Common
