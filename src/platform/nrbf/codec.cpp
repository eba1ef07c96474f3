/*
 * Builds and takes apart the graph layouts of the system's lists, dictionaries, boxes and
 * date-times, around items that the codec templates supply. On writing, ListOf and DictionaryOf
 * describe a class, and PutList and PutDictionary fill its slots by position, so a description and
 * its Put function must keep the same order. On reading, Source owns the graph and looks members
 * up by name, so their order in the stream does not matter. Text, Items and Open all pass through
 * Visit, which spends from one budget that lasts as long as the Source.
 */
#include "platform/nrbf/codec.h"

#include <fmt/format.h>

#include <algorithm>

namespace resonel::platform::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A stream may refer to one object many times, and each time it is read anew. This many values and characters
// per byte of input are ample for honest sharing, and stop a small stream from unfolding into a huge one.
constexpr size_t kWorkPerByte = 8;

// A date-time is its ticks since year 1 below two bits for its kind.
constexpr int kDateTimeKindShift = 62;

// A single argument gives a 1 after the backtick, and stands in its own brackets with its library
// behind it. Only the kind Class counts as the program's own; every other kind is put down to the
// system's library.
Type GenericType(std::string_view name, std::initializer_list<Type> arguments) {
  std::vector<std::string> qualified;
  for (const Type& argument : arguments) {
    const std::string_view library = argument.kind == Type::Kind::Class ? kLibrary : kSystemLibrary;
    qualified.push_back(fmt::format("[{}, {}]", argument.name, library));
  }
  return {
      Type::Kind::SystemClass, Primitive::None,
      fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), fmt::join(qualified, ","))};
}

Type StringType() { return Codec<std::string>::Declared(); }
Type IntType() { return Codec<int32_t>::Declared(); }

// One object for the whole run: graphs keep a pointer to it, and its address is the key under
// which a Builder remembers its comparer.
const Class& StringComparer() {
  static const Class comparer{GenericType("GenericEqualityComparer", {StringType()})};
  return comparer;
}

// The part of a class's name that tells it from others, whatever libraries its arguments come from.
std::string_view Stem(std::string_view name) { return name.substr(0, name.find('[')); }

}  // namespace

Source::Source(std::string_view bytes)
    : graph_(Graph::Read(bytes)), work_left_(kWorkPerByte * bytes.size()) {}

// Members and values run in parallel, so a position in one is the position in the other. A member
// that is present but null gives a Value of kind Null; only an absent one gives nullopt.
std::optional<Value> Source::Instance::Find(std::string_view member) const {
  const auto found = std::ranges::find(class_.members, member, &Class::Member::name);
  if (found == class_.members.end()) return std::nullopt;
  return values_[found - class_.members.begin()];
}

Value Source::Instance::operator[](std::string_view member) const {
  if (const std::optional<Value> value = Find(member)) return *value;
  throw FormatError(fmt::format("An object of the stream lacks its member '{}'.", member));
}

const Node& Source::Visit(Value value) {
  if (value.kind != Value::Kind::Node) throw FormatError("Expected an object in the stream.");
  const Node& node = graph_.node(value);
  // An array of 1000 items costs 1001 at every visit, not just at the first, so repeated
  // references to it add up.
  const size_t work = 1 + node.count + node.text.size();
  if (work > work_left_) throw FormatError("The stream refers to the same objects too often.");
  work_left_ -= work;
  return node;
}

bool Source::IsString(Value value) const {
  return value.kind == Value::Kind::Node && !graph_.node(value).instance_of && !graph_.node(value).array_of;
}

// A null and a node both carry Primitive::None, so this one comparison turns them away as well.
uint64_t Source::Bits(Value value, Primitive expected) {
  if (value.primitive != expected) throw FormatError("Expected another type of primitive in the stream.");
  return value.bits;
}

std::string_view Source::Text(Value value) {
  if (!IsString(value)) throw FormatError("Expected a string in the stream.");
  return Visit(value).text;
}

std::span<const Value> Source::Items(Value value) {
  const Node& node = Visit(value);
  if (!node.array_of) throw FormatError("Expected an array in the stream.");
  return graph_.Children(node);
}

Source::Instance Source::Open(Value value, const Class& expected) {
  const Node& node = Visit(value);
  const std::string_view stem = Stem(expected.type.name);
  // The stored name is cut one character past the expected stem before its own stem is taken. If
  // Shop.Item is expected, a stored Shop.Items keeps its last letter and differs, while a generic
  // name keeps just its opening bracket, which Stem drops.
  if (!node.instance_of ||
      Stem(std::string_view(node.instance_of->type.name).substr(0, stem.size() + 1)) != stem) {
    throw FormatError(fmt::format("Expected an object of the class {} in the stream.", stem));
  }
  return {*node.instance_of, graph_.Children(node)};
}

