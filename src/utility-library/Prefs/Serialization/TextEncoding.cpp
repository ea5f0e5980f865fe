#include "utility-library/Prefs/Serialization/TextEncoding.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool IsSurrogate(char32_t u) { return (u & 0xF800) == 0xD800; }

// ---- Blocks of sixteen units ------------------------------------------------
// The ASCII paths look at sixteen units at once: with SSE2 (every x86-64) in
// two vector registers, elsewhere in plain loops the compiler may vectorize.
// Both give the same results.

constexpr std::size_t kBlock = 16;
constexpr unsigned kWholeBlock = 0xFFFF;

// Bit k is set when (unit k & mask) == value.
unsigned Matching(const char16_t* s, std::uint16_t mask, std::uint16_t value) {
#if defined(__SSE2__)
    const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
    const __m128i v = _mm_set1_epi16(static_cast<short>(value));
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m128i ma = _mm_cmpeq_epi16(_mm_and_si128(a, m), v);
    const __m128i mb = _mm_cmpeq_epi16(_mm_and_si128(b, m), v);
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(ma, mb)));
#else
    unsigned bits = 0;
    for (std::size_t k = 0; k < kBlock; ++k) bits |= static_cast<unsigned>((s[k] & mask) == value) << k;
    return bits;
#endif
}

// Bit k is set when unit k is ASCII.
unsigned AsciiUnits(const char16_t* s) { return Matching(s, 0xFF80, 0); }

// Writes the low byte of each unit, which is the unit itself where it is ASCII.
void Narrow(const char16_t* s, std::uint8_t* out) {
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m128i low = _mm_set1_epi16(0xFF);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(_mm_and_si128(a, low), _mm_and_si128(b, low)));
#else
    for (std::size_t k = 0; k < kBlock; ++k) out[k] = static_cast<std::uint8_t>(s[k]);
#endif
}

// Writes the leading ASCII units of s[0, n) one byte each and returns how many.
// A block is narrowed whole, so up to 15 bytes past the run may be written too:
// callers have room for n bytes and write over them.
[[gnu::always_inline]] inline std::size_t AsciiRunInBlocks(const char16_t* s, std::size_t n, std::uint8_t* out) {
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        const unsigned ascii = AsciiUnits(s + i);
        Narrow(s + i, out + i);
        if (ascii != kWholeBlock) return i + static_cast<std::size_t>(std::countr_one(ascii));
    }
    // Short texts and the ends of long ones: four units per 64-bit word.
    for (; i + 4 <= n; i += 4) {
        std::uint64_t units;
        std::memcpy(&units, s + i, sizeof units);
        if (units & 0xFF80FF80FF80FF80ull) break;
        for (unsigned k = 0; k < 4; ++k) {
            const unsigned shift = std::endian::native == std::endian::little ? 16 * k : 48 - 16 * k;
            out[i + k] = static_cast<std::uint8_t>(units >> shift);
        }
    }
    for (; i < n && s[i] < 0x80; ++i) out[i] = static_cast<std::uint8_t>(s[i]);
    return i;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Long texts go 32 units at a time where the processor has AVX2 (checked once
// at start-up; the code is built for it on its own, so the rest of the program
// still runs on any x86-64). The block holding the first wide unit and the end
// are left to the sixteen-unit loop, which finds where the run stops.
constexpr std::size_t kWideBlock = 32;

__attribute__((target("avx2"))) std::size_t AsciiRunAvx2(const char16_t* s, std::size_t n, std::uint8_t* out) {
    const __m256i wide = _mm256_set1_epi16(static_cast<short>(0xFF80));
    std::size_t i = 0;
    for (; i + kWideBlock <= n; i += kWideBlock) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 16));
        if (!_mm256_testz_si256(_mm256_or_si256(a, b), wide)) break;
        // packus interleaves the 128-bit halves of a and b; the permute restores their order.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), bytes);
    }
    return i + AsciiRunInBlocks(s + i, n - i, out + i);
}

// Text of units below U+0800 (Latin, Greek, Cyrillic and the like mixed with
// ASCII) goes in blocks of eight units: each unit becomes its one or two bytes
// in a 16-bit lane, and a shuffle chosen by which units are ASCII closes the
// gaps. A block's 16 bytes stored pass its own by at most 8, so blocks are taken
// while 8 more units follow, whose bytes are written after. Returns the units
// and bytes written.
struct Run {
    std::size_t units;
    std::size_t bytes;
};

// For each set of ASCII units of a block (bit k for unit k): the byte indices to
// keep, in order (the low byte of every unit, the high byte of the others).
struct CloseGaps {
    std::uint8_t shuffle[256][16];
    std::uint8_t length[256];
};
constexpr CloseGaps MakeCloseGaps() {
    CloseGaps table{};
    for (unsigned ascii = 0; ascii < 256; ++ascii) {
        unsigned k = 0;
        for (unsigned unit = 0; unit < 8; ++unit) {
            table.shuffle[ascii][k++] = static_cast<std::uint8_t>(2 * unit);
            if (!(ascii & (1u << unit))) table.shuffle[ascii][k++] = static_cast<std::uint8_t>(2 * unit + 1);
        }
        table.length[ascii] = static_cast<std::uint8_t>(k);
        while (k < 16) table.shuffle[ascii][k++] = 0x80;  // zero
    }
    return table;
}
constexpr CloseGaps kCloseGaps = MakeCloseGaps();

