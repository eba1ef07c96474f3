#pragma once

#include <bit>
#include <cstdint>

#include "platform/nrbf/graph.h"

// What the stream's reader and writer share.
namespace resonel::platform::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as is.");

// The format's RecordTypeEnumeration, without remote calls and without classes that omit their members'
// types.
enum class Record : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
// Of a BinaryArray: one dimension that counts from 0.
inline constexpr uint8_t kSingleArray = 0;

inline size_t SizeOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte:
      return 1;
    case Primitive::Int16:
    case Primitive::UInt16:
      return 2;
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single:
      return 4;
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::Double:
    case Primitive::TimeSpan:
    case Primitive::DateTime:
      return 8;
    default:
      throw FormatError("The stream holds an unsupported type of primitive.");
  }
}

}  // namespace resonel::platform::nrbf
