/*
 * Turns a DynamicValue tree into a compact tagged byte message and back. Writer and Reader each
 * serve one message and mirror each other: a head byte holds the kind in its top three bits and,
 * in the low five, a small number, the width of a number that follows, or a special code. Both
 * keep a ring of recent strings, so that a repeated string can be written as a distance back. The
 * two rings must take in the same strings in the same order, or a reference would name the wrong
 * text.
 */
#include "utility-library/Prefs/Serialization/BOR.h"

#include <cstring>

#include "utility-library/Prefs/Serialization/ByteReader.h"
#include "utility-library/Prefs/Serialization/ByteWriter.h"
#include "utility-library/Prefs/Serialization/DateTimeCodec.h"
#include "utility-library/Prefs/Serialization/StringRing.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

constexpr std::size_t kInitialBuffer = 6400;
// The largest number of 22 bits, which is what the three-byte form of ArrayCount holds: 6 bits in
// its first byte and 16 in the other two. A larger count would spill into the form's two tag bits.
constexpr std::uint32_t kMaxArrayCount = 4194303;

// The top three bits of a head byte. Except under kSpecial, the low five bits hold a number up to
// 27 directly, while 28, 29, 30 and 31 announce 1, 2, 4 or 8 little-endian bytes that hold it. So
// 0x45 starts an ASCII string of 5 characters.
enum Major : std::uint8_t {
    kPositive = 0x00,
    kNegative = 0x20,
    kAscii = 0x40,
    kUtf8 = 0x60,
    kReference = 0x80,
    kList = 0xA0,
    kMap = 0xC0,
    kSpecial = 0xE0,
};

// Complete head bytes of the kSpecial group, whose low five bits name a kind instead of a number.
// The values are part of the message format, so changing one alters how existing messages are
// read.
enum Code : std::uint8_t {
    kDate = 0xE3,
    kVector2 = 0xE4,
    kVector3 = 0xE5,
    kVector4 = 0xE6,
    kColor32 = 0xE7,
    kBoolArray = 0xE8,
    kByteArray = 0xE9,
    kIntArray = 0xEA,
    kFloatArray = 0xEB,
    kVector2Array = 0xEC,
    kVector3Array = 0xED,
    kVector4Array = 0xEE,
    kColor32Array = 0xEF,
    kNull = 0xF8,
    kFalse = 0xF9,
    kTrue = 0xFA,
    kFloat = 0xFE,
    kDouble = 0xFF,
};

// ---- Writer ---------------------------------------------------------------

class Writer {
public:
    // Callable on an rvalue because it moves the buffer out, which leaves the Writer spent.
    std::vector<std::uint8_t> Run(const DynamicValue& value) && {
        // A leading byte that carries no value; the Reader starts at offset 1, behind it.
        out_.Put(0);
        Write(value);
        return std::move(out_).Finish();
    }

private:
    // Picks the shortest form that holds n. A list of 300 items is above 0xFF, so its head is 0xA0
    // | 29 = 0xBD, followed by 2C 01.
    void Head(std::uint8_t major, std::uint64_t n) {
        if (n <= 27) {
            out_.Put(static_cast<std::uint8_t>(major | n));
        } else if (n <= 0xFF) {
            out_.Put(major | 28);
            out_.Put(static_cast<std::uint8_t>(n));
        } else if (n <= 0xFFFF) {
            out_.Put(major | 29);
            out_.PutLittle(static_cast<std::uint16_t>(n));
        } else if (n <= 0xFFFFFFFFull) {
            out_.Put(major | 30);
            out_.PutLittle(static_cast<std::uint32_t>(n));
        } else {
            out_.Put(major | 31);
            out_.PutLittle(n);
        }
    }

    void Int(std::int32_t v) {
        // Storing -1 - v maps the negative numbers onto 0 and up, with no second code for zero: -1
        // becomes the single byte 0x20, and -300 becomes 299, written as 3D 2B 01. The smallest
        // 32-bit integer gives 2147483647, so four bytes are enough.
        if (v < 0) Head(kNegative, static_cast<std::uint64_t>(-1 - static_cast<std::int64_t>(v)));
        else Head(kPositive, static_cast<std::uint64_t>(v));
    }

