/*
 * Turns a DynamicValue into CBOR bytes and back. Encode runs a Writer that walks the value depth
 * first; Decode runs a Reader that picks a method by the top three bits of a head and calls itself
 * for nested items. Both sides can keep a ring of recent strings, and a repeated string may be
 * written as the distance back to its earlier entry, which works only while both add the same
 * strings in the same order. Kinds are not fully kept: small integers come back as int32, and
 * kinds without a form here become null.
 */
#include "utility-library/Prefs/Serialization/CBOR.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "utility-library/Prefs/Serialization/ByteReader.h"
#include "utility-library/Prefs/Serialization/ByteWriter.h"
#include "utility-library/Prefs/Serialization/StringRing.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

constexpr std::size_t kInitialBuffer = 6144;
constexpr std::uint8_t kNull = 0xF6;
constexpr std::uint8_t kBreak = 0xFF;

// ---- Writer ---------------------------------------------------------------

class Writer {
public:
    explicit Writer(bool stringReferences) : out_(kInitialBuffer), references_(stringReferences) {}

    std::vector<std::uint8_t> Run(const DynamicValue& value) && {
        Write(value);
        return std::move(out_).Finish();
    }

private:
    // Takes the shortest form that holds n: below 24 inside the first byte, else a size code and
    // 1, 2, 4 or 8 bytes, high byte first. A list of 500 items gives 99 01 F4 in hex.
    void Head(unsigned major, std::uint64_t n) {
        const auto m = static_cast<std::uint8_t>(major << 5);
        if (n < 24) {
            out_.Put(static_cast<std::uint8_t>(m | n));
        } else if (n <= 0xFF) {
            out_.Put(m | 24);
            out_.Put(static_cast<std::uint8_t>(n));
        } else if (n <= 0xFFFF) {
            out_.Put(m | 25);
            out_.PutBig(static_cast<std::uint16_t>(n));
        } else if (n <= 0xFFFFFFFFull) {
            out_.Put(m | 26);
            out_.PutBig(static_cast<std::uint32_t>(n));
        } else {
            out_.Put(m | 27);
            out_.PutBig(n);
        }
    }

    // Has to match the branches of Head: String places the text by this size before Head writes
    // the real bytes.
    static std::size_t HeadSize(std::uint64_t n) {
        return n < 24 ? 1 : n <= 0xFF ? 2 : n <= 0xFFFF ? 3 : n <= 0xFFFFFFFFull ? 5 : 9;
    }

    // CBOR holds a negative v as -1 - v, so -500 is stored as 499. Unlike -v, this does not
    // overflow for the smallest int64.
    void Signed(std::int64_t v) {
        if (v >= 0) Head(0, static_cast<std::uint64_t>(v));
        else Head(1, static_cast<std::uint64_t>(-1 - v));
    }

    void Float32(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        out_.Put(0xFA);
        out_.PutBig(bits);
    }

    void Float64(double d) {
        // Narrowed only when nothing is lost (NaN and infinities included).
        const bool fits = std::isnan(d) || std::isinf(d) || std::fabs(d) <= std::numeric_limits<float>::max();
        // The range test comes before the cast, since casting a finite double outside the float
        // range is undefined. NaN needs its own test because it equals nothing. 0.5 takes the
        // short form and is read back as a float; 0.1 changes when narrowed and stays a double.
        if (fits) {
            const float narrow = static_cast<float>(d);
            if (std::isnan(d) || static_cast<double>(narrow) == d) {
                Float32(narrow);
                return;
            }
        }
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        out_.Put(0xFB);
        out_.PutBig(bits);
    }

    void String(const std::u16string& s) {
        const bool eligible = IsRingEligible(s.size());
        if (references_ && eligible) {
            if (unsigned d = ring_.Find(s)) {
                // A distance of kSlots wraps to 0, which the reader turns back into kSlots. Find
                // returns 0 for no match, but that case has already left this branch.
                d %= WriterStringRing::kSlots;
                // Distances below 20 use the simple values E0 to F3, just under false at F4;
                // larger ones need a second byte.
                if (d < 20) {
                    out_.Put(static_cast<std::uint8_t>(0xE0 + d));
                } else {
                    out_.Put(0xF8);
                    out_.Put(static_cast<std::uint8_t>(d));
                }
                return;
            }
        }
        // UTF-8 takes n to 3n bytes, n for ASCII: the text goes straight after
        // room for the head of n bytes and moves up when its own head is longer.
        out_.Ensure(HeadSize(3 * s.size()) + 3 * s.size());
        // The Ensure above covers the longest head and text, so Head does not grow the buffer
        // later and this pointer stays valid.
        std::uint8_t* const at = out_.Cursor();
        const std::size_t room = HeadSize(s.size());
        const std::size_t length = WriteUtf8(s, at + room);
        const std::size_t head = HeadSize(length);
        // With twenty units of three bytes each, room is 1 but 60 bytes need a head of 2, so the
        // text moves up by one. This has to precede Head, whose second byte would otherwise
        // overwrite the text.
        if (head != room) std::memmove(at + head, at + room, length);
        Head(3, length);
        out_.Advance(length);
        // A string written as a reference is not added again; the reader leaves its ring alone in
        // that case too.
        if (references_ && eligible) ring_.Put(s);
    }

