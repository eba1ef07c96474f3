/*
 * Defines how a Stamp is written to and read from the binary graph, where its member is declared
 * as a plain object. A server-time stamp becomes a dictionary with one fixed entry, and reading
 * recognises it by comparing with that same entry.
 */
#include "core/record/binary_form.h"

namespace resonel::platform::nrbf {
namespace {

// A string in a place that could hold any object.
struct UntypedText {
  std::string text;

  bool operator==(const UntypedText&) const = default;
};

using PlaceholderMap = OrderedMap<UntypedText>;

const PlaceholderMap& PlaceholderEntries() {
  static const PlaceholderMap entries{{Stamp::kPlaceholderKey, {Stamp::kPlaceholderValue}}};
  return entries;
}

}  // namespace

template <>
struct Codec<UntypedText> {
  // Declares the type that Stamp declares, so the dictionary's values are typed as objects though
  // they hold strings.
  static Type Declared() { return Codec<Stamp>::Declared(); }
  static Value Put(Builder& graph, const UntypedText& value) { return graph.AddString(value.text); }
  static UntypedText Get(Source& source, Value value) { return {std::string(source.Text(value))}; }
};

Value Codec<Stamp>::Put(Builder& graph, const Stamp& stamp) {
  if (!stamp.value()) return {};
  return std::visit(
      [&]<typename T>(const T& held) {
        if constexpr (std::is_same_v<T, Stamp::ServerTime>) {
          // Taken by reference, so the dictionary written for the first stamp is remembered, and
          // later stamps that share the same held value point to it instead of writing another.
          Value& written = graph.shared[stamp.value()];
          if (written.kind == Value::Kind::Null)
            written = Codec<PlaceholderMap>::Put(graph, PlaceholderEntries());
          return written;
        } else {
          return Codec<T>::Put(graph, held);
        }
      },
      *stamp.value());
}

Stamp Codec<Stamp>::Get(Source& source, Value value) {
  if (value.kind == Value::Kind::Node) {
    // Strings are nodes as well, so they must be sorted out before the value is read as a
    // dictionary. A dictionary with other contents gives an empty stamp.
    if (source.IsString(value)) return Stamp(Codec<std::string>::Get(source, value));
    const bool placeholder = Codec<PlaceholderMap>::Get(source, value) == PlaceholderEntries();
    return placeholder ? Stamp(Stamp::ServerTime{}) : Stamp();
  }
  switch (value.primitive) {
    case Primitive::Int64:
      return Stamp(Codec<int64_t>::Get(source, value));
    case Primitive::Int32:
      return Stamp(Codec<int32_t>::Get(source, value));
    case Primitive::Double:
      return Stamp(Codec<double>::Get(source, value));
    case Primitive::Boolean:
      return Stamp(Codec<bool>::Get(source, value));
    default:
      return Stamp();
  }
}

// The header declares these two as extern templates, so they must be instantiated here for its
// users to link.
template std::string Serialize(const PlayerData&);
template PlayerData Deserialize(std::string_view);

}  // namespace resonel::platform::nrbf
