#pragma once
// The compact cache format: one byte 0, then one value. Heads in the manner of
// CBOR (major type in the top three bits, a small argument or the width of a
// little-endian extension in the low five), a ring of recently written strings
// for back-references (StringRing.h), and a band of special codes for scalars
// and typed numeric arrays.
//
// Kinds with a code: 32-bit integers, 32- and 64-bit floats, booleans,
// strings, lists, maps, date-times, 2-, 3- and 4-vectors, colour32 and
// one-dimensional arrays of booleans, bytes, 32-bit integers, 32-bit floats,
// vectors, colour32 and strings. Everything else is written as null (F8).
//
// Strings with characters outside the Basic Multilingual Plane are written as
// standard four-byte UTF-8; the reader also accepts the separate three-byte
// surrogate halves of older files.
//
// Decode treats its input as untrusted and raises BorException for truncated
// input, counts larger than the input, ring distances past what was read,
// null map keys and nesting deeper than kMaxNestingDepth. Encode raises it
// for typed arrays of 4194304 elements or more, which the array count cannot
// hold, and for values nested deeper than the limit.
#include <cstdint>
#include <span>
#include <vector>

#include "utility-library/Prefs/Serialization/CodecErrors.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class BOR {
public:
    static std::vector<std::uint8_t> Encode(const DynamicValue& value);
    // Null for empty input; reads one value from byte 1.
    static DynamicValue Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
