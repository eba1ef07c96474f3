#pragma once

#include <optional>
#include <string>

#include "core/record/binary_form.h"

// Any serializable value to and from its binary form, where no bytes stand for no value.
namespace resonel::inline Olvex::inline Common::TypeConverter {

template <typename T>
std::string ToByteArray(const T* value) {
  return value ? platform::nrbf::Serialize(*value) : std::string();
}

// Throws platform::nrbf::FormatError for damaged bytes, and for a value of another type.
template <typename T>
std::optional<T> FromByteArray(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  return platform::nrbf::Deserialize<T>(bytes);
}

}  // namespace resonel::inline Olvex::inline Common::TypeConverter
