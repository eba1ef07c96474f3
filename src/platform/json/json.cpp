/*
 * Implements access, changes and comparison for a JSON value held in a variant. The typed getters
 * go through As, which throws a JsonError naming the kind wanted and the kind found, while Find
 * and operator[] put up with a missing member.
 */
#include "platform/json/json.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace resonel::platform {

Json::Json() = default;
Json::Json(double number) : value_(number) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
  // `other` is already a value of its own, so assigning a member to the object that holds it
  // works.
  value_ = std::move(other.value_);
  return *this;
}

template <typename T>
const T& Json::As(std::string_view kind) const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  // Indexed by the variant's alternatives, so both must keep the same order.
  constexpr std::string_view kKinds[] = {"null",     "a boolean", "an integer", "a fraction",
                                         "a string", "an array",  "an object"};
  throw JsonError(fmt::format("Expected {} in the JSON, found {}.", kind, kKinds[value_.index()]));
}

bool Json::AsBool() const { return As<bool>("a boolean"); }

int64_t Json::AsInt() const {
  const double* number = std::get_if<double>(&value_);
  // 2.0 gives 2, while 2.5 goes on to As and throws. NaN fails the first comparison and infinity
  // the range check, which also keeps the cast defined.
  if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
    return static_cast<int64_t>(*number);
  }
  return As<int64_t>("an integer");
}

double Json::AsDouble() const { return IsInt() ? static_cast<double>(AsInt()) : As<double>("a number"); }
const std::string& Json::AsString() const { return As<std::string>("a string"); }
const Json::Array& Json::AsArray() const { return As<Array>("an array"); }
const Json::Object& Json::AsObject() const { return As<Object>("an object"); }
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const { return IsObject() ? AsObject().Find(key) : nullptr; }

const Json& Json::operator[](std::string_view key) const {
  // Static, so that the reference returned for a missing member stays valid.
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

Json& Json::Set(std::string key, Json value) {
  // Only a null is converted; any other kind that is no object makes AsObject throw.
  if (IsNull()) value_.emplace<Object>();
  return AsObject().Set(std::move(key), std::move(value));
}

void Json::Append(Json item) {
  if (IsNull()) value_.emplace<Array>();
  AsArray().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  // The variant would call 1 and 1.0 different, as they are different alternatives. Two integers
  // are left to it and compared exactly, without rounding to a double.
  if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) return AsDouble() == other.AsDouble();
  return value_ == other.value_;
}

std::ostream& operator<<(std::ostream& stream, const Json& json) { return stream << json.Dump(); }

}  // namespace resonel::platform
