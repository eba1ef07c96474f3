/*
 * Checks the binary codec in both directions against streams put together by hand. The small
 * functions below write single records without using the codec, and Stream puts the header and the
 * end around them, so a mistake in the codec cannot hide in the expected bytes. Bowl and NewerBowl
 * stand for two states of one stored class, and the last test feeds broken or oversized streams
 * and checks the complaint.
 */
#include "platform/nrbf/codec.h"

#include <gmock/gmock.h>

#include "platform/crypto/encoding.h"

namespace resonel::platform::nrbf {
namespace {

// The value is not zero, so it would show if the codec lost it.
enum class Metal { Brass = 7 };

struct Bowl {
  Metal metal = Metal::Brass;
  std::string name;

  bool operator==(const Bowl&) const = default;

  static constexpr std::string_view kClassName = "Bowl";
  // Hands the visitor the stored name, a tag and the member pointer for each field. The order of
  // the calls is the order in the stream, so swapping two lines changes the bytes.
  static void Fields(auto&& field) {
    field("metal", nullptr, &Bowl::metal);
    field("name", nullptr, &Bowl::name);
  }
};

// The same class after a field was added to it.
struct NewerBowl {
  Metal metal = Metal::Brass;
  std::string name;
  // Stays at -1 when the stream comes from a Bowl, which has no such field.
  int64_t tuned = -1;

  static constexpr std::string_view kClassName = "Bowl";
  static void Fields(auto&& field) {
    field("metal", nullptr, &NewerBowl::metal);
    field("name", nullptr, &NewerBowl::name);
    field("tuned", AddedLater{}, &NewerBowl::tuned);
  }
  // The type of the tag marks the field as one that older streams may lack. It can be declared
  // after its use in Fields, because the body of a member function sees the whole class.
  struct AddedLater {
    static constexpr bool kMayBeMissing = true;
  };
};

}  // namespace

// A specialization cannot stand inside the unnamed namespace, which is why that is closed before
// this line and opened again after it. Metal stays visible here.
template <>
inline constexpr std::string_view kEnumName<Metal> = "Metal";

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The format's three basic encodings, written out apart from the code under test.
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }
// The lowest byte comes first, and the cast in Byte keeps the low eight bits. Int(-1) gives four
// bytes of 0xFF.
std::string Int(int value) { return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24); }
std::string Text(const std::string& text) {
  const int length = text.size();
  // The length is stored in groups of seven bits, lowest first, with 128 added when another byte
  // follows. A length of 200 becomes 72 + 128 = 200 and then 1. Two bytes suffice for lengths
  // below 16384.
  return (length < 128 ? Byte(length) : Byte(length % 128 + 128) + Byte(length / 128)) + text;
}

std::string Stream(const std::string& records) {
  // The first number after the leading byte names the root object, so the records passed in need
  // an object with id 1.
  return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Byte(11);
}
std::string Reference(int id) { return Byte(9) + Int(id); }
std::string ObjectArray(int id, int length) { return Byte(16) + Int(id) + Int(length); }
std::string String(int id, const std::string& text) { return Byte(6) + Int(id) + Text(text); }
std::string Repeat(const std::string& bytes, int count) {
  std::string repeated;
  while (count-- > 0) repeated += bytes;
  return repeated;
}

// The root, whose items are the object with id 2.
std::string ListOfStrings(int size) {
  // The caller appends the array itself. The size given here is independent of that array's
  // length, which lets a test make the two disagree.
  return Byte(4) + Int(1) + Text("System.Collections.Generic.List`1[[System.String]]") + Int(2) +
         Text("_items") + Text("_size") + Byte(6) + Byte(0) + Byte(8) + Reference(2) + Int(size);
}

TEST(Nrbf, WritesAndReadsAStreamWorkedOutByHand) {
  const std::string library = "Resonel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  // At 200 characters the name needs the two-byte form of the length.
  const std::string long_name(200, 'x');
  // clang-format off
  const std::string expected = Stream(
      Byte(12) + Int(2) + Text(library) +
      // The list: a system class with three members, of a class type and twice Int32.
      Byte(4) + Int(1) + Text("System.Collections.Generic.List`1[[Bowl, " + library + "]]") +
      Int(3) + Text("_items") + Text("_size") + Text("_version") + Byte(4) + Byte(0) + Byte(0) +
      Text("Bowl[]") + Int(2) + Byte(8) + Byte(8) +
      Reference(3) + Int(2) + Int(2) +
      // Its array: single, of rank 1 and length 2.
      Byte(7) + Int(3) + Byte(0) + Int(1) + Int(2) + Byte(4) + Text("Bowl") + Int(2) +
      Reference(4) + Reference(5) +
      // The first bowl describes its class, and its enum's in place.
      Byte(5) + Int(4) + Text("Bowl") + Int(2) + Text("metal") + Text("name") + Byte(4) + Byte(1) +
      Text("Metal") + Int(2) + Int(2) +
      Byte(5) + Int(-6) + Text("Metal") + Int(1) + Text("value__") + Byte(0) + Byte(8) + Int(2) + Int(7) +
      String(7, "Öm") +
      // The second refers to those descriptions.
      Byte(1) + Int(5) + Int(4) +
      Byte(1) + Int(-8) + Int(-6) + Int(7) +
      String(9, long_name));
  // clang-format on

  const std::vector<Bowl> bowls = {{.name = "Öm"}, {.name = long_name}};
  // Ids go up through the whole stream, and enum values take part with a minus sign: the bowls are
  // 4 and 5, the first enum -6, its name 7, the second enum -8 and its name 9. Compared as hex, a
  // difference is readable in the failure message.
  EXPECT_EQ(ToHex(Serialize(bowls)), ToHex(expected));
  EXPECT_EQ(Deserialize<std::vector<Bowl>>(expected), bowls);
}