__attribute__((target("avx2"))) Run TwoByteRunAvx2(const char16_t* s, std::size_t n, std::uint8_t* out) {
    // Two blocks of eight per step, one in each 128-bit half.
    const __m256i asciiBits = _mm256_set1_epi16(static_cast<short>(0xFF80));
    const __m256i threeByteBits = _mm256_set1_epi16(static_cast<short>(0xF800));
    const __m256i low6 = _mm256_set1_epi16(0x3F);
    const __m256i lead = _mm256_set1_epi16(0xC0);
    const __m256i continuation = _mm256_set1_epi16(static_cast<short>(0x8000));
    std::size_t i = 0;
    std::uint8_t* p = out;
    for (; i + 24 <= n; i += 16) {
        const __m256i units = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (!_mm256_testz_si256(units, threeByteBits)) break;
        const __m256i isAscii = _mm256_cmpeq_epi16(_mm256_and_si256(units, asciiBits), _mm256_setzero_si256());
        // Two-byte form, lead byte first in memory: (0xC0 | u >> 6) | (0x80 | u & 0x3F) << 8.
        const __m256i first = _mm256_or_si256(_mm256_srli_epi16(units, 6), lead);
        const __m256i second = _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(units, low6), 8), continuation);
        const __m256i lanes = _mm256_blendv_epi8(_mm256_or_si256(first, second), units, isAscii);
        // packs works within each half: bits 0-7 are the first block's units, 16-23 the second's.
        const auto ascii = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_packs_epi16(isAscii, isAscii)));
        const unsigned a0 = ascii & 0xFF;
        const unsigned a1 = (ascii >> 16) & 0xFF;
        const __m256i shuffle =
            _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kCloseGaps.shuffle[a1])),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(kCloseGaps.shuffle[a0])));
        const __m256i bytes = _mm256_shuffle_epi8(lanes, shuffle);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(bytes));
        p += kCloseGaps.length[a0];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_extracti128_si256(bytes, 1));
        p += kCloseGaps.length[a1];
    }
    return Run{i, static_cast<std::size_t>(p - out)};
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
const bool kHasAvx2 = HasAvx2();

[[gnu::always_inline]] inline std::size_t AsciiRun(const char16_t* s, std::size_t n, std::uint8_t* out) {
    if (n >= 2 * kWideBlock && kHasAvx2) return AsciiRunAvx2(s, n, out);
    return AsciiRunInBlocks(s, n, out);
}

Run TwoByteRun(const char16_t* s, std::size_t n, std::uint8_t* out) {
    if (kHasAvx2) return TwoByteRunAvx2(s, n, out);
    return Run{0, 0};
}
#else
std::size_t AsciiRun(const char16_t* s, std::size_t n, std::uint8_t* out) { return AsciiRunInBlocks(s, n, out); }

struct Run {
    std::size_t units;
    std::size_t bytes;
};
Run TwoByteRun(const char16_t*, std::size_t, std::uint8_t*) { return Run{0, 0}; }
#endif

// The number of leading bytes below 128, sixteen at a time with SSE2, else eight.
std::size_t AsciiBytes(const std::uint8_t* bytes, std::size_t count) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= count; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        if (_mm_movemask_epi8(block) != 0) break;
    }
#endif
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        if (word & 0x8080808080808080ull) break;
    }
    while (i < count && bytes[i] < 0x80) ++i;
    return i;
}

// ---- Sequences ------------------------------------------------------------------

std::uint8_t* PutThreeBytes(char32_t u, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(0xE0 | (u >> 12));
    p[1] = static_cast<std::uint8_t>(0x80 | ((u >> 6) & 0x3F));
    p[2] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
    return p + 3;
}

std::uint8_t* PutFourBytes(char32_t cp, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(0xF0 | (cp >> 18));
    p[1] = static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F));
    p[2] = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
    p[3] = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
    return p + 4;
}

// Whether units `at` and `at + 1` of the text form a surrogate pair.
bool PairAt(const char16_t* s, std::size_t n, std::size_t at) {
    return IsHighSurrogate(s[at]) && at + 1 < n && IsLowSurrogate(s[at + 1]);
}

}  // namespace

void AppendUtf8(std::u16string_view text, std::string& out) {
    const std::size_t before = out.size();
    out.resize(before + Utf8Length(text));
    WriteUtf8(text, reinterpret_cast<std::uint8_t*>(out.data() + before));
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(text, out);
    return out;
}