// Arrays of primitives, strings and objects have kinds of their own. An array of a class keeps the
// kind of its items, and only the brackets in its name tell the two apart.
Type ArrayOf(const Type& items) {
  Type array{items.kind, items.primitive, items.name + "[]"};
  if (items.kind == Type::Kind::Primitive) array.kind = Type::Kind::PrimitiveArray;
  if (items.kind == Type::Kind::String) array.kind = Type::Kind::StringArray;
  if (items.kind == Type::Kind::Object) array.kind = Type::Kind::ObjectArray;
  return array;
}

Class BoxOf(const Type& primitive) {
  return {{Type::Kind::SystemClass, Primitive::None, primitive.name}, {{"m_value", primitive}}};
}

Class ListOf(const Type& items) {
  return {GenericType("List", {items}),
          {{"_items", ArrayOf(items)}, {"_size", IntType()}, {"_version", IntType()}}};
}

Class PairOf(const Type& values) {
  return {GenericType("KeyValuePair", {StringType(), values}),
          {{"key", StringType()}, {"value", values}},
          /*in_place=*/true};
}

Class DictionaryOf(const Type& values) {
  return {GenericType("Dictionary", {StringType(), values}),
          {{"Version", IntType()},
           {"Comparer", StringComparer().type},
           {"HashSize", IntType()},
           {"KeyValuePairs", ArrayOf(PairOf(values).type)}}};
}

Value PutList(Builder& graph, const Class& list, Value items) {
  const Value count = Codec<int32_t>::Put(graph, graph.node(items).count);
  const Value instance = graph.AddInstance(list);
  // The slots follow ListOf: the count goes in twice, as the size and as the version.
  for (size_t i = 0; const Value member : {items, count, count}) graph.Set(instance, i++, member);
  return instance;
}

Value PutDictionary(Builder& graph, const Class& dictionary, Value pairs) {
  const Value count = Codec<int32_t>::Put(graph, graph.node(pairs).count);
  // All dictionaries of one graph share a comparer node: the first adds it, and later ones refer
  // to it.
  const auto [comparer, is_first] = graph.shared.try_emplace(&StringComparer());
  if (is_first) comparer->second = graph.AddInstance(StringComparer());
  const Value instance = graph.AddInstance(dictionary);
  // The slots follow DictionaryOf. The count is also the hash size, so an empty dictionary is
  // written with a hash size of 0 and an array without items.
  for (size_t i = 0; const Value member : {count, comparer->second, count, pairs})
    graph.Set(instance, i++, member);
  return instance;
}

std::span<const Value> ItemsOfList(Source& source, const Class& list, Value value) {
  if (value.kind == Value::Kind::Null) return {};
  const Source::Instance instance = source.Open(value, list);
  const std::span<const Value> capacity = source.Items(instance["_items"]);
  // A negative size becomes a huge one in this cast, so the check below refuses it too. The array
  // may have room to spare: with 4 stored items and a size of 3, the last one is left out.
  const auto size = static_cast<size_t>(Codec<int32_t>::Get(source, instance["_size"]));
  if (size > capacity.size()) throw FormatError("A list of the stream is longer than its items.");
  return capacity.first(size);
}

std::span<const Value> PairsOfDictionary(Source& source, const Class& dictionary, Value value) {
  if (value.kind == Value::Kind::Null) return {};
  const Source::Instance instance = source.Open(value, dictionary);
  // One that never held anything may come without pairs.
  const bool unused = Codec<int32_t>::Get(source, instance["HashSize"]) == 0;
  // With any other hash size, absent pairs make the lookup below throw.
  if (unused && !instance.Find("KeyValuePairs")) return {};
  return source.Items(instance["KeyValuePairs"]);
}

Value Codec<DateTime>::Put(Builder&, const DateTime& time) {
  // A time 10 ticks after the minimum, with a kind of value 1, becomes 2^62 + 10.
  const auto ticks = static_cast<uint64_t>((time - DateTime::Min()).count());
  return {Value::Kind::Primitive, Primitive::DateTime,
          ticks | static_cast<uint64_t>(time.kind()) << kDateTimeKindShift};
}

DateTime Codec<DateTime>::Get(Source&, Value value) {
  const uint64_t bits = Source::Bits(value, Primitive::DateTime);
  const TimeSpan ticks(bits & ((uint64_t{1} << kDateTimeKindShift) - 1));
  // Two bits have room for a value above Local, which is read as Local.
  const auto kind = std::min(static_cast<DateTime::Kind>(bits >> kDateTimeKindShift), DateTime::Kind::Local);
  return DateTime::FromReading(DateTime::Min().Since1970() + ticks, kind);
}

}  // namespace resonel::platform::nrbf