    // Typed arrays have a count form of their own, high byte first, unlike the numbers of Head. A
    // first byte below 0x80 is the count itself, top bits 10 mean 14 bits in two bytes, and 11
    // mean 22 bits in three. A count of 300 gives 81 2C.
    void ArrayCount(std::size_t n) {
        if (n > kMaxArrayCount) {
            throw BorException("A typed array of " + std::to_string(n) +
                               " elements does not fit the array count (at most 4194303).");
        }
        if (n < 0x80) {
            out_.Put(static_cast<std::uint8_t>(n));
        } else if (n < 0x4000) {
            out_.Put(static_cast<std::uint8_t>(0x80 | (n >> 8)));
            out_.Put(static_cast<std::uint8_t>(n));
        } else {
            out_.Put(static_cast<std::uint8_t>(0xC0 | (n >> 16)));
            out_.Put(static_cast<std::uint8_t>(n >> 8));
            out_.Put(static_cast<std::uint8_t>(n));
        }
    }

    // Tries the ring first, then ASCII, and starts again as UTF-8 when the text holds a character
    // outside ASCII. Find answers 0 when the string is not in the ring.
    void String(const std::u16string& s) {
        const bool eligible = IsRingEligible(s.size());
        if (eligible) {
            if (unsigned d = ring_.Find(s)) {
                // A distance equal to the slot count wraps to 0, which the Reader turns back into
                // the full distance; the number then fits in one byte. The string is not put in
                // the ring again, and the Reader does not do so either.
                Head(kReference, d % WriterStringRing::kSlots);
                return;
            }
        }
        const std::size_t headAt = out_.Position();
        Head(kAscii, s.size());
        // Room for either encoding: a UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate
        // pair takes 4 for its two units. It must come before Cursor, since the text is written
        // straight into the buffer and growing may move it.
        out_.Ensure(3 * s.size());
        if (WriteAsciiPrefix(s, out_.Cursor()) == s.size()) {
            out_.Advance(s.size());
        } else {
            // The head's width comes from 4 bytes per character, enough for any encoding.
            out_.Rewind(headAt);
            const std::uint64_t bound = 4 * static_cast<std::uint64_t>(s.size());
            // The length is not known until the text is encoded, so its field is sized from the
            // bound and may be wider than needed. Ten characters give a bound of 40 and one length
            // byte: if they encode to 20 bytes, the result starts with 7C 14, although 0x74 alone
            // could say the same. Six characters give 24, which leaves the length in the head.
            const std::size_t width = bound <= 27 ? 0 : bound <= 0xFF ? 1 : bound <= 0xFFFF ? 2 : 4;
            out_.Put(static_cast<std::uint8_t>(kUtf8 | (width == 0 ? 0 : width == 1 ? 28 : width == 2 ? 29 : 30)));
            for (std::size_t i = 0; i < width; ++i) out_.Put(0);
            // Lone surrogates keep their three-byte form so that nothing is lost
            // (the reader takes such halves as they stand).
            out_.Ensure(3 * s.size());
            const std::size_t written = WriteUtf8(s, out_.Cursor(), Utf8Form::KeepLoneSurrogates);
            out_.Advance(written);
            if (width == 0) {
                out_.At(headAt) = static_cast<std::uint8_t>(kUtf8 | written);
            } else {
                // Fills the reserved bytes, low byte first. They are addressed by position because
                // a pointer taken before Ensure could be stale.
                for (std::size_t i = 0; i < width; ++i) out_.At(headAt + 1 + i) = static_cast<std::uint8_t>(written >> (8 * i));
            }
        }
        if (eligible) ring_.Put(s);
    }

    // Writes the elements' memory without a tag for each. Bytes and Color32 are copied as they
    // stand; other types are split into sizeof(T) / 4 floats, three for a Vector3. T must
    // therefore be trivially copyable, consist of floats and have no padding.
    template <class T>
    void RawArray(std::uint8_t code, std::span<const T> items) {
        out_.Put(code);
        ArrayCount(items.size());
        if constexpr (std::is_same_v<T, Color32> || std::is_same_v<T, std::uint8_t>) {
            out_.PutBytes(items.data(), items.size_bytes());
        } else {
            // Floats, little-endian.
            out_.Ensure(items.size_bytes());
            for (const T& item : items) {
                float f[sizeof(T) / 4];
                std::memcpy(f, &item, sizeof(T));
                for (float x : f) out_.PutFloatLittle(x);
            }
        }
    }

