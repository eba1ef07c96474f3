#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace resonel::platform {

// Text that is not JSON, or a value of another kind than the one asked for.
struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A JSON value. Objects keep their keys in the order they were added.
//
//   const Json row = Json::Object{{"L", 120}, {"tags", Json::Array{"calm", true}}};
//   row["L"].AsInt();
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = OrderedMap<Json>;

  static constexpr size_t kMaxDepth = 64;

  // Also takes strings in single quotes. Throws JsonError, also beyond kMaxDepth nested containers.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Standard JSON that every reader takes the same way, for requests from outside: no single quotes, no
  // byte-order mark, no key twice in one object, no integer beyond what a double carries exactly (2^53), and
  // fewer than kMaxDepth nested containers. Throws JsonError for what is no JSON, OneWayError for the rest.
  static Json ParseOneWay(std::string_view text);

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(std::same_as<bool> auto flag) : value_(flag) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T number) : value_(static_cast<int64_t>(number)) {}
  Json(double number);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(Array items);
  Json(Object members);

  // Out of line, so that those who include this header do not compile them.
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;  // `other` may come from inside this value
  ~Json();

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(value_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // Each throws JsonError for a value of another kind.
  bool AsBool() const;
  int64_t AsInt() const;    // also of a whole number written with a fraction
  double AsDouble() const;  // of any number
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  Array& AsArray();
  Object& AsObject();

  // The member, or a null pointer when it is missing or this is no object.
  const Json* Find(std::string_view key) const;
  // The same with a JSON null for what is missing, so that look-ups can be chained.
  const Json& operator[](std::string_view key) const;
  // Adds or replaces a member and returns it. A null becomes an object first.
  Json& Set(std::string key, Json value);
  // Adds an item. A null becomes an array first.
  void Append(Json item);

  // On one line. Bytes that are no UTF-8 are written as U+FFFD, and numbers that are not finite as null.
  std::string Dump() const;

  // Numbers compare by value, and the order of an object's keys plays no part.
  bool operator==(const Json& other) const;

 private:
  template <typename T>
  const T& As(std::string_view kind) const;
  void DumpTo(std::string& out) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

std::ostream& operator<<(std::ostream& stream, const Json& json);

// JSON that readers could take in different ways, or nested too deeply. `readable` holds the rest of it, less
// what is at fault, so that an answer can name the request.
struct OneWayError : JsonError {
  OneWayError(const std::string& what, Json readable) : JsonError(what), readable(std::move(readable)) {}
  Json readable;
};

}  // namespace resonel::platform
