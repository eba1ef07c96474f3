#pragma once

#include "core/record/player_data.h"
#include "platform/nrbf/codec.h"

// With this header, platform::nrbf::Serialize and Deserialize take the record and its parts.
namespace resonel::platform::nrbf {

template <>
inline constexpr std::string_view kEnumName<eHistoryType> = "Olvex.Common.eHistoryType";
template <>
inline constexpr std::string_view kEnumName<eUserSigningType> = "Olvex.Common.eUserSigningType";
template <>
inline constexpr std::string_view kEnumName<eOnboardingState> = "Olvex.Common.eOnboardingState";

// An untyped member: a boxed primitive, a string, or the placeholder's dictionary.
template <>
struct Codec<Stamp> {
  static Type Declared() { return {Type::Kind::Object, Primitive::None, "System.Object"}; }
  static Value Put(Builder& graph, const Stamp& stamp);
  static Stamp Get(Source& source, Value value);
};

// Compiled once, in binary_form.cpp.
extern template std::string Serialize(const PlayerData&);
extern template PlayerData Deserialize(std::string_view);

}  // namespace resonel::platform::nrbf
