#pragma once
// Conversions between the UTF-16 strings that the codecs count in and UTF-8.
// Encoding is standard UTF-8: a surrogate pair becomes one four-byte sequence, a
// lone surrogate becomes U+FFFD. Decoding is lenient, because files written by
// earlier versions encoded each surrogate half by itself as three bytes: such
// halves are taken as they stand, and every malformed sequence becomes U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace OstrelCore::Utils::Prefs::Serialization {

// Standard UTF-8 bytes of a UTF-16 string, appended to `out`.
void AppendUtf8(std::u16string_view text, std::string& out);
std::string ToUtf8(std::u16string_view text);
// Number of bytes AppendUtf8 writes for `text`.
std::size_t Utf8Length(std::u16string_view text);
// Writes the standard UTF-8 bytes of `text` to `out`, which has room for
// 3 bytes per unit; returns the number written.
std::size_t WriteUtf8(std::u16string_view text, std::uint8_t* out);

// UTF-16 units of UTF-8 bytes (lenient, see above), appended to `out`.
void AppendUtf16(const std::uint8_t* bytes, std::size_t count, std::u16string& out);
// The same as a new string.
std::u16string Utf16Of(const std::uint8_t* bytes, std::size_t count);
// Bytes taken one per unit, a byte of 128 or above becoming '?'.
std::u16string AsciiOf(const std::uint8_t* bytes, std::size_t count);
std::u16string ToUtf16(std::string_view utf8);

// True when every unit is below 128.
bool IsAscii(std::u16string_view text);

}  // namespace OstrelCore::Utils::Prefs::Serialization
