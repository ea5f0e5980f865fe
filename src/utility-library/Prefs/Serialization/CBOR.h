#pragma once
// CBOR (RFC 7049) for dynamic values: a subset of the standard plus the
// library's string back-references.
//
// Written: null, text strings, integers of every width (major types 0 and 1),
// booleans, 32-bit floats, 64-bit floats (as 32-bit when that is exact, else as
// 64-bit), maps and lists; every other kind is written as null (F6).
// Read: every major type and simple value of the standard. Integers keep their
// full 64-bit range; byte strings read as text (an earlier writer used them for
// non-ASCII text); undefined reads as null; a tag is skipped and its item
// returned (bignums and the like are not interpreted); map keys may be of any
// kind but null.
//
// String back-references: strings of 2 to 63 units that were written or read
// in full enter a ring of 256 (StringRing.h); with references on, a later equal
// string is written as the unassigned simple value d, its distance back in the
// ring (E0 + d for d below 20, else F8 d; 0 stands for 256).
//
// Decode treats its input as untrusted and raises CborException for truncated
// or malformed input, counts larger than the input, references past the ring's
// filled part and nesting deeper than kMaxNestingDepth.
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