    // False means that nothing has been written yet, so the caller can put a null in the array's
    // place. This holds for arrays whose rank is not 1 and for element kinds not listed; a new
    // case must keep to it.
    bool Array(const TypedArray& array) {
        if (array.Rank() != 1) return false;
        switch (array.Type().Kind()) {
            case ValueKind::Boolean: {
                const auto bits = array.Raw<std::uint8_t>();
                out_.Put(kBoolArray);
                ArrayCount(bits.size());
                out_.Ensure((bits.size() + 7) / 8);
                for (std::size_t i = 0; i < bits.size(); i += 8) {
                    // Eight flags share a byte, the first in the top bit, and unused low bits stay
                    // 0. The flags true, false, true become 0xA0.
                    std::uint8_t b = 0;
                    for (std::size_t j = 0; j < 8 && i + j < bits.size(); ++j) {
                        if (bits[i + j]) b |= static_cast<std::uint8_t>(0x80 >> j);
                    }
                    out_.Put(b);
                }
                return true;
            }
            case ValueKind::UInt8: RawArray(kByteArray, array.Raw<std::uint8_t>()); return true;
            case ValueKind::Int32: {
                const auto ints = array.Raw<std::int32_t>();
                out_.Put(kIntArray);
                ArrayCount(ints.size());
                // Each element has its own head, so numbers from -28 to 27 take one byte instead
                // of four.
                for (std::int32_t v : ints) Int(v);
                return true;
            }
            case ValueKind::Float32: RawArray(kFloatArray, array.Raw<float>()); return true;
            case ValueKind::Vector2: RawArray(kVector2Array, array.Raw<Vector2>()); return true;
            case ValueKind::Vector3: RawArray(kVector3Array, array.Raw<Vector3>()); return true;
            case ValueKind::Vector4: RawArray(kVector4Array, array.Raw<Vector4>()); return true;
            case ValueKind::Color32: RawArray(kColor32Array, array.Raw<Color32>()); return true;
            // Strings have no array code, so they go out as an ordinary list and read back as a
            // DynamicList, not as a typed array. Going through String lets them use the ring.
            case ValueKind::String: {
                const auto items = array.Boxed();
                Head(kList, items.size());
                for (const auto& item : items) {
                    if (item.IsNull()) out_.Put(kNull);
                    else String(item.AsString());
                }
                return true;
            }
            default: return false;
        }
    }

    template <class T>
    void Floats(std::uint8_t code, const T& v) {
        float f[sizeof(T) / 4];
        std::memcpy(f, &v, sizeof(T));
        out_.Put(code);
        for (float x : f) out_.PutFloatLittle(x);
    }

    void Write(const DynamicValue& value) {
        switch (value.Kind()) {
            case ValueKind::Null: out_.Put(kNull); return;
            case ValueKind::String: String(value.AsString()); return;
            case ValueKind::Int32: Int(value.As<std::int32_t>()); return;
            case ValueKind::Boolean: out_.Put(value.As<bool>() ? kTrue : kFalse); return;
            case ValueKind::Float32:
                out_.Put(kFloat);
                out_.PutFloatLittle(value.As<float>());
                return;
            case ValueKind::Map: {
                // Limits the recursion through Write, so that deeply nested data ends in a
                // BorException and not in an exhausted stack. The Reader applies the same limit.
                DepthGuard<BorException> guard(depth_, kMaxNestingDepth);
                const DynamicMap& map = value.AsMap();
                Head(kMap, map.Count());
                for (const auto& entry : map) {
                    // Keys share the ring with values and come before them; the Reader follows the
                    // same order.
                    if (entry.key.Kind() == ValueKind::String) String(entry.key.AsString());
                    else Write(entry.key);
                    Write(entry.value);
                }
                return;
            }
            case ValueKind::List: {
                DepthGuard<BorException> guard(depth_, kMaxNestingDepth);
                const DynamicList& list = value.AsList();
                Head(kList, list.size());
                for (const auto& item : list) Write(item);
                return;
            }
            case ValueKind::Vector2: Floats(kVector2, value.As<Vector2>()); return;
            case ValueKind::Vector3: Floats(kVector3, value.As<Vector3>()); return;
            case ValueKind::Vector4: Floats(kVector4, value.As<Vector4>()); return;
            case ValueKind::Color32: {
                const Color32& c = value.As<Color32>();
                out_.Put(kColor32);
                // Copied in memory order, while the Reader passes the four bytes back in sequence.
                // The members of Color32 must keep their order and have no padding between them.
                out_.PutBytes(&c, 4);
                return;
            }
            case ValueKind::Float64:
                out_.Put(kDouble);
                out_.PutDoubleLittle(value.As<double>());
                return;
            case ValueKind::DateTime:
                out_.Put(kDate);
                // The Reader takes four bytes here, so fractions of a second do not survive.
                out_.PutLittle(SecondsSince1980(value.As<DateTime>()));
                return;
            case ValueKind::Array:
                if (!Array(value.AsArray())) out_.Put(kNull);
                return;
            // A kind without a code is written as null. Leaving it out would make the count
            // already written for the surrounding list or map wrong.
            default: out_.Put(kNull); return;
        }
    }