    // The integer kinds share one number form, so a UInt8 of 5 comes back as an Int32. The default
    // case writes null for the remaining kinds, such as arrays and dates, which keeps the counts
    // of lists and maps right.
    void Write(const DynamicValue& value) {
        switch (value.Kind()) {
            case ValueKind::String: String(value.AsString()); return;
            case ValueKind::Int32: Signed(value.As<std::int32_t>()); return;
            case ValueKind::Boolean: out_.Put(value.As<bool>() ? 0xF5 : 0xF4); return;
            case ValueKind::Float32: Float32(value.As<float>()); return;
            case ValueKind::Float64: Float64(value.As<double>()); return;
            case ValueKind::UInt8: Head(0, value.As<std::uint8_t>()); return;
            case ValueKind::Int16: Signed(value.As<std::int16_t>()); return;
            case ValueKind::UInt16: Head(0, value.As<std::uint16_t>()); return;
            case ValueKind::UInt32: Head(0, value.As<std::uint32_t>()); return;
            case ValueKind::Int64: Signed(value.As<std::int64_t>()); return;
            case ValueKind::UInt64: Head(0, value.As<std::uint64_t>()); return;
            case ValueKind::Map: {
                DepthGuard<CborException> guard(depth_, kMaxNestingDepth);
                const DynamicMap& map = value.AsMap();
                Head(5, map.Count());
                for (const auto& entry : map) {
                    if (entry.key.Kind() == ValueKind::String) String(entry.key.AsString());
                    else Write(entry.key);
                    Write(entry.value);
                }
                return;
            }
            case ValueKind::List: {
                DepthGuard<CborException> guard(depth_, kMaxNestingDepth);
                const DynamicList& list = value.AsList();
                Head(4, list.size());
                for (const auto& item : list) Write(item);
                return;
            }
            default: out_.Put(kNull); return;
        }
    }

    ByteWriter out_;
    bool references_;
    WriterStringRing ring_;
    int depth_ = 0;
};

// ---- Reader ---------------------------------------------------------------

