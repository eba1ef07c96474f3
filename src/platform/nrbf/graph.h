#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Object graphs in the binary format [MS-NRBF]. This file knows the stream; codec.h maps C++ types onto it.
namespace resonel::platform::nrbf {

// A stream that is damaged, or that holds something else than what was asked for.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The one library that all classes outside the system's are written in.
inline constexpr std::string_view kLibrary = "Resonel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The format's PrimitiveTypeEnumeration, as far as its values have a fixed size.
enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The declared type of a member, or of an array's items.
struct Type {
  // The format's BinaryTypeEnumeration.
  enum class Kind : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
  };

  Kind kind = Kind::Object;
  Primitive primitive = Primitive::None;  // of a Primitive or a PrimitiveArray
  std::string name;                       // the stream holds it for the two kinds of class only
};

struct Class {
  struct Member {
    std::string name;
    Type type;
  };

  Type type;
  std::vector<Member> members;
  // Written where it is used, as enums and other value types are, and not as an object that is referred to.
  bool in_place = false;
};

// What a member or an item holds: nothing, a primitive, or a node of the graph.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Node };

  Kind kind = Kind::Null;
  Primitive primitive = Primitive::None;
  uint64_t bits = 0;  // the primitive's bytes, or the node's index
};

// An instance of a class, an array, or else a string.
struct Node {
  const Class* instance_of = nullptr;
  const Type* array_of = nullptr;
  std::string_view text;
  uint32_t first = 0, count = 0;  // its members or items among the graph's values
};

// A graph copies neither texts nor classes: whatever it was built or read from must outlive it.
class Graph {
 public:
  // Checks every length, count and depth against the size of the input. Throws FormatError.
  static Graph Read(std::string_view bytes);
  // The root must be a node.
  std::string Write() const;

  Value root;

  // Makes room for about this many nodes. Growing step by step is most of the cost of a large graph.
  void Reserve(size_t nodes) {
    nodes_.reserve(nodes);
    values_.reserve(2 * nodes);
  }

  Value AddString(std::string_view text) { return Add({.text = text}, 0); }
  // These two start out filled with nulls.
  Value AddInstance(const Class& of) { return Add({.instance_of = &of}, of.members.size()); }
  Value AddArray(const Type& of, size_t length) { return Add({.array_of = &of}, length); }
  void Set(Value parent, size_t index, Value child) { values_[node(parent).first + index] = child; }

  const Node& node(Value value) const { return nodes_[value.bits]; }
  std::span<const Value> Children(const Node& parent) const {
    return std::span(values_).subspan(parent.first, parent.count);
  }

 private:
  friend class StreamReader;
  friend class StreamWriter;

  Value Add(Node node, size_t count) {
    node.first = values_.size();
    node.count = count;
    values_.resize(values_.size() + count);
    nodes_.push_back(node);
    return {Value::Kind::Node, Primitive::None, nodes_.size() - 1};
  }

  std::vector<Node> nodes_;
  std::vector<Value> values_;
  // Those of a stream that was read.
  std::deque<Class> classes_;
  std::deque<Type> item_types_;
};

}  // namespace resonel::platform::nrbf
