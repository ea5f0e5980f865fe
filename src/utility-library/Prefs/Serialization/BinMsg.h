#pragma once
// Tagged binary messages: the file format of the file-backed preferences. A
// 6-byte header (the sizes of the string and object tables, in units of 256,
// and four reserved zero bytes) and one tagged value. Every value starts with
// a one-byte tag; strings of 1 to 255 units and record objects are written
// once and then referred to by number; lengths use a counted head of one to
// four bytes that shares its first byte with the tag. The tables of tags,
// counted heads, element codes and type descriptors live in BinMsgWriter.cpp
// and BinMsgReader.cpp.
//
// The writer refuses, with BinMsgException, what it cannot write faithfully:
// a record object that contains itself, counts of 2^26 or more, arrays of
// more than four dimensions and nesting deeper than kMaxNestingDepth. Dates
// are saturated to the 32-bit count (dates before 1980 are written as 0) and
// colour components are clamped to 0..255.
//
// The reader treats its input as untrusted and raises BinMsgException for
// truncated input, counts larger than the input, back-references outside what
// was numbered so far, a string table larger than the header announced,
// unknown record types (only creatable types of the engine's registry are
// made), type descriptors without a type, null map keys, values that do not
// fit an array's or a field's type and nesting deeper than kMaxNestingDepth.
#include <cstdint>
#include <span>
#include <vector>

#include "utility-library/Prefs/Serialization/CodecErrors.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class BinMsg {
public:
    static constexpr std::size_t AVG_SIZE = 6144;

    // The message bytes of one value; the estimate only sets the first buffer size.
    static std::vector<std::uint8_t> Encode(const DynamicValue& value, std::size_t estimateSize = AVG_SIZE);
    // The value of a message; null for input shorter than 7 bytes. Header bytes 2
    // to 5 and bytes after the root value are not looked at.
    static DynamicValue Decode(std::span<const std::uint8_t> bytes);
    // The same, with the number of bytes the message took (all of them for input
    // shorter than 7 bytes), for a reader that refuses bytes after it.
    static DynamicValue DecodePrefix(std::span<const std::uint8_t> bytes, std::size_t& length);
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
