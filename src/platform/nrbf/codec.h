#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/base/ordered_map.h"
#include "platform/calendar/date_time.h"
#include "platform/nrbf/graph.h"

// Maps C++ values onto object graphs, in the format's customary layouts. A class takes part with
//
//   static constexpr std::string_view kClassName = "Shop.Item";
//   static void Fields(auto&& field) { field("price", tag_for_other_uses, &Item::price); }
//
// and an enum by specialising kEnumName. Reading is led by the type asked for, never by the stream. A field
// whose tag has a `kMayBeMissing` member may be absent from streams written before it was added, which leave
// it as the class makes it.
namespace resonel::platform::nrbf {

// A graph under construction.
struct Builder : Graph {
  std::unordered_map<const void*, Value> shared;  // for codecs whose values have an identity
};

// A graph being taken apart. Every accessor throws FormatError for a value of another kind.
class Source {
 public:
  // The members of one instance.
  class Instance {
   public:
    std::optional<Value> Find(std::string_view member) const;
    Value operator[](std::string_view member) const;

   private:
    friend class Source;
    Instance(const Class& of, std::span<const Value> values) : class_(of), values_(values) {}

    const Class& class_;
    std::span<const Value> values_;
  };

  explicit Source(std::string_view bytes);

  Value root() const { return graph_.root; }
  bool IsString(Value value) const;

  static uint64_t Bits(Value value, Primitive expected);
  std::string_view Text(Value value);
  std::span<const Value> Items(Value value);
  // Of a generic class, only the name before its arguments is compared.
  Instance Open(Value value, const Class& expected);

 private:
  const Node& Visit(Value value);

  Graph graph_;
  size_t work_left_;
};

// Each specialisation has: static Type Declared(); static Value Put(Builder&, const T&);
// and static T Get(Source&, Value).
template <typename T>
struct Codec;

template <typename E>
inline constexpr std::string_view kEnumName{};

// ---- The system's own classes

Type ArrayOf(const Type& items);
Class BoxOf(const Type& primitive);
Class ListOf(const Type& items);
Class PairOf(const Type& values);  // with a string as its key, like the dictionary
Class DictionaryOf(const Type& values);
Value PutList(Builder& graph, const Class& list, Value items);
Value PutDictionary(Builder& graph, const Class& dictionary, Value pairs);
std::span<const Value> ItemsOfList(Source& source, const Class& list, Value value);
std::span<const Value> PairsOfDictionary(Source& source, const Class& dictionary, Value value);

// ---- Codecs

template <typename T, Primitive primitive>
struct PrimitiveCodec {
  static Value Put(Builder&, T number) {
    Value value{Value::Kind::Primitive, primitive};
    std::memcpy(&value.bits, &number, sizeof number);
    return value;
  }
  static T Get(Source&, Value value) {
    const uint64_t bits = Source::Bits(value, primitive);
    if constexpr (std::is_floating_point_v<T>) {
      return std::bit_cast<T>(bits);
    } else {
      return static_cast<T>(bits);
    }
  }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, Primitive::Boolean> {
  static Type Declared() { return {Type::Kind::Primitive, Primitive::Boolean, "System.Boolean"}; }
};

template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, Primitive::Int32> {
  static Type Declared() { return {Type::Kind::Primitive, Primitive::Int32, "System.Int32"}; }
};

template <>
struct Codec<int64_t> : PrimitiveCodec<int64_t, Primitive::Int64> {
  static Type Declared() { return {Type::Kind::Primitive, Primitive::Int64, "System.Int64"}; }
};

template <>
struct Codec<double> : PrimitiveCodec<double, Primitive::Double> {
  static Type Declared() { return {Type::Kind::Primitive, Primitive::Double, "System.Double"}; }
};

template <>
struct Codec<DateTime> {
  static Type Declared() { return {Type::Kind::Primitive, Primitive::DateTime, "System.DateTime"}; }
  static Value Put(Builder&, const DateTime& time);
  static DateTime Get(Source&, Value value);
};

// Here and for lists, dictionaries and classes, a null reads as a new, empty value.
template <>
struct Codec<std::string> {
  static Type Declared() { return {Type::Kind::String, Primitive::None, "System.String"}; }
  static Value Put(Builder& graph, std::string_view text) { return graph.AddString(text); }
  static std::string Get(Source& source, Value value) {
    return value.kind == Value::Kind::Null ? std::string() : std::string(source.Text(value));
  }
};

template <typename E>
requires std::is_enum_v<E>
struct Codec<E> {
  static_assert(!kEnumName<E>.empty(), "The type must be serializable.");