    ByteWriter out_{kInitialBuffer};
    WriterStringRing ring_;
    int depth_ = 0;
};

// ---- Reader ---------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes, 1) {}

    DynamicValue Read() {
        const std::uint8_t head = in_.U8();
        const std::uint8_t major = head & 0xE0;
        // Tested before a number is read, because the low bits of a special head are a code and
        // following bytes must not be taken for a number.
        if (major == kSpecial) return Special(head);
        if (major == kPositive) return static_cast<std::int32_t>(IntArgument(head & 0x1F));
        // Undoes the mapping of Writer::Int: 3D 2B 01 gives 299, hence -300.
        if (major == kNegative) return static_cast<std::int32_t>(-1 - static_cast<std::int64_t>(IntArgument(head & 0x1F)));
        const std::uint64_t n = Argument(head & 0x1F);
        switch (major) {
            case kAscii: {
                // The count comes from the input and can have 64 bits, so it is held against the
                // bytes left before it is narrowed to size_t.
                in_.NeedItems(n, 1);
                const std::uint8_t* p = in_.Take(static_cast<std::size_t>(n));
                std::u16string text = AsciiOf(p, static_cast<std::size_t>(n));
                if (IsRingEligible(text.size())) ring_.Put(p, text.size(), ReaderStringRing::Encoding::Ascii);
                return text;
            }
            case kUtf8: {
                in_.NeedItems(n, 1);
                const std::uint8_t* p = in_.Take(static_cast<std::size_t>(n));
                std::u16string text = Utf16Of(p, static_cast<std::size_t>(n));
                // Judged by the length in UTF-16 units, as in the Writer. The byte count n is
                // larger for text outside ASCII, and testing it could make the two rings differ.
                if (IsRingEligible(text.size())) {
                    ring_.Put(p, static_cast<std::size_t>(n), ReaderStringRing::Encoding::Utf8);
                }
                return text;
            }
            case kReference: {
                // Distance 1 is the most recent string, 0 stands for 256.
                const std::size_t d = n == 0 ? ReaderStringRing::kSlots : static_cast<std::size_t>(n);
                // The range is tested first, then whether the ring already holds that many
                // strings, so At is not asked for an empty slot.
                if (n > ReaderStringRing::kSlots || !ring_.Has(d)) {
                    throw BorException("A string reference of distance " + std::to_string(n) +
                                       " points past the strings read so far.");
                }
                return ring_.At(d);
            }
            case kList: {
                DepthGuard<BorException> guard(depth_, kMaxNestingDepth);
                // An item takes at least one byte, so a count that the remaining input cannot hold
                // is refused before memory is reserved for it.
                in_.NeedItems(n, 1);
                DynamicList items;
                items.reserve(static_cast<std::size_t>(n));
                for (std::uint64_t i = 0; i < n; ++i) items.push_back(Read());
                return items;
            }
            default: {  // kMap
                DepthGuard<BorException> guard(depth_, kMaxNestingDepth);
                // An entry takes at least two bytes, one for its key and one for its value.
                in_.NeedItems(n, 2);
                DynamicMap map(static_cast<std::size_t>(n));
                for (std::uint64_t i = 0; i < n; ++i) {
                    // Key and value are read in separate statements because both advance the same
                    // input and the order in which call arguments are evaluated is unspecified.
                    DynamicValue key = Read();
                    if (key.IsNull()) throw BorException("A map key is null.");
                    DynamicValue value = Read();
                    map.Set(std::move(key), std::move(value));
                }
                return map;
            }
        }
    }