std::size_t Utf8Length(std::u16string_view text) noexcept {
    // One byte per unit, one more from U+0080 and another from U+0800: every
    // surrogate counts three, which is what a lone half takes. A pair takes 4
    // bytes, not 3 + 3; pairs cannot overlap (the second unit of one is low, the
    // first of the next is high).
    const char16_t* s = text.data();
    const std::size_t n = text.size();
    std::size_t bytes = n;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        const unsigned ascii = AsciiUnits(s + i);
        if (ascii == kWholeBlock) continue;
        const unsigned belowTwoBytes = Matching(s + i, 0xF800, 0);
        bytes += 2 * kBlock - std::popcount(ascii) - std::popcount(belowTwoBytes);
        if (Matching(s + i, 0xF800, 0xD800) != 0) {
            for (std::size_t k = i; k < i + kBlock; ++k) {
                if (PairAt(s, n, k)) bytes -= 2;
            }
        }
    }
    for (; i < n; ++i) {
        bytes += static_cast<std::size_t>(s[i] >= 0x80) + (s[i] >= 0x800);
        if (PairAt(s, n, i)) bytes -= 2;
    }
    return bytes;
}

std::size_t WriteUtf8(std::u16string_view text, std::uint8_t* out, Utf8Form form) noexcept {
    const char16_t* s = text.data();
    const std::size_t n = text.size();
    std::uint8_t* p = out;
    std::size_t i = 0;
    while (i < n) {
        const char32_t u = s[i];
        if (u < 0x80) {
            // What the run writes past its end lies within what the rest of the
            // text takes (a byte or more per unit) and is written over.
            const std::size_t run = AsciiRun(s + i, n - i, p);
            i += run;
            p += run;
            continue;
        }
        if (u < 0x800) {
            const Run run = TwoByteRun(s + i, n - i, p);
            if (run.units != 0) {
                i += run.units;
                p += run.bytes;
                continue;
            }
        }
        ++i;
        if (u < 0x800) {
            p[0] = static_cast<std::uint8_t>(0xC0 | (u >> 6));
            p[1] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
            p += 2;
        } else if (!IsSurrogate(u) || form == Utf8Form::EachUnit) {
            p = PutThreeBytes(u, p);
        } else if (IsHighSurrogate(u) && i < n && IsLowSurrogate(s[i])) {
            p = PutFourBytes(0x10000 + ((u - 0xD800) << 10) + (s[i] - 0xDC00), p);
            ++i;
        } else {
            p = PutThreeBytes(form == Utf8Form::Standard ? kReplacement : u, p);
        }
    }
    return static_cast<std::size_t>(p - out);
}

std::size_t WriteAsciiPrefix(std::u16string_view text, std::uint8_t* out) noexcept {
    return AsciiRun(text.data(), text.size(), out);
}

std::u16string Utf16Of(const std::uint8_t* bytes, std::size_t count) {
    // ASCII text, the common case, is widened as the string is made.
    if (AsciiBytes(bytes, count) == count) return std::u16string(bytes, bytes + count);
    std::u16string out;
    AppendUtf16(bytes, count, out);
    return out;
}

std::u16string AsciiOf(const std::uint8_t* bytes, std::size_t count) {
    std::u16string out(count, u'\0');
    char16_t* p = out.data();
    for (std::size_t i = 0; i < count; ++i) p[i] = bytes[i] < 0x80 ? bytes[i] : u'?';
    return out;
}

void AppendUtf16(const std::uint8_t* bytes, std::size_t count, std::u16string& out) {
    // ASCII runs, the common case, go straight into the string.
    const std::size_t ascii = AsciiBytes(bytes, count);
    const std::size_t before = out.size();
    out.resize(before + ascii);
    for (std::size_t k = 0; k < ascii; ++k) out[before + k] = bytes[k];
    if (ascii == count) return;
    out.reserve(before + count);
    std::size_t i = ascii;
    auto continuation = [&](std::size_t at) { return at < count && (bytes[at] & 0xC0) == 0x80; };
    while (i < count) {
        const std::uint8_t c = bytes[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
        } else if (c >= 0xC2 && c < 0xE0 && continuation(i + 1)) {
            out.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (bytes[i + 1] & 0x3F)));
            i += 2;
        } else if (c >= 0xE0 && c < 0xF0 && continuation(i + 1) && continuation(i + 2)) {
            char32_t cp = ((c & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
            if (cp < 0x800) {
                out.push_back(kReplacement);  // overlong
            } else {
                out.push_back(static_cast<char16_t>(cp));  // surrogate halves are kept as written
            }
            i += 3;
        } else if (c >= 0xF0 && c < 0xF5 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
            char32_t cp = ((c & 0x07) << 18) | ((bytes[i + 1] & 0x3F) << 12) | ((bytes[i + 2] & 0x3F) << 6) |
                          (bytes[i + 3] & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) {
                out.push_back(kReplacement);
            } else {
                cp -= 0x10000;
                out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
            }
            i += 4;
        } else {
            out.push_back(kReplacement);
            ++i;
            while (i < count && (bytes[i] & 0xC0) == 0x80) ++i;  // skip the rest of the broken sequence
        }
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    AppendUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(), out);
    return out;
}

bool IsAscii(std::u16string_view text) noexcept {
    const char16_t* s = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        if (AsciiUnits(s + i) != kWholeBlock) return false;
    }
    for (; i < n; ++i) {
        if (s[i] >= 0x80) return false;
    }
    return true;
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
