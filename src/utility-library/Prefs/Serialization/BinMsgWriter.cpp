// The writer of tagged binary messages.
//
// Value tags: 0 null (and every value without a code), 1 true, 2 false,
// 3 byte, 4 character, 5 int16, 6 uint16, 7/8/9 int32 in 1, 2 or 4 bytes,
// 10/11 uint32 in 2 or 4 bytes, 12 int64, 13 uint64, 14 float, 15 double,
// 16 date (seconds since 1980, UTC), 17-19 vectors, 20 colour as bytes,
// 21 colour32, 22 rectangle, 23 bounds (0) or rotation (1), 24 record
// back-reference, 25 record object, 27-31 string back-references, then the
// counted heads: 32 ASCII string, 64 string with wider characters, 96 typed
// array, queue or stack, 128 list, 192 map. All numbers little-endian except
// the bytes after the first of a counted head.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "utility-library/Prefs/Serialization/BinMsg.h"
#include "utility-library/Prefs/Serialization/ByteReader.h"
#include "utility-library/Prefs/Serialization/ByteWriter.h"
#include "utility-library/Prefs/Serialization/DateTimeCodec.h"
#include "utility-library/Prefs/Serialization/RecordObject.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

// Run starts with these bytes at zero and patches the first two at the end; the other four stay
// zero.
constexpr std::size_t kHeaderSize = 6;
// The longest counted head has 26 bits for its count: two in the first byte and 24 in the three
// bytes behind it.
constexpr std::uint64_t kMaxCount = (1u << 26) - 1;
constexpr std::uint32_t kMaxStrings = 65536;

// The low five bits of these bases are clear; Head puts its length class and the top bits of the
// count there.
enum Base : std::uint8_t { kAscii = 32, kWide = 64, kArray = 96, kList = 128, kMap = 192 };

std::uint8_t ColorByte(float component) {
    // Truncates rather than rounds: 0.5 gives 127.5 and so 127. The limits are tested before the
    // cast, because converting an out-of-range float to an integer type is undefined.
    const float scaled = std::trunc(component * 255.0f);
    if (!(scaled > 0.0f)) return 0;  // also NaN
    if (scaled >= 255.0f) return 255;
    return static_cast<std::uint8_t>(scaled);
}

// Writes one message by a recursive walk that starts in Write. The string and object tables grow
// along the walk and back-references give positions in them, so a change to the order of writing,
// or to what gets a number, changes the meaning of later references.
class Writer {
public:
    explicit Writer(std::size_t estimate) : out_(std::max<std::size_t>(estimate, 256) + 256) {
        usedStrings_.reserve(128);
    }

    std::vector<std::uint8_t> Run(const DynamicValue& value) && {
        for (std::size_t i = 0; i < kHeaderSize; ++i) out_.Put(0);
        Write(value);
        // The counters are final only after the walk, hence the patch through At. The byte is the
        // high half of a 16-bit count capped at 65535: 300 numbered strings give 1, fewer than 256
        // give 0.
        out_.At(0) = static_cast<std::uint8_t>(std::min<std::uint32_t>(stringCounter_, 65535) >> 8);
        out_.At(1) = static_cast<std::uint8_t>(std::min<std::uint32_t>(objectCounter_, 65535) >> 8);
        return std::move(out_).Finish();
    }

private:
    // The low five bits of the first byte tell how many count bytes follow: 0 to 15 none, 16 to 23
    // one, 24 to 27 two, 28 to 31 three. The high part of the count comes first. A list of 300
    // items gives 128 | 16 | 1 = 145, then 44.
    void Head(std::uint8_t base, std::uint64_t n) {
        if (n > kMaxCount) {
            throw BinMsgException("A count of " + std::to_string(n) + " does not fit a counted head (below 2^26).");
        }
        if (n <= 15) {
            out_.Put(static_cast<std::uint8_t>(base | n));
        } else if (n < 2047) {
            // Here n >> 8 is at most 7, so the class bits stay intact. A count of 2047 takes the
            // next form, although 11 bits would hold it.
            out_.Put(static_cast<std::uint8_t>(base | 16 | (n >> 8)));
            out_.Put(static_cast<std::uint8_t>(n));
        } else if (n <= 262143) {
            out_.Put(static_cast<std::uint8_t>(base | 24 | (n >> 16)));
            out_.Put(static_cast<std::uint8_t>(n >> 8));
            out_.Put(static_cast<std::uint8_t>(n));
        } else {
            out_.Put(static_cast<std::uint8_t>(base | 28 | (n >> 24)));
            out_.Put(static_cast<std::uint8_t>(n >> 16));
            out_.Put(static_cast<std::uint8_t>(n >> 8));
            out_.Put(static_cast<std::uint8_t>(n));
        }
    }

