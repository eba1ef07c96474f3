/*
 * Decodes a stream of records into a Graph, or throws FormatError. Read checks the header, then
 * hands each top-level record to TakeNode, which adds a node with empty slots and has TakeValue
 * fill them; a nested record leads back to TakeNode. All of them advance the one cursor, rest_, so
 * the order of the calls is the order of the fields in the stream. References are only noted on
 * the way, and are replaced by nodes once every object is known.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/nrbf/graph.h"
#include "platform/nrbf/records.h"

namespace resonel::platform::nrbf {

// Reads the records in one pass, then resolves the references; it never follows one, so cycles do no harm.
class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : rest_(bytes), values_left_(bytes.size()) {}

  // Moves the graph out at the end, so a reader serves for one stream.
  Graph Read() && {
    // Node indexes and slots are kept in 32 bits, which this limit leaves ample for.
    Require(rest_.size() <= INT32_MAX, "The stream is too long.");
    Require(Take<Record>() == Record::SerializedStreamHeader, "The stream does not start with a header.");
    const auto root_id = Take<int32_t>();
    Take<int32_t>();  // the headers of a remote call
    Require(Take<int32_t>() == kMajorVersion && Take<int32_t>() == kMinorVersion,
            "The stream is of an unknown version.");
    // What follows the end of the stream costs nothing: a file that holds a record and much else besides
    // is read for the record alone.
    graph_.Reserve(std::min(rest_.size(), kMostBytesReserved) / kBytesPerNode);
    // The returned value is dropped, as top-level objects are reached through their ids in
    // objects_.
    for (Record record; (record = TakeRecordType()) != Record::MessageEnd;) TakeNode(record, /*depth=*/0);

    // Both the search for duplicates and the binary search in ObjectWith need this order, so it
    // has to come before the references are resolved.
    std::ranges::stable_sort(objects_, {}, &Identified::id);
    Require(std::ranges::adjacent_find(objects_, {}, &Identified::id) == objects_.end(),
            "Two objects of the stream have the same id.");
    // For a reference, the index is a slot among the values, not a node. The slot has held a null
    // until now.
    for (const auto [id, slot] : references_) graph_.values_[slot] = ObjectWith(id);
    graph_.root = ObjectWith(root_id);
    // Nodes point into the deques of classes and item types, whose elements stay where they are
    // when a deque is moved.
    return std::move(graph_);
  }

 private:
  // Only value types nest, and never far.
  static constexpr int kMaxDepth = 32;
  // A low estimate.
  static constexpr size_t kBytesPerNode = 16;
  // Far more than a record of many thousand sessions; a longer stream grows its graph as it goes.
  static constexpr size_t kMostBytesReserved = 4 << 20;

  struct Identified {
    int32_t id;
    uint32_t index;
  };

  static void Require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
  }

  // Every read passes through here, so this is the one check against the end of the input. The
  // result is a view of the input, not a copy.
  std::string_view TakeBytes(size_t count) {
    Require(count <= rest_.size(), "The stream ends too early.");
    const std::string_view bytes(rest_.data(), count);
    rest_.remove_prefix(count);
    return bytes;
  }

  // Copies the bytes because numbers in the stream need not be aligned. An enum may come out with
  // a value that has no name, so callers have to check it.
  template <typename Number>
  Number Take() {
    Number number;
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::string_view TakeText() {
    // The length comes in groups of 7 bits, lowest first, and a set high bit announces another
    // group. The bytes AC 02 give 0x2C + (2 << 7) = 300. At most five groups are taken; the fifth
    // can pass 32 bits, hence the wider type.
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift < 32, "A text of the stream has an endless length.");
      const auto group = Take<uint8_t>();
      length |= uint64_t{group & 0x7Fu} << shift;
      if (group < 0x80) return TakeBytes(length);
    }
  }

  Value TakePrimitive(Primitive primitive) {
    Value value{Value::Kind::Primitive, primitive};
    const std::string_view bytes = TakeBytes(SizeOf(primitive));
    // Fills the low bytes and leaves the others zero, without extending the sign: an Int32 of -1
    // becomes 0xFFFFFFFF. The codecs narrow it back to its own type.
    std::memcpy(&value.bits, bytes.data(), bytes.size());
    return value;
  }

  // A library may be named ahead of any record. Which one a class comes from makes no difference here.
  Record TakeRecordType() {
    Record record;
    while ((record = Take<Record>()) == Record::BinaryLibrary) {
      Take<int32_t>();
      TakeText();
    }
    return record;
  }

  Type TakeTypeDetails(Type::Kind kind) {
    using enum Type::Kind;
    // Also catches bad kinds of members, which TakeClass stores unchecked.
    Require(kind <= PrimitiveArray, "The stream declares an unknown kind of type.");
    Type type{kind};
    if (kind == Primitive || kind == PrimitiveArray) type.primitive = Take<nrbf::Primitive>();
    if (kind == SystemClass || kind == Class) type.name = TakeText();
    if (kind == Class) Take<int32_t>();  // its library
    return type;
  }

  const Class& TakeClass(int32_t id, Type::Kind kind) {
    // A deque never moves its elements when it grows at the end, so nodes and classes_ can keep
    // pointers to this class.
    Class& described = graph_.classes_.emplace_back(Class{{kind, Primitive::None, std::string(TakeText())}});
    for (auto count = Take<uint32_t>(); count > 0; --count)
      described.members.push_back({std::string(TakeText())});
    // The stream lists all names, then all kinds, then the details of all types, so each needs a
    // pass of its own. The kind waits in the member until its details are read.
    for (Class::Member& member : described.members) member.type.kind = Take<Type::Kind>();
    for (Class::Member& member : described.members) member.type = TakeTypeDetails(member.type.kind);
    if (kind == Type::Kind::Class) Take<int32_t>();  // its library
    classes_[id] = &described;
    return described;
  }

  const Class& TakeKnownClass() {
    const auto known = classes_.find(Take<int32_t>());
    Require(known != classes_.end(), "The stream uses a class that it has not described.");
    return *known->second;
  }

  // Reads all of a record but its members or items.
  Node TakeHead(Record record, int32_t id) {
    const auto instance = [](const Class& of) {
      return Node{.instance_of = &of, .count = static_cast<uint32_t>(of.members.size())};
    };
    const auto array = [this](uint32_t length, Type items) {
      return Node{.array_of = &graph_.item_types_.emplace_back(std::move(items)), .count = length};
    };
    switch (record) {
      case Record::BinaryObjectString:
        return {.text = TakeText()};
      case Record::ClassWithId:
        return instance(TakeKnownClass());
      case Record::SystemClassWithMembersAndTypes:
        return instance(TakeClass(id, Type::Kind::SystemClass));
      case Record::ClassWithMembersAndTypes:
        return instance(TakeClass(id, Type::Kind::Class));
      case Record::ArraySingleObject:
        return array(Take<uint32_t>(), {Type::Kind::Object});
      case Record::ArraySingleString:
        return array(Take<uint32_t>(), {Type::Kind::String});
      case Record::ArraySinglePrimitive: {
        // Taken in a statement of its own, since the order in which arguments are evaluated is not
        // fixed and the length comes before the type.
        const auto length = Take<uint32_t>();
        return array(length, TakeTypeDetails(Type::Kind::Primitive));
      }
      case Record::BinaryArray: {
        Require(Take<uint8_t>() == kSingleArray && Take<int32_t>() == 1,
                "The stream holds an array of an unsupported shape.");
        const auto length = Take<uint32_t>();
        return array(length, TakeTypeDetails(Take<Type::Kind>()));
      }
      default:
        throw FormatError("The stream holds a record that is unknown or out of place.");
    }
  }

  Value TakeNode(Record record, int depth) {
    Require(depth < kMaxDepth, "The stream is nested too deeply.");
    const auto id = Take<int32_t>();
    const Node head = TakeHead(record, id);
    // Checked before Add makes room, so that a short record cannot claim a huge array. The
    // allowance is shared by all nodes: a stream of 100 bytes may have 100 slots in total.
    Require(head.count <= values_left_, "The stream announces more values than it has bytes.");
    values_left_ -= head.count;

    const Value value = graph_.Add(head, head.count);
    // Objects whose id is zero or negative are not listed, so no reference can name them, nor can
    // the root.
    if (id > 0) objects_.push_back({id, static_cast<uint32_t>(value.bits)});
    // Copied, because reading nested nodes may move the node itself.
    const uint32_t first = graph_.node(value).first;
    for (uint32_t i = 0; i < head.count;) {
      const Type& declared = head.array_of ? *head.array_of : head.instance_of->members[i].type;
      const uint32_t filled = TakeValue(declared, first + i, depth);
      // With 5 slots of which 2 are filled, a run of 3 nulls passes and one of 4 does not. A run
      // of 0 would keep the loop in place forever.
      Require(filled >= 1 && filled <= head.count - i,
              "A run of nulls does not fit its place in the stream.");
      i += filled;
    }
    return value;
  }

  // Returns how many slots the record stands for.
  uint32_t TakeValue(const Type& declared, uint32_t slot, int depth) {
    // Takes an index and not a pointer, since a nested node may have moved the values by the time
    // this one is stored.
    const auto fill = [this, slot](Value value) {
      graph_.values_[slot] = value;
      return 1;
    };
    // A member or item declared as a primitive has no record type before it, so this must come
    // first.
    if (declared.kind == Type::Kind::Primitive) return fill(TakePrimitive(declared.primitive));
    switch (const Record record = TakeRecordType()) {
      case Record::ObjectNull:
        // Add has already filled the slots with nulls, so null records only report how many to
        // skip.
        return 1;
      case Record::ObjectNullMultiple256:
        return Take<uint8_t>();
      case Record::ObjectNullMultiple:
        return Take<uint32_t>();
      case Record::MemberPrimitiveTyped:
        return fill(TakePrimitive(Take<Primitive>()));
      case Record::MemberReference:
        references_.push_back({Take<int32_t>(), slot});
        return 1;
      default:
        return fill(TakeNode(record, depth + 1));
    }
  }

  Value ObjectWith(int32_t id) const {
    // Finds the first id that is not smaller, which may be another one: among 1 and 3, a search
    // for 2 stops at 3.
    const auto object = std::ranges::lower_bound(objects_, id, {}, &Identified::id);
    Require(object != objects_.end() && object->id == id, "The stream refers to an object that it lacks.");
    return {Value::Kind::Node, Primitive::None, object->index};
  }

  std::string_view rest_;
  size_t values_left_;
  Graph graph_;
  std::map<int32_t, const Class*> classes_;  // by the id of the instance that described them
  std::vector<Identified> objects_;          // with the index of their node
  std::vector<Identified> references_;       // with the index of the value that waits for them
};

Graph Graph::Read(std::string_view bytes) { return StreamReader(bytes).Read(); }

}  // namespace resonel::platform::nrbf
