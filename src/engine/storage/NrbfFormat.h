#pragma once

#include <bit>
#include <cstdint>

/// The constants that the MS-NRBF reader and writer share.
namespace Engine {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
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

enum class NrbfArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr std::int32_t NRBF_MAJOR_VERSION = 1;
inline constexpr std::int32_t NRBF_MINOR_VERSION = 0;

/// A date-time is 62 bits of ticks under two bits that say which clock they are of.
inline constexpr std::uint64_t NRBF_TICKS_MASK = (std::uint64_t(1) << 62) - 1;
inline constexpr std::uint64_t NRBF_LOCAL_TIME = std::uint64_t(2) << 62;

}