    void Int(std::int32_t v) {
        // The unsigned view sends negatives past this branch: -1 goes out as tag 8 with FF FF. 200
        // takes the tag and one byte; 40000 does not fit int16 and takes tag 9 with four bytes.
        if (static_cast<std::uint32_t>(v) <= 255) {
            out_.Put(7);
            out_.Put(static_cast<std::uint8_t>(v));
        } else if (v == static_cast<std::int16_t>(v)) {
            out_.Put(8);
            out_.PutLittle(static_cast<std::uint16_t>(v));
        } else {
            out_.Put(9);
            out_.PutLittle(static_cast<std::uint32_t>(v));
        }
    }

    void String(const std::u16string& s) {
        // Empty strings and those over 255 units get no number, so they use up no index and are
        // written in full each time. A reader has to count by the same rule.
        const bool numbered = !s.empty() && s.size() <= 255;
        if (numbered) {
            auto it = usedStrings_.find(s);
            if (it != usedStrings_.end()) {
                const std::uint32_t i = it->second;
                // Numbers up to 1023 put their top two bits into the tag: 600 gives 30, then 88.
                if (i <= 1023) {
                    out_.Put(static_cast<std::uint8_t>(28 | (i >> 8)));
                    out_.Put(static_cast<std::uint8_t>(i));
                } else {
                    out_.Put(27);
                    out_.PutLittle(static_cast<std::uint16_t>(i));
                }
                return;
            }
        }
        // Kept as an index, not a pointer, because the buffer may move before the head is patched.
        // The count in the head is in UTF-16 units, not in bytes.
        const std::size_t headAt = out_.Position();
        Head(kAscii, s.size());
        out_.Ensure(3 * s.size());
        // Each unit by itself: a surrogate pair becomes two three-byte sequences.
        const std::size_t written = WriteUtf8(s, out_.Cursor(), Utf8Form::EachUnit);
        out_.Advance(written);
        // A unit from 0x80 up takes at least two bytes, so equal lengths prove that the text is
        // ASCII.
        if (written != s.size()) out_.At(headAt) ^= 96;  // base 32 becomes base 64, the count bits stay
        // Once the table is full, new strings go out without a number, while those already in it
        // can still be referenced. The key is a view of s, so s has to outlive the walk.
        if (numbered && stringCounter_ < kMaxStrings) usedStrings_.emplace(s, stringCounter_++);
    }

