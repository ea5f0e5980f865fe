#pragma once
// Conversions between the UTF-16 strings that the codecs count in and UTF-8.
// Encoding is standard UTF-8 unless a writer asks for one of the older forms its
// format has always used (Utf8Form): a surrogate pair becomes one four-byte
// sequence, a lone surrogate becomes U+FFFD. Decoding is lenient, because files
// written by earlier versions encoded each surrogate half by itself as three
// bytes: such halves are taken as they stand, and every malformed sequence
// becomes U+FFFD.
//
// The codec writers convert straight into their output buffers: they make room
// once (3 bytes per unit always suffice) and call WriteUtf8 or WriteAsciiPrefix,
// which go through runs of ASCII, the common case, sixteen units at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace OstrelCore::Utils::Prefs::Serialization {

// How UTF-8 output treats surrogates; everything else is the same in all forms.
enum class Utf8Form : std::uint8_t {
    Standard,            // a pair is one four-byte sequence, a lone half U+FFFD
    KeepLoneSurrogates,  // a pair is one four-byte sequence, a lone half its own three bytes
    EachUnit,            // every unit by itself: a pair is two three-byte sequences
};

// Standard UTF-8 bytes of a UTF-16 string, appended to `out`.
void AppendUtf8(std::u16string_view text, std::string& out);
std::string ToUtf8(std::u16string_view text);
// Number of bytes AppendUtf8 writes for `text`.
std::size_t Utf8Length(std::u16string_view text) noexcept;
// Writes the UTF-8 bytes of `text` in that form to `out`, which has room for
// 3 bytes per unit (Utf8Length bytes for the standard form); returns the number
// written.
std::size_t WriteUtf8(std::u16string_view text, std::uint8_t* out, Utf8Form form = Utf8Form::Standard) noexcept;
// Writes the leading units of `text` that are below 128, one byte each, to
// `out`, which has room for text.size() bytes; returns how many (text.size()
// when all are). Bytes of `out` past that count may be overwritten.
std::size_t WriteAsciiPrefix(std::u16string_view text, std::uint8_t* out) noexcept;

// UTF-16 units of UTF-8 bytes (lenient, see above), appended to `out`.
void AppendUtf16(const std::uint8_t* bytes, std::size_t count, std::u16string& out);
// The same as a new string.
std::u16string Utf16Of(const std::uint8_t* bytes, std::size_t count);
// Bytes taken one per unit, a byte of 128 or above becoming '?'.
std::u16string AsciiOf(const std::uint8_t* bytes, std::size_t count);
std::u16string ToUtf16(std::string_view utf8);

// True when every unit is below 128.
bool IsAscii(std::u16string_view text) noexcept;

}  // namespace OstrelCore::Utils::Prefs::Serialization