float HalfToFloat(std::uint16_t half) {
    // Subnormal halves count in steps of 2^-24; normal ones get their hidden bit, 1024, back.
    // 0x3C00 has exponent 15 and mantissa 0, which gives 1024 * 2^-10 = 1. The sign is applied
    // last, so 0x8000 becomes -0.
    const int exponent = (half >> 10) & 0x1F;
    const int mantissa = half & 0x3FF;
    double value;
    if (exponent == 0) value = std::ldexp(mantissa, -24);
    else if (exponent != 31) value = std::ldexp(mantissa + 1024, exponent - 25);
    else value = mantissa == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    return static_cast<float>((half & 0x8000) ? -value : value);
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    DynamicValue Read() {
        const std::uint8_t head = in_.U8();
        const unsigned major = head >> 5;
        const unsigned ai = head & 0x1F;
        switch (major) {
            case 0: return Unsigned(Argument(ai));
            case 1: return Negative(Argument(ai));
            case 2:
            case 3: return String(major, ai);
            case 4: return List(ai);
            case 5: return Map(ai);
            case 6: {
                Argument(ai);  // the tag number: its meaning is not interpreted
                // Tags count as nesting: each one recurses, so a long run of them would otherwise
                // exhaust the stack.
                DepthGuard<CborException> guard(depth_, kMaxNestingDepth);
                return Read();
            }
            default: return Simple(ai);
        }
    }

private:
    // Gives the number of a head. Codes 28 to 31 end in an exception; callers that accept 31 as
    // indefinite length test for it first.
    std::uint64_t Argument(unsigned ai) {
        if (ai < 24) return ai;
        switch (ai) {
            case 24: return in_.U8();
            case 25: return in_.Big(2);
            case 26: return in_.Big(4);
            case 27: return in_.Big(8);
            default: Reserved(ai);
        }
    }

    [[noreturn]] static void Reserved(unsigned ai) {
        throw CborException("Malformed CBOR head: additional information " + std::to_string(ai) + ".");
    }

    // Picks the first of int32, int64 and uint64 that holds n: 2147483648 becomes an int64.
    static DynamicValue Unsigned(std::uint64_t n) {
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(n);
        }
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(n);
        }
        return n;
    }

    // Undoes the writer's -1 - v: n = 2147483647 gives the smallest int32. From n = 2^63 on, the
    // result would lie below int64.
    static DynamicValue Negative(std::uint64_t n) {
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(-1 - static_cast<std::int64_t>(n));
        }
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return -1 - static_cast<std::int64_t>(n);
        }
        throw CborException("A negative integer below the 64-bit range cannot be read.");
    }

    // Handles byte strings and text strings alike: both are decoded as UTF-8 into a string value.
    DynamicValue String(unsigned major, unsigned ai) {
        std::u16string text;
        if (ai == 31) {
            // Indefinite length: definite chunks of the same major type up to a break.
            std::string bytes;
            // Chunks are gathered as bytes and decoded once at the end, so a character split
            // between two chunks still comes out whole.
            for (;;) {
                const std::uint8_t chunk = in_.U8();
                if (chunk == kBreak) break;
                if ((chunk >> 5) != major || (chunk & 0x1F) == 31) {
                    throw CborException("An indefinite-length string holds a chunk of another type.");
                }
                const std::uint64_t n = Argument(chunk & 0x1F);
                // Tested in 64 bits before the casts, which could cut n where size_t is narrower.
                in_.NeedItems(n, 1);
                const std::uint8_t* p = in_.Take(static_cast<std::size_t>(n));
                bytes.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
            }
            AppendUtf16(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text);
            if (IsRingEligible(text.size())) ring_.Put(text);
        } else {
            const std::uint64_t n = Argument(ai);
            in_.NeedItems(n, 1);
            const std::uint8_t* p = in_.Take(static_cast<std::size_t>(n));
            text = Utf16Of(p, static_cast<std::size_t>(n));
            // Eligibility goes by UTF-16 units, as in the writer, not by the n bytes. A test that
            // differed would shift later distances.
            if (IsRingEligible(text.size())) ring_.Put(p, static_cast<std::size_t>(n), ReaderStringRing::Encoding::Utf8);
        }
        return text;
    }

    DynamicValue List(unsigned ai) {
        DepthGuard<CborException> guard(depth_, kMaxNestingDepth);
        DynamicList items;
        if (ai == 31) {
            while (in_.Peek() != kBreak) items.push_back(Read());  // a break ends it; the end of input raises
            in_.Skip(1);
        } else {
            const std::uint64_t n = Argument(ai);
            // An item takes at least one byte, so a count beyond the rest of the input fails here,
            // before reserve asks for memory.
            in_.NeedItems(n, 1);
            items.reserve(static_cast<std::size_t>(n));
            for (std::uint64_t i = 0; i < n; ++i) items.push_back(Read());
        }
        return items;
    }

    DynamicValue Map(unsigned ai) {
        DepthGuard<CborException> guard(depth_, kMaxNestingDepth);
        std::vector<MapEntry> entries;
        auto entry = [&] {
            MapEntry& e = entries.emplace_back();  // filled in place: no entry is moved
            e.key = Read();
            if (e.key.IsNull()) throw CborException("A map key is null.");
            e.value = Read();
        };
        if (ai == 31) {
            while (in_.Peek() != kBreak) entry();
            in_.Skip(1);
        } else {
            const std::uint64_t n = Argument(ai);
            in_.NeedItems(n, 2);
            entries.reserve(static_cast<std::size_t>(n));
            for (std::uint64_t i = 0; i < n; ++i) entry();
        }
        return DynamicMap(std::move(entries));
    }

    DynamicValue Reference(std::size_t distance) {
        const std::size_t d = distance == 0 ? ReaderStringRing::kSlots : distance;
        if (!ring_.Has(d)) {
            throw CborException("A string reference of distance " + std::to_string(distance) +
                                " points past the strings read so far.");
        }
        return ring_.At(d);
    }

    DynamicValue Simple(unsigned ai) {
        if (ai < 20) return Reference(ai);
        switch (ai) {
            case 20: return false;
            case 21: return true;
            // F6 is null and F7 is undefined; both give an empty value.
            case 22:
            case 23: return {};
            case 24: {
                // Two-byte simple values below 32 are malformed, except 20 to 31: the
                // writer's form of ring distances that do not fit in one byte.
                const std::uint8_t n = in_.U8();
                if (n < 20) throw CborException("Malformed CBOR simple value: " + std::to_string(n) + " in two bytes.");
                return Reference(n);
            }
            case 25: return HalfToFloat(static_cast<std::uint16_t>(in_.Big(2)));
            case 26: {
                const auto bits = static_cast<std::uint32_t>(in_.Big(4));
                float f;
                std::memcpy(&f, &bits, 4);
                return f;
            }
            case 27: {
                const std::uint64_t bits = in_.Big(8);
                double d;
                std::memcpy(&d, &bits, 8);
                return d;
            }
            case 31: throw CborException("A break outside an indefinite-length item.");
            default: Reserved(ai);
        }
    }

    ByteReader<CborException> in_;
    // Filled with eligible strings in either mode, because the input does not announce whether the
    // writer used references.
    ReaderStringRing ring_;
    int depth_ = 0;
};

}  // namespace

// With references off, repeated strings are written out again. Decode needs no matching flag.
std::vector<std::uint8_t> CBOR::Encode(const DynamicValue& value, bool stringReferences) {
    return Writer(stringReferences).Run(value);
}

DynamicValue CBOR::Decode(std::span<const std::uint8_t> bytes) {
    // Empty input gives a null value instead of the truncation error that Read would raise. Bytes
    // after the first item are not looked at.
    if (bytes.empty()) return {};
    return Reader(bytes).Read();
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