    void FloatsOf(const float* f, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) out_.PutFloatLittle(f[i]);
    }
    // Takes the memory of the value as consecutive floats, so T must consist of floats in the
    // order of the format, without padding.
    template <class T>
    void Floats(const T& v) {
        float f[sizeof(T) / 4];
        std::memcpy(f, &v, sizeof(T));
        FloatsOf(f, sizeof(T) / 4);
    }
    void ColorBytes(const Color& c) {
        out_.Put(ColorByte(c.r));
        out_.Put(ColorByte(c.g));
        out_.Put(ColorByte(c.b));
        out_.Put(ColorByte(c.a));
    }

    // Writes the element type of an array once, before its items. Scalars reuse the value tags;
    // nested arrays recurse, so an array of one-dimensional int arrays gets 56, 9. The levels
    // parameter bounds this recursion, which depth_ does not count.
    void TypeDescriptor(const ElementType& type, int levels = 0) {
        if (levels > kMaxNestingDepth) throw BinMsgException("An array type is nested too deeply.");
        switch (type.Kind()) {
            case ValueKind::Null: out_.Put(0); return;
            case ValueKind::Boolean: out_.Put(1); return;
            case ValueKind::UInt8: out_.Put(3); return;
            case ValueKind::Char: out_.Put(4); return;
            case ValueKind::Int16: out_.Put(5); return;
            case ValueKind::UInt16: out_.Put(6); return;
            case ValueKind::Int32: out_.Put(9); return;
            case ValueKind::UInt32: out_.Put(11); return;
            case ValueKind::Int64: out_.Put(12); return;
            case ValueKind::UInt64: out_.Put(13); return;
            case ValueKind::Float32: out_.Put(14); return;
            case ValueKind::Float64: out_.Put(15); return;
            case ValueKind::DateTime: out_.Put(16); return;
            case ValueKind::Vector2: out_.Put(17); return;
            case ValueKind::Vector3: out_.Put(18); return;
            case ValueKind::Vector4: out_.Put(19); return;
            case ValueKind::Color: out_.Put(20); return;
            case ValueKind::Color32: out_.Put(21); return;
            case ValueKind::Rect: out_.Put(22); return;
            case ValueKind::Bounds: out_.Put(23); out_.Put(0); return;
            case ValueKind::Quaternion: out_.Put(23); out_.Put(1); return;
            case ValueKind::String: out_.Put(48); return;
            case ValueKind::Map: out_.Put(49); return;
            case ValueKind::List: out_.Put(52); return;
            case ValueKind::Queue: out_.Put(60); return;
            case ValueKind::Stack: out_.Put(61); return;
            case ValueKind::Array:
                // Ranks 1 to 4 give codes 56 to 59; without the check a rank of 5 would give 60,
                // the code of a queue.
                CheckRank(type.Rank());
                out_.Put(static_cast<std::uint8_t>(55 + type.Rank()));
                TypeDescriptor(type.Element(), levels + 1);
                return;
            default:  // record and other application types
                out_.Put(31);
                String(type.Module());
                String(type.FullName());
                return;
        }
    }

    static void CheckRank(int rank) {
        if (rank < 1 || rank > 4) {
            throw BinMsgException("An array of " + std::to_string(rank) + " dimensions cannot be written (1 to 4).");
        }
    }

    // The head carries the first length. With one dimension the element type follows at once; with
    // more, a rank code and the other lengths come in between. A 2 by 3 int array starts 98, 33,
    // 7, 3, 9 and goes on with six tagged ints.
    void Array(const TypedArray& array) {
        CheckRank(array.Rank());
        Head(kArray, static_cast<std::uint64_t>(array.Length(0)));
        const ElementType& type = array.Type();
        if (array.Rank() > 1) {
            out_.Put(static_cast<std::uint8_t>(31 + array.Rank()));
            for (int d = 1; d < array.Rank(); ++d) Int(array.Length(d));
            TypeDescriptor(type);
            const auto boxed = array.Boxed();
            if (boxed.size() == array.Count()) {
                for (const auto& item : boxed) Write(item);
            } else {
                for (std::size_t i = 0; i < array.Count(); ++i) Write(array.Get(i));  // unboxed scalars
            }
            return;
        }
        // Common element types get a compact body. Bytes, floats, vectors and colours go without a
        // tag per item; ints and strings keep their own tags because their length varies.
        switch (type.Kind()) {
            case ValueKind::Boolean:
                out_.Put(1);
                out_.Ensure(array.Count());
                for (std::uint8_t b : array.Raw<std::uint8_t>()) out_.Put(b ? 1 : 2);
                return;
            case ValueKind::UInt8: {
                out_.Put(3);
                const auto bytes = array.Raw<std::uint8_t>();
                out_.PutBytes(bytes.data(), bytes.size());
                return;
            }
            case ValueKind::Int32:
                out_.Put(9);
                for (std::int32_t v : array.Raw<std::int32_t>()) Int(v);
                return;
            case ValueKind::String:
                out_.Put(48);
                for (const auto& s : array.Boxed()) {
                    // A null item is 0 while an empty string is 32, so the two stay distinct.
                    if (s.IsNull()) out_.Put(0);
                    else String(s.AsString());
                }
                return;
            case ValueKind::Float32: RawFloats(14, array.Raw<float>()); return;
            case ValueKind::Vector2: RawFloats(17, array.Raw<Vector2>()); return;
            case ValueKind::Vector3: RawFloats(18, array.Raw<Vector3>()); return;
            case ValueKind::Vector4: RawFloats(19, array.Raw<Vector4>()); return;
            case ValueKind::Color:
                out_.Put(20);
                out_.Ensure(4 * array.Count());
                for (const Color& c : array.Raw<Color>()) ColorBytes(c);
                return;
            case ValueKind::Color32: {
                out_.Put(21);
                const auto colors = array.Raw<Color32>();
                out_.PutBytes(colors.data(), colors.size_bytes());
                return;
            }
            default:
                // Any value (code 0) and every other element type: the descriptor, then tagged values.
                TypeDescriptor(type);
                for (const auto& item : array.Boxed()) Write(item);
                return;
        }
    }

    // Three Vector2 items give the code and 24 bytes. The cast needs item types made of floats
    // without padding; the floats still go out one by one so that their byte order is fixed.
    template <class T>
    void RawFloats(std::uint8_t code, std::span<const T> items) {
        out_.Put(code);
        out_.Ensure(items.size_bytes());
        FloatsOf(reinterpret_cast<const float*>(items.data()), items.size_bytes() / 4);
    }

    // Writes a record in full at its first appearance and as tag 24 with its number later.
    // Identity is the pointer from Instance, not equal content, so two separate records with the
    // same fields are both written out.
    void Record(const std::shared_ptr<RecordObject>& record) {
        const void* identity = record->Instance();
        if (auto it = usedObjects_.find(identity); it != usedObjects_.end()) {
            out_.Put(24);
            Int(it->second);
            return;
        }
        // The set holds records whose fields are still being written. Meeting one of them again
        // means a cycle: it has no number yet, so it could not be referenced.
        if (!inProgress_.insert(identity).second) {
            throw BinMsgException("The record object " + record->FullName() +
                                  " contains itself; cyclic object graphs cannot be written.");
        }
        const engine::TypeInfo& type = record->Type();
        out_.Put(25);
        // The string table keeps a view of this text, which would dangle if the text were a
        // temporary; so Keep comes before String.
        String(Keep(record->Module()));
        String(Keep(record->FullNameUtf16()));
        std::int32_t count = 0;
        // The count precedes the fields and needs a pass of its own, which must skip the same
        // fields as the loop below.
        for (const auto& field : type.Fields()) count += field.nonSerialized ? 0 : 1;
        Int(count);
        for (const auto& field : type.Fields()) {
            if (field.nonSerialized) continue;
            String(Keep(ToUtf16(field.name)));
            Write(Keep(record->GetField(field)));
        }
        inProgress_.erase(identity);
        // The number is given after the fields, so inner records come first: if A holds B, B gets
        // 0 and A gets 1. Taking it at the start would shift the references.
        usedObjects_.emplace(identity, objectCounter_++);
    }

    // Writes the tag, then the payload, by kind. Containers hold a DepthGuard while their items
    // are written, so nesting that is too deep ends in an exception instead of exhausting the
    // stack.
    void Write(const DynamicValue& value) {
        switch (value.Kind()) {
            case ValueKind::Null: out_.Put(0); return;
            case ValueKind::String: String(value.AsString()); return;
            case ValueKind::Int32: Int(value.As<std::int32_t>()); return;
            case ValueKind::Boolean: out_.Put(value.As<bool>() ? 1 : 2); return;
            case ValueKind::Float32:
                out_.Put(14);
                out_.PutFloatLittle(value.As<float>());
                return;
            case ValueKind::UInt8:
                out_.Put(3);
                out_.Put(value.As<std::uint8_t>());
                return;
            case ValueKind::Map: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                const DynamicMap& map = value.AsMap();
                Head(kMap, map.Count());
                for (const auto& entry : map) {
                    Write(entry.key);  // a string key goes by the string rule, as any string does
                    Write(entry.value);
                }
                return;
            }
            case ValueKind::List: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                const DynamicList& list = value.AsList();
                Head(kList, list.size());
                for (const auto& item : list) Write(item);
                return;
            }
            case ValueKind::Array: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                Array(value.AsArray());
                return;
            }
            case ValueKind::Int16:
                out_.Put(5);
                out_.PutLittle(static_cast<std::uint16_t>(value.As<std::int16_t>()));
                return;
            case ValueKind::UInt16:
                out_.Put(6);
                out_.PutLittle(value.As<std::uint16_t>());
                return;
            case ValueKind::Char:
                out_.Put(4);
                out_.PutLittle(static_cast<std::uint16_t>(value.As<char16_t>()));
                return;
            case ValueKind::Int64:
                out_.Put(12);
                out_.PutLittle(static_cast<std::uint64_t>(value.As<std::int64_t>()));
                return;
            case ValueKind::UInt64:
                out_.Put(13);
                out_.PutLittle(value.As<std::uint64_t>());
                return;
            case ValueKind::UInt32: {
                const std::uint32_t v = value.As<std::uint32_t>();
                if (v <= 0xFFFF) {
                    out_.Put(10);
                    out_.PutLittle(static_cast<std::uint16_t>(v));
                } else {
                    out_.Put(11);
                    out_.PutLittle(v);
                }
                return;
            }
            case ValueKind::Float64:
                out_.Put(15);
                out_.PutDoubleLittle(value.As<double>());
                return;
            case ValueKind::Vector2: out_.Put(17); Floats(value.As<Vector2>()); return;
            case ValueKind::Vector3: out_.Put(18); Floats(value.As<Vector3>()); return;
            case ValueKind::Vector4: out_.Put(19); Floats(value.As<Vector4>()); return;
            case ValueKind::DateTime:
                out_.Put(16);
                out_.PutLittle(SecondsSince1980(value.As<DateTime>()));
                return;
            case ValueKind::Color: out_.Put(20); ColorBytes(value.As<Color>()); return;
            case ValueKind::Color32: {
                out_.Put(21);
                out_.PutBytes(&value.As<Color32>(), 4);
                return;
            }
            case ValueKind::Rect: out_.Put(22); Floats(value.As<Rect>()); return;
            case ValueKind::Quaternion:
                out_.Put(23);
                out_.Put(1);
                Floats(value.As<Quaternion>());
                return;
            case ValueKind::Bounds: {
                const Bounds& b = value.As<Bounds>();
                out_.Put(23);
                out_.Put(0);
                Floats(b.center);
                // The format holds the full size, not the half size: extents of 1, 2, 3 go out as
                // 2, 4, 6.
                Floats(Vector3(b.extents.x * 2, b.extents.y * 2, b.extents.z * 2));
                return;
            }
            case ValueKind::Stack: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                const DynamicStack& stack = value.As<DynamicStack>();
                Head(kArray, stack.Count());
                // This code tells a stack from a queue, which has 39 behind the same head. No
                // element type is written, since the items carry their own tags.
                out_.Put(40);
                for (const auto& item : stack) Write(item);
                return;
            }
            case ValueKind::Queue: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                const DynamicQueue& queue = value.As<DynamicQueue>();
                Head(kArray, queue.Count());
                out_.Put(39);
                for (const auto& item : queue) Write(item);
                return;
            }
            // An opaque value leaves a null in its place, so the count of the list or map around
            // it stays right.
            case ValueKind::Opaque: out_.Put(0); return;
            case ValueKind::Record: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                Record(value.AsRecord());
                return;
            }
        }
    }

    // The string table holds views; strings made during the call (record names,
    // field values) are kept here so that the views stay valid.
    const std::u16string& Keep(std::u16string s) { keptStrings_.push_back(std::move(s)); return keptStrings_.back(); }
    const DynamicValue& Keep(DynamicValue v) { keptValues_.push_back(std::move(v)); return keptValues_.back(); }

    ByteWriter out_;
    // A deque, because appending leaves earlier elements in place. A growing vector would move
    // short strings, whose characters usually lie inside the string object, and break the views.
    std::deque<std::u16string> keptStrings_;
    std::deque<DynamicValue> keptValues_;
    std::uint32_t stringCounter_ = 0;
    std::int32_t objectCounter_ = 0;
    // The keys are views into the input and the kept strings, so the input must stay unchanged
    // until Run returns.
    std::unordered_map<std::u16string_view, std::uint32_t> usedStrings_;
    std::unordered_map<const void*, std::int32_t> usedObjects_;
    std::unordered_set<const void*> inProgress_;
    int depth_ = 0;
};

}  // namespace

// A call starts with empty tables, so numbers do not carry over between messages. The estimate
// affects the first allocation, not the bytes produced.
std::vector<std::uint8_t> BinMsg::Encode(const DynamicValue& value, std::size_t estimateSize) {
    return Writer(estimateSize).Run(value);
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
