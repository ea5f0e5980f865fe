#pragma once
// CBOR (RFC 8949) for dynamic values: a subset of the standard plus the
// library's string back-references.
//
// Written: null, text strings, integers of every width (major types 0 and 1),
// booleans, 32-bit floats, 64-bit floats (as 32-bit when that is exact, else as
// 64-bit), maps and lists; every other kind is written as null (F6).
// Read: every well-formed data item. Integers keep their full 64-bit range;
// undefined reads as null; a tag is skipped and its item returned (bignums and
// the like are not interpreted); map keys may be of any kind but null.
//
// String back-references: strings of 2 to 63 units that were written or read
// in full enter a ring of 256 (StringRing.h); with references on, a later equal
// string is written as the unassigned simple value d, its distance back in the
// ring (E0 + d for d below 20, else F8 d; 0 stands for 256).
//
// Decode treats its input as untrusted and raises CborException for every
// input that is not well-formed (truncated items, additional information 28 to
// 30, an indefinite length on an integer or tag, string chunks of another type
// or of indefinite length, a break outside an indefinite-length item or in the
// value place of a map, two-byte simple values below 20), and for counts larger
// than the input, references past the ring's filled part, nesting deeper than
// kMaxNestingDepth, negative integers below -2^63 and null map keys.
//
// The library's own choices, kept so that every file it wrote reads as before:
// - F8 14 to F8 1F, two-byte simple values 20 to 31, are references (the
//   writer's form of distances 20 to 31), though RFC 8949 calls them malformed;
//   every simple value 0 to 19 and 32 to 255 is a reference too.
// - Text is read leniently (TextEncoding.h): three-byte surrogate halves of
//   older files give their pair, malformed UTF-8 gives U+FFFD. Byte strings read
//   as text (an earlier writer used them for non-ASCII text).
#include <cstdint>
#include <span>
#include <vector>

#include "utility-library/Prefs/Serialization/CodecErrors.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class CBOR {
public:
    static std::vector<std::uint8_t> Encode(const DynamicValue& value, bool stringReferences);
    // Null for empty input; bytes after the first value are ignored.
    static DynamicValue Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