private:
    // The inverse of Head. It accepts a wider form than the number needs, which the UTF-8 strings
    // of the Writer rely on.
    std::uint64_t Argument(unsigned a) {
        if (a <= 27) return a;
        switch (a) {
            case 28: return in_.U8();
            case 29: return in_.Little<std::uint16_t>();
            case 30: return in_.Little<std::uint32_t>();
            default: return in_.Little<std::uint64_t>();
        }
    }

    // Integers keep 32 bits; of an 8-byte extension the high half is ORed into the low one.
    std::uint32_t IntArgument(unsigned a) {
        const std::uint64_t n = Argument(a);
        return static_cast<std::uint32_t>(a == 31 ? (n | (n >> 32)) : n);
    }

    // The inverse of the Writer's count: 81 2C gives (1 << 8) | 0x2C = 300. The last two bytes are
    // read into variables of their own to fix their order.
    std::size_t ArrayCount() {
        const std::uint8_t b0 = in_.U8();
        if (b0 < 0x80) return b0;
        if (b0 < 0xC0) return (static_cast<std::size_t>(b0 & 0x3F) << 8) | in_.U8();
        const std::size_t b1 = in_.U8();
        const std::size_t b2 = in_.U8();
        return (static_cast<std::size_t>(b0 & 0x3F) << 16) | (b1 << 8) | b2;
    }

    template <class T>
    DynamicValue RawArray(TypedArray (*make)(std::vector<T>)) {
        const std::size_t n = ArrayCount();
        // Comes before the allocation, so a short input that claims millions of elements is
        // refused cheaply. With n at most 22 bits, the products with sizeof(T) below stay small.
        in_.NeedItems(n, sizeof(T));
        std::vector<T> items(n);
        if constexpr (std::is_same_v<T, Color32> || std::is_same_v<T, std::uint8_t>) {
            // The data pointer of an empty vector may be null, which memcpy must not be given even
            // for zero bytes.
            if (n) std::memcpy(items.data(), in_.Take(n * sizeof(T)), n * sizeof(T));
        } else {
            for (T& item : items) {
                float f[sizeof(T) / 4];
                for (float& x : f) x = in_.FloatLittle();
                std::memcpy(&item, f, sizeof(T));
            }
        }
        return make(std::move(items));
    }

    template <class T>
    T Floats() {
        float f[sizeof(T) / 4];
        for (float& x : f) x = in_.FloatLittle();
        T v;
        std::memcpy(&v, f, sizeof(T));
        return v;
    }

    DynamicValue Special(std::uint8_t code) {
        switch (code) {
            case kDate: return FromSecondsSince1980(in_.Little<std::uint32_t>());
            case kVector2: return Floats<Vector2>();
            case kVector3: return Floats<Vector3>();
            case kVector4: return Floats<Vector4>();
            case kColor32: {
                const std::uint8_t* p = in_.Take(4);
                return Color32{p[0], p[1], p[2], p[3]};
            }
            case kBoolArray: {
                const std::size_t n = ArrayCount();
                // The division rounds up: 3 flags take one byte, 9 take two. The bytes are taken
                // before the vector is sized by n.
                const std::uint8_t* p = in_.Take((n + 7) / 8);
                std::vector<bool> bits(n);
                for (std::size_t i = 0; i < n; ++i) bits[i] = (p[i / 8] & (0x80 >> (i % 8))) != 0;
                return TypedArray::Booleans(bits);
            }
            case kByteArray: return RawArray<std::uint8_t>(&TypedArray::Bytes);
            case kIntArray: {
                const std::size_t n = ArrayCount();
                in_.NeedItems(n, 1);
                std::vector<std::int32_t> ints(n);
                for (auto& v : ints) {
                    const std::uint8_t head = in_.U8();
                    const std::uint32_t m = IntArgument(head & 0x1F);
                    // A head that is not kPositive counts as negative; the Writer puts no other
                    // kind in here.
                    v = (head & 0xE0) == kPositive ? static_cast<std::int32_t>(m)
                                                   : static_cast<std::int32_t>(-1 - static_cast<std::int64_t>(m));
                }
                return TypedArray::Ints(std::move(ints));
            }
            case kFloatArray: return RawArray<float>(&TypedArray::Floats);
            case kVector2Array: return RawArray<Vector2>(&TypedArray::Vectors2);
            case kVector3Array: return RawArray<Vector3>(&TypedArray::Vectors3);
            case kVector4Array: return RawArray<Vector4>(&TypedArray::Vectors4);
            case kColor32Array: return RawArray<Color32>(&TypedArray::Colors32);
            case kFalse: return false;
            case kTrue: return true;
            case kFloat: return in_.FloatLittle();
            case kDouble: return in_.DoubleLittle();
            // Just the head byte is consumed for such a code, so reading goes on with the byte
            // after it.
            default: return {};  // F8 and the codes without a meaning
        }
    }

    ByteReader<BorException> in_;
    ReaderStringRing ring_;
    int depth_ = 0;
};

}  // namespace

std::vector<std::uint8_t> BOR::Encode(const DynamicValue& value) { return Writer().Run(value); }

DynamicValue BOR::Decode(std::span<const std::uint8_t> bytes) {
    // No input at all reads as null. Otherwise one value is read, and bytes after it are not
    // looked at.
    if (bytes.empty()) return {};
    return Reader(bytes).Read();
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
