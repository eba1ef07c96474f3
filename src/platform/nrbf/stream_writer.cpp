/*
 * Serialises an object graph as a run of binary records between a header and a MessageEnd. Write
 * queues the root and then works through queue_; PutNode writes one object, and PutValue decides
 * whether a member goes in place or as a reference, queueing an object when it is first met. Ids
 * come from the single counter next_id_, so a reference may name an object that follows later in
 * the stream.
 */
#include <algorithm>

#include "platform/nrbf/graph.h"
#include "platform/nrbf/records.h"

namespace resonel::platform::nrbf {

// Writes breadth first: strings and value types where they are used, any other object as a reference there
// and in full once its turn has come.
class StreamWriter {
 public:
  explicit StreamWriter(const Graph& graph) : graph_(graph), ids_(graph.nodes_.size()) {}

  std::string Write() && {
    // The counter starts at kRootId, so the root has to be the first to take an id.
    Enqueue(graph_.root);
    Put(Record::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(Record::BinaryLibrary, kLibraryId);
    PutText(kLibrary);
    // Id 2 belongs to the library; without this step the next object would take it as well.
    next_id_ = kLibraryId + 1;
    // Goes by index, as PutNode can append to queue_ and move its storage.
    for (size_t i = 0; i < queue_.size(); ++i) PutNode(graph_.node(queue_[i]), ids_[queue_[i].bits]);
    Put(Record::MessageEnd);
    return std::move(out_);
  }

 private:
  static constexpr int32_t kRootId = 1;
  static constexpr int32_t kLibraryId = 2;
  static constexpr int32_t kNoHeaders = -1;

  void Put(auto... numbers) { (out_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...); }

  void PutBits(Value value) {
    out_.append(reinterpret_cast<const char*>(&value.bits), SizeOf(value.primitive));
  }

  // Its length comes first, in groups of seven bits.
  void PutText(std::string_view text) {
    size_t length = text.size();
    // A length of 300 gives the bytes 0xAC and 0x02: the low seven bits with the top bit set, then
    // the rest.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    out_ += text;
  }

  void PutTypeDetails(const Type& type) {
    using enum Type::Kind;
    if (type.kind == Primitive || type.kind == PrimitiveArray) Put(type.primitive);
    if (type.kind == SystemClass || type.kind == Class) PutText(type.name);
    if (type.kind == Class) Put(kLibraryId);
  }

  void Enqueue(Value value) {
    ids_[value.bits] = next_id_++;
    queue_.push_back(value);
  }

  void PutValue(const Type& declared, Value value) {
    if (value.kind == Value::Kind::Null) return Put(Record::ObjectNull);
    if (value.kind == Value::Kind::Primitive) {
      // A slot declared as something else does not tell the reader the primitive's type, so the
      // type goes in front.
      if (declared.kind != Type::Kind::Primitive) Put(Record::MemberPrimitiveTyped, value.primitive);
      return PutBits(value);
    }
    const Node& node = graph_.node(value);
    // Nothing can refer to a value type, which its negative id tells.
    if (node.instance_of && node.instance_of->in_place) return PutNode(node, -next_id_++);
    // ids_ keeps its size, so this reference sees the id that Enqueue stores.
    int32_t& id = ids_[value.bits];
    // A string is written out where it is first met and referred to by id from then on.
    if (id == 0 && !node.instance_of && !node.array_of) return PutNode(node, id = next_id_++);
    if (id == 0) Enqueue(value);
    Put(Record::MemberReference, id);
  }

  void PutNode(const Node& node, int32_t id) {
    const std::span<const Value> children = graph_.Children(node);
    if (node.instance_of) {
      PutClass(*node.instance_of, id);
      for (size_t i = 0; i < children.size(); ++i) PutValue(node.instance_of->members[i].type, children[i]);
    } else if (node.array_of) {
      PutArrayHead(*node.array_of, id, node.count);
      for (const Value item : children) PutValue(*node.array_of, item);
    } else {
      Put(Record::BinaryObjectString, id);
      PutText(node.text);
    }
  }

  void PutClass(const Class& described, int32_t id) {
    // Classes are told apart by address. The first instance carries the layout, and later ones
    // name that instance's id.
    const auto known = std::ranges::find(first_instances_, &described, &FirstInstance::first);
    if (known != first_instances_.end()) return Put(Record::ClassWithId, id, known->second);
    first_instances_.emplace_back(&described, id);

    const bool system = described.type.kind == Type::Kind::SystemClass;
    Put(system ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
    PutText(described.type.name);
    Put(static_cast<int32_t>(described.members.size()));
    for (const Class::Member& member : described.members) PutText(member.name);
    for (const Class::Member& member : described.members) Put(member.type.kind);
    for (const Class::Member& member : described.members) PutTypeDetails(member.type);
    if (!system) Put(kLibraryId);
  }

  void PutArrayHead(const Type& items, int32_t id, int32_t length) {
    switch (items.kind) {
      case Type::Kind::Primitive:
        return Put(Record::ArraySinglePrimitive, id, length, items.primitive);
      case Type::Kind::String:
        return Put(Record::ArraySingleString, id, length);
      case Type::Kind::Object:
        return Put(Record::ArraySingleObject, id, length);
      // Other kinds have no array record of their own here and take the general one, with the item
      // type spelled out.
      default:
        Put(Record::BinaryArray, id, kSingleArray, /*rank*/ int32_t{1}, length, items.kind);
        PutTypeDetails(items);
    }
  }

  using FirstInstance = std::pair<const Class*, int32_t>;

  const Graph& graph_;
  std::string out_;
  std::vector<int32_t> ids_;  // by node; 0 until it has one
  std::vector<Value> queue_;
  std::vector<FirstInstance> first_instances_;
  int32_t next_id_ = kRootId;
};

std::string Graph::Write() const { return StreamWriter(*this).Write(); }

}  // namespace resonel::platform::nrbf