TEST(Nrbf, AnAddedFieldIsReadBothWays) {
  // Both types carry the class name "Bowl", so either can read the other's stream.
  const NewerBowl older = Deserialize<NewerBowl>(Serialize(Bowl{.name = "Om"}));
  EXPECT_EQ(older.name, "Om");
  EXPECT_EQ(older.tuned, -1);
  EXPECT_EQ(Deserialize<NewerBowl>(Serialize(NewerBowl{.name = "Om", .tuned = 5})).tuned, 5);
  // In this direction the stream has a field that the reader does not know, and the name must
  // still come out right.
  EXPECT_EQ(Deserialize<Bowl>(Serialize(NewerBowl{.name = "Om", .tuned = 5})).name, "Om");
}

TEST(Nrbf, StoresADateTimeAsTicksAndKind) {
  // The ticks fill the lower 62 bits and the kind the top two. With the lowest byte first, the
  // last byte of the value is 0x08 from the ticks plus 0x40 for UTC, which makes 0x48.
  const std::string bytes = Serialize(DateTime(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc));
  // 621355968000000000 with the bit for UTC, then the end of the message.
  EXPECT_THAT(ToHex(bytes), testing::EndsWith("0080b5f7f57f9f48"
                                              "0b"));
  EXPECT_EQ(Deserialize<DateTime>(bytes), DateTime(1970, 1, 1));
  EXPECT_EQ(Deserialize<DateTime>(bytes).kind(), DateTime::Kind::Utc);
}

TEST(Nrbf, ReadsSharedStringsAndSpareCapacity) {
  // The array has eight slots: a string, a reference back to it, a single null and a run of five
  // nulls. The list's size is 3, so the last five are spare, and the null within the size is read
  // as an empty string.
  const std::string items =
      Byte(17) + Int(2) + Int(8) + String(3, "om") + Reference(3) + Byte(10) + Byte(13) + Byte(5);
  EXPECT_THAT(Deserialize<std::vector<std::string>>(Stream(ListOfStrings(3) + items)),
              testing::ElementsAre("om", "om", ""));
}

TEST(Nrbf, RefusesHostileStreams) {
  // Its items refer to id 2, which does not exist unless a case appends that array.
  const std::string list = ListOfStrings(1);
  // Four bytes of 0xFF and a 7 spell a text length of 2147483647, far more than the stream holds,
  // while twenty bytes of 0xFF never finish the length. In the last case 2000 references share one
  // string of 10,000 characters, so about 20 KB of input would unfold into 20 million characters.
  const struct {
    std::string records;
    const char* complaint;
  } cases[] = {
      {ObjectArray(1, INT32_MAX) + Byte(14) + Int(INT32_MAX), "more values than it has bytes"},
      {ObjectArray(1, -1), "more values than it has bytes"},
      {ObjectArray(1, 2) + Byte(13) + Byte(3), "run of nulls"},
      {ObjectArray(1, 2) + Byte(14) + Int(0), "run of nulls"},
      {Byte(6) + Int(1) + Repeat(Byte(0xFF), 4) + Byte(7), "ends too early"},
      {Byte(6) + Int(1) + Repeat(Byte(0xFF), 20), "endless length"},
      {Byte(5) + Int(1) + Text("Bowl") + Int(INT32_MAX), "ends too early"},
      {Repeat(ObjectArray(1, 1), 10'000), "nested too deeply"},
      {Byte(1) + Int(1) + Int(1), "not described"},
      {String(1, "a") + String(1, "b"), "same id"},
      {list, "object that it lacks"},
      {Byte(21) + Int(0), "unknown or out of place"},
      {list + ObjectArray(2, 0), "longer than its items"},
      {list + ObjectArray(2, 1) + Reference(1), "Expected a string"},  // a cycle
      {Byte(4) + Int(1) + Text("System.Diagnostics.Process") + Int(0), "Expected an object of the class"},
      {ListOfStrings(2000) + ObjectArray(2, 2000) + Repeat(Reference(3), 2000) +
           String(3, Repeat("x", 10'000)),
       "too often"},
  };
  for (const auto& [records, complaint] : cases) {
    // The frame around the records is well formed in each case, so the complaint has to come from
    // the records themselves.
    const std::string stream = Stream(records);
    EXPECT_THAT([&] { Deserialize<std::vector<std::string>>(stream); },
                ThrowsMessage<FormatError>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace resonel::platform::nrbf