  static Type Declared() { return {Type::Kind::Class, Primitive::None, std::string(kEnumName<E>)}; }
  static const Class& Layout() {
    static const Class layout{Declared(), {{"value__", Codec<int32_t>::Declared()}}, /*in_place=*/true};
    return layout;
  }
  static Value Put(Builder& graph, E member) {
    const Value instance = graph.AddInstance(Layout());
    graph.Set(instance, 0, Codec<int32_t>::Put(graph, static_cast<int32_t>(member)));
    return instance;
  }
  static E Get(Source& source, Value value) {
    return static_cast<E>(Codec<int32_t>::Get(source, source.Open(value, Layout())["value__"]));
  }
};

template <typename Items>
Value PutArray(Builder& graph, const Items& items) {
  using Item = Codec<typename Items::value_type>;
  static const Type item_type = Item::Declared();
  const Value array = graph.AddArray(item_type, items.size());
  for (size_t i = 0; i < items.size(); ++i) graph.Set(array, i, Item::Put(graph, items[i]));
  return array;
}

template <typename T, size_t length>
struct Codec<std::array<T, length>> {
  static Type Declared() { return ArrayOf(Codec<T>::Declared()); }
  static Value Put(Builder& graph, const std::array<T, length>& items) { return PutArray(graph, items); }
  static std::array<T, length> Get(Source& source, Value value) {
    const std::span<const Value> stored = source.Items(value);
    if (stored.size() != length) throw FormatError("An array of the stream has the wrong length.");
    std::array<T, length> items;
    for (size_t i = 0; i < length; ++i) items[i] = Codec<T>::Get(source, stored[i]);
    return items;
  }
};

template <typename T>
struct Codec<std::vector<T>> {
  static Type Declared() { return Layout().type; }
  static const Class& Layout() {
    static const Class layout = ListOf(Codec<T>::Declared());
    return layout;
  }
  static Value Put(Builder& graph, const std::vector<T>& items) {
    return PutList(graph, Layout(), PutArray(graph, items));
  }
  static std::vector<T> Get(Source& source, Value value) {
    std::vector<T> items;
    for (const Value item : ItemsOfList(source, Layout(), value))
      items.push_back(Codec<T>::Get(source, item));
    return items;
  }
};

// For an object that may be null, where that is not the same as empty.
template <typename T>
struct Codec<std::optional<T>> {
  static Type Declared() { return Codec<T>::Declared(); }
  static Value Put(Builder& graph, const std::optional<T>& object) {
    return object ? Codec<T>::Put(graph, *object) : Value();
  }
  static std::optional<T> Get(Source& source, Value value) {
    if (value.kind == Value::Kind::Null) return std::nullopt;
    return Codec<T>::Get(source, value);
  }
};

template <typename T>
struct Codec<OrderedMap<T>> {
  static Type Declared() { return Layout().type; }
  static const Class& Layout() {
    static const Class layout = DictionaryOf(Codec<T>::Declared());
    return layout;
  }
  static const Class& PairLayout() {
    static const Class layout = PairOf(Codec<T>::Declared());
    return layout;
  }
  static Value Put(Builder& graph, const OrderedMap<T>& entries) {
    constexpr size_t kNodesPerEntry = 5;  // the pair, its key, and a small object
    graph.Reserve(kNodesPerEntry * entries.size());
    const Value pairs = graph.AddArray(PairLayout().type, entries.size());
    for (size_t i = 0; const auto& [key, value] : entries) {
      const Value pair = graph.AddInstance(PairLayout());
      graph.Set(pair, 0, graph.AddString(key));
      graph.Set(pair, 1, Codec<T>::Put(graph, value));
      graph.Set(pairs, i++, pair);
    }
    return PutDictionary(graph, Layout(), pairs);
  }
  static OrderedMap<T> Get(Source& source, Value value) {
    const std::span<const Value> pairs = PairsOfDictionary(source, Layout(), value);
    OrderedMap<T> entries;
    entries.reserve(pairs.size());
    for (const Value stored : pairs) {
      const Source::Instance pair = source.Open(stored, PairLayout());
      entries.Set(std::string(source.Text(pair["key"])), Codec<T>::Get(source, pair["value"]));
    }
    if (entries.size() != pairs.size()) throw FormatError("A dictionary of the stream repeats a key.");
    return entries;
  }
};

template <typename T>
requires requires { T::kClassName; }
struct Codec<T> {
  static Type Declared() { return {Type::Kind::Class, Primitive::None, std::string(T::kClassName)}; }
  static const Class& Layout() {
    static const Class layout = [] {
      Class described{Declared()};
      T::Fields([&]<typename Field, typename Owner>(const char* name, auto, Field Owner::*) {
        described.members.push_back({name, Codec<Field>::Declared()});
      });
      return described;
    }();
    return layout;
  }
  static Value Put(Builder& graph, const T& object) {
    const Value instance = graph.AddInstance(Layout());
    size_t index = 0;
    T::Fields([&]<typename Field, typename Owner>(const char*, auto, Field Owner::*member) {
      graph.Set(instance, index++, Codec<Field>::Put(graph, object.*member));
    });
    return instance;
  }
  static T Get(Source& source, Value value) {
    T object;
    if (value.kind == Value::Kind::Null) return object;
    const Source::Instance instance = source.Open(value, Layout());
    T::Fields([&]<typename Field, typename Owner>(std::string_view name, auto tag, Field Owner::*member) {
      if constexpr (requires { decltype(tag)::kMayBeMissing; }) {
        if (const std::optional<Value> found = instance.Find(name))
          object.*member = Codec<Field>::Get(source, *found);
      } else {
        object.*member = Codec<Field>::Get(source, instance[name]);
      }
    });
    return object;
  }
};

// ---- Whole streams. A root is always an object, so a lone number travels in a box.

template <typename T>
std::string Serialize(const T& value) {
  Builder graph;
  graph.root = Codec<T>::Put(graph, value);
  if (graph.root.kind != Value::Kind::Primitive) return graph.Write();
  const Class box = BoxOf(Codec<T>::Declared());
  const Value number = std::exchange(graph.root, graph.AddInstance(box));
  graph.Set(graph.root, 0, number);
  return graph.Write();
}

// Throws FormatError.
template <typename T>
T Deserialize(std::string_view bytes) {
  Source source(bytes);
  const Type type = Codec<T>::Declared();
  if (type.kind != Type::Kind::Primitive) return Codec<T>::Get(source, source.root());
  const Class box = BoxOf(type);
  return Codec<T>::Get(source, source.Open(source.root(), box)[box.members[0].name]);
}

}  // namespace resonel::platform::nrbf
