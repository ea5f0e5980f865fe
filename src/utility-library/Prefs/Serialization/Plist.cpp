/*
 * Encodes a DynamicValue tree as a binary property list and reads such lists back, whole or one
 * object at a time. Writing walks the tree twice: the first walk fixes the width of references,
 * the second writes children before the containers that refer to them, then come the offset table
 * and the trailer. Reading starts at the trailer: the constructor checks it and the table, after
 * which objects are found by number through OffsetOf. Decode builds a tree through a Reader;
 * GetDict and GetArray open one level and return object numbers to pass to further getters.
 * Malformed input raises PlistException.
 */
#include "utility-library/Prefs/Serialization/Plist.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "utility-library/Prefs/Serialization/ByteReader.h"
#include "utility-library/Prefs/Serialization/ByteWriter.h"
#include "utility-library/Prefs/Serialization/DateTimeCodec.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

// Six skipped bytes, two one-byte widths and three 8-byte numbers: 6 + 2 + 24 = 32.
constexpr std::size_t kTrailerSize = 32;
// Length of the "bplist00" signature, and so also the lowest offset an object can have.
constexpr std::size_t kHeaderSize = 8;
// Counted in UTF-16 units: a string of 255 units is shared, one of 256 is written again at each
// use and never hashed.
constexpr std::size_t kUniqueStringLimit = 256;  // strings shorter than this are written once

// ---- Writer ---------------------------------------------------------------

class Writer {
public:
    // Callable on an rvalue only, because the offsets and the shared strings collected here belong
    // to a single output.
    std::vector<std::uint8_t> Run(const DynamicValue& value) && {
        std::size_t objects = 0;
        std::size_t stringBytes = 0;
        Estimate(value, objects, stringBytes, 0);
        // The width has to be known before the first container is written, since references are
        // stored inside it. The estimate can be too high (it counts repeated strings and skipped
        // nulls) but not too low, so each object number fits: 255 objects give 1 byte, 256 give 2.
        refBytes_ = objects <= 0xFF ? 1 : objects <= 0xFFFF ? 2 : objects <= 0xFFFFFF ? 3 : 4;
        out_ = ByteWriter(stringBytes + 6 * objects + 64);
        out_.PutBytes("bplist00", kHeaderSize);

        std::uint64_t top;
        // Write rejects null, so a null root is written here as a lone null object; nulls inside
        // containers are left out instead.
        if (value.IsNull()) {
            top = NewObject();
            out_.Put(0x00);
        } else {
            top = static_cast<std::uint64_t>(Write(value));
        }

        // The table begins where the objects end. Object offsets are all smaller than this
        // position, so the width that holds it holds them too: a table at 300 needs 2-byte
        // offsets.
        const std::size_t tablePosition = out_.Position();
        const std::size_t offsetBytes = tablePosition <= 0xFF ? 1 : tablePosition <= 0xFFFF ? 2
                                        : tablePosition <= 0xFFFFFF                        ? 3
                                                                                           : 4;
        out_.Ensure(offsets_.size() * offsetBytes + kTrailerSize);
        for (std::size_t offset : offsets_) out_.PutBig(offset, offsetBytes);
        // The trailer, in the order the constructor reads it back: six zero bytes, the two widths,
        // the object count, the top object and the table position.
        for (int i = 0; i < 6; ++i) out_.Put(0);
        out_.Put(static_cast<std::uint8_t>(offsetBytes));
        out_.Put(static_cast<std::uint8_t>(refBytes_));
        out_.PutBig(static_cast<std::uint64_t>(offsets_.size()));
        out_.PutBig(top);
        out_.PutBig(static_cast<std::uint64_t>(tablePosition));
        return std::move(out_).Finish();
    }

private:
    // Runs before Write and descends into the same containers, so a tree that is too deep is
    // refused before any of its objects are written. Both totals are accumulated through the
    // reference parameters.
    void Estimate(const DynamicValue& value, std::size_t& objects, std::size_t& stringBytes, int depth) {
        if (depth > kMaxNestingDepth) {
            throw PlistException("Containers are nested more than " + std::to_string(kMaxNestingDepth) +
                                 " levels deep.");
        }
        ++objects;
        switch (value.Kind()) {
            case ValueKind::String: stringBytes += value.AsString().size(); break;
            case ValueKind::List:
                for (const auto& item : value.AsList()) {
                    // Room for a reference to the item; a map entry below adds 4, for its key and
                    // its value.
                    stringBytes += 2;
                    Estimate(item, objects, stringBytes, depth + 1);
                }
                break;
            case ValueKind::Map:
                for (const auto& entry : value.AsMap()) {
                    // The key is an object of its own, while the value is counted by the recursive
                    // call.
                    ++objects;
                    stringBytes += 4;
                    if (entry.key.Kind() == ValueKind::String) stringBytes += entry.key.AsString().size();
                    Estimate(entry.value, objects, stringBytes, depth + 1);
                }
                break;
            default: break;
        }
    }

    // Must be called right before the object's marker is written and after its children are done,
    // because it records the current position as the object's offset. The returned number is the
    // index of that offset in the table.
    std::int32_t NewObject() {
        offsets_.push_back(out_.Position());
        return static_cast<std::int32_t>(offsets_.size() - 1);
    }

    // A marker with a count in its low nibble, or F and an integer object.
    void Marker(std::uint8_t type, std::size_t count) {
        // A nibble of 15 announces a separate count, so 14 is the largest count stored inline. A
        // list of 20 items starts AF 10 14, a list of 3 starts A3.
        if (count < 15) {
            out_.Put(static_cast<std::uint8_t>(type | count));
        } else {
            out_.Put(static_cast<std::uint8_t>(type | 0x0F));
            Unsigned(count);
        }
    }

    // Picks the narrowest form that fits: 200 becomes 10 C8, 300 becomes 11 01 2C. Integers of 1,
    // 2 and 4 bytes are read back as unsigned but 8-byte ones as signed, so a value above the
    // signed 64-bit maximum needs the 16-byte form.
    void Unsigned(std::uint64_t v) {
        if (v <= 0xFF) {
            out_.Put(0x10);
            out_.Put(static_cast<std::uint8_t>(v));
        } else if (v <= 0xFFFF) {
            out_.Put(0x11);
            out_.PutBig(static_cast<std::uint16_t>(v));
        } else if (v <= 0xFFFFFFFFull) {
            out_.Put(0x12);
            out_.PutBig(static_cast<std::uint32_t>(v));
        } else if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            out_.Put(0x13);
            out_.PutBig(v);
        } else {
            out_.Put(0x14);  // 16 bytes, the high half zero
            out_.PutBig(std::uint64_t{0});
            out_.PutBig(v);
        }
    }

    void Signed(std::int64_t v) {
        if (v >= 0) {
            Unsigned(static_cast<std::uint64_t>(v));
        } else {
            // A negative number takes 8 bytes however small it is, since the shorter widths are
            // read as unsigned: -1 stored in one byte would come back as 255.
            out_.Put(0x13);
            out_.PutBig(static_cast<std::uint64_t>(v));
        }
    }

    // Copies the bit pattern of the double and writes it big-endian. Float32 values are widened
    // before they get here, so they come back as Float64.
    void Real(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        out_.Put(0x23);
        out_.PutBig(bits);
    }

    // Returns the number of an object with this text, reusing an earlier one for short strings. It
    // tries the one-byte form first and falls back to UTF-16 when a unit is not ASCII.
    std::int32_t String(const std::u16string& s) {
        const bool unique = s.size() < kUniqueStringLimit;
        if (unique) {
            auto it = usedStrings_.find(s);
            if (it != usedStrings_.end()) return it->second;
        }
        const std::int32_t number = NewObject();
        const std::size_t markerAt = out_.Position();
        Marker(0x50, s.size());
        // Room is reserved first because the text is written straight through the cursor.
        out_.Ensure(s.size());
        if (WriteAsciiPrefix(s, out_.Cursor()) == s.size()) {
            out_.Advance(s.size());
        } else {
            // Going back to the marker discards the ASCII attempt. The offset recorded by
            // NewObject stays right, as the second marker starts at the same position. The count
            // is again in units, not bytes.
            out_.Rewind(markerAt);
            Marker(0x60, s.size());
            out_.Ensure(2 * s.size());
            const char16_t* units = s.data();
            const std::size_t n = s.size();
            std::uint8_t* p = out_.Cursor();
            for (std::size_t i = 0; i < n; ++i) {  // big-endian UTF-16
                p[2 * i] = static_cast<std::uint8_t>(units[i] >> 8);
                p[2 * i + 1] = static_cast<std::uint8_t>(units[i]);
            }
            out_.Advance(2 * n);
        }
        // The map's key is a view of s, which belongs to the tree being encoded. That tree must
        // stay alive and unchanged until Run returns.
        if (unique) usedStrings_.emplace(s, number);
        return number;
    }

    // Uses the width fixed in Run, which is the one the trailer declares; a reader could not split
    // the list with any other.
    void Refs(const std::vector<std::int32_t>& refs) {
        out_.Ensure(refs.size() * refBytes_);
        for (std::int32_t r : refs) out_.PutBig(static_cast<std::uint32_t>(r), refBytes_);
    }

    [[noreturn]] static void Unsupported(const DynamicValue& value) {
        throw PlistException("Not found type for: " + value.ToString());
    }

    // Writes the value, with any children first, and returns its object number for the parent's
    // reference list. Kinds without a case here raise PlistException.
    std::int32_t Write(const DynamicValue& value) {
        switch (value.Kind()) {
            case ValueKind::String: return String(value.AsString());
            case ValueKind::Boolean: {
                const std::int32_t n = NewObject();
                out_.Put(value.As<bool>() ? 0x09 : 0x08);
                return n;
            }
            case ValueKind::Int32:
            case ValueKind::UInt8:
            case ValueKind::Int16:
            case ValueKind::UInt16:
            case ValueKind::UInt32:
            case ValueKind::Int64: {
                // The integer kind is not stored: the value is widened, then Signed picks a width
                // by size. A UInt8 or Int64 holding 5 therefore comes back as Int32 5.
                std::int64_t v = 0;
                switch (value.Kind()) {
                    case ValueKind::Int32: v = value.As<std::int32_t>(); break;
                    case ValueKind::UInt8: v = value.As<std::uint8_t>(); break;
                    case ValueKind::Int16: v = value.As<std::int16_t>(); break;
                    case ValueKind::UInt16: v = value.As<std::uint16_t>(); break;
                    case ValueKind::UInt32: v = value.As<std::uint32_t>(); break;
                    default: v = value.As<std::int64_t>(); break;
                }
                const std::int32_t n = NewObject();
                Signed(v);
                return n;
            }
            case ValueKind::UInt64: {
                const std::int32_t n = NewObject();
                Unsigned(value.As<std::uint64_t>());
                return n;
            }
            case ValueKind::Float32:
            case ValueKind::Float64: {
                const std::int32_t n = NewObject();
                Real(value.Kind() == ValueKind::Float32 ? value.As<float>() : value.As<double>());
                return n;
            }
            case ValueKind::DateTime: {
                const std::int32_t n = NewObject();
                const double seconds = SecondsSince2001(value.As<DateTime>());
                std::uint64_t bits;
                std::memcpy(&bits, &seconds, 8);
                out_.Put(0x33);
                out_.PutBig(bits);
                return n;
            }
            case ValueKind::Array: {
                const TypedArray& array = value.AsArray();
                // Byte arrays of one dimension become data objects; arrays of other element types
                // or ranks are refused.
                if (array.Rank() != 1 || array.Type().Kind() != ValueKind::UInt8) Unsupported(value);
                const auto bytes = array.Raw<std::uint8_t>();
                const std::int32_t n = NewObject();
                Marker(0x40, bytes.size());
                out_.PutBytes(bytes.data(), bytes.size());
                return n;
            }
            case ValueKind::List: {
                DepthGuard<PlistException> guard(depth_, kMaxNestingDepth);
                std::vector<std::int32_t> refs;
                refs.reserve(value.AsList().size());
                for (const auto& item : value.AsList()) {
                    // Nulls are dropped, so later items move up: [1, null, 2] is stored and read
                    // back as [1, 2].
                    if (!item.IsNull()) refs.push_back(Write(item));
                }
                // Taken after the children, whose bytes would otherwise land between this list's
                // marker and its references.
                const std::int32_t n = NewObject();
                Marker(0xA0, refs.size());
                Refs(refs);
                return n;
            }
            case ValueKind::Map: {
                DepthGuard<PlistException> guard(depth_, kMaxNestingDepth);
                const DynamicMap& map = value.AsMap();
                std::vector<std::int32_t> keys;
                std::vector<std::int32_t> values;
                keys.reserve(map.Count());
                values.reserve(map.Count());
                for (const auto& entry : map) {
                    // Comes before the key check, so an entry with a null value is skipped even if
                    // its key is not a string.
                    if (entry.value.IsNull()) continue;
                    if (entry.key.Kind() != ValueKind::String) {
                        throw PlistException("A property list dictionary key must be a string, not a " +
                                             std::string(Serialization::ToString(entry.key.Kind())) + ".");
                    }
                    keys.push_back(String(entry.key.AsString()));
                    values.push_back(Write(entry.value));
                }
                const std::int32_t n = NewObject();
                // The form of the count follows the size of the map with its null entries
                // included. With 16 entries of which 3 are null, this writes DF 10 0D where Marker
                // would write DD; Reader::Count takes both forms as 13.
                if (map.Count() >= 15 && keys.size() < 15) {
                    out_.Put(0xDF);
                    Unsigned(keys.size());
                } else {
                    Marker(0xD0, keys.size());
                }
                // All keys come first, then all values in the same order; the reader pairs
                // reference i with reference n + i.
                Refs(keys);
                Refs(values);
                return n;
            }
            default: Unsupported(value);
        }
    }

    ByteWriter out_{0};
    // Position of each object in the output, indexed by object number; written out as the offset
    // table.
    std::vector<std::size_t> offsets_;
    // Short strings already written, mapped to their object numbers.
    std::unordered_map<std::u16string_view, std::int32_t> usedStrings_;
    std::size_t refBytes_ = 1;
    int depth_ = 0;
};

// A big-endian number of 1 to 8 bytes; the common widths of references and
// offsets are read without a loop.
std::size_t BigEndian(const std::uint8_t* p, std::size_t width) {
    // Does no bounds check: the caller must know that width bytes are readable at p. The bytes 01
    // 2C at width 2 give 1 * 256 + 44 = 300.
    switch (width) {
        case 1: return p[0];
        case 2: return (std::size_t{p[0]} << 8) | p[1];
        case 3: return (std::size_t{p[0]} << 16) | (std::size_t{p[1]} << 8) | p[2];
        default: {
            std::uint64_t v = 0;
            for (std::size_t k = 0; k < width; ++k) v = (v << 8) | p[k];
            return static_cast<std::size_t>(v);
        }
    }
}

// Covers both string forms, 0x5n for ASCII and 0x6n for UTF-16.
bool IsString(std::uint8_t marker) { return marker >= 0x50 && marker <= 0x6F; }

}  // namespace

// ---- Reader -----------------------------------------------------------------

class Plist::Reader {
public:
    // The budget limits how many values and keys one Reader produces: 5,024 for a 1,000-byte
    // input. Shared references need such a limit. If each of 30 lists refers twice to the next,
    // about 30 objects expand to 2^30 values without any cycle.
    explicit Reader(const Plist& plist)
        : plist_(plist), state_(plist.count_, 0), budget_(4 * plist.data_.size() + 1024) {}

    // Builds the value of an object and, recursively, of what it refers to. The number must
    // already be known to be in range, because KnownText indexes state_ with it before At checks
    // it; Reference, the constructor's check of the top object and MarkerOf in GetHashtable see to
    // that.
    DynamicValue Value(std::int32_t object) {
        if (budget_-- == 0) throw PlistException("The property list expands far beyond its size.");
        if (const std::u16string* text = KnownText(object)) return *text;
        ByteReader<PlistException> in = At(object);
        const std::uint8_t marker = in.U8();
        const unsigned high = marker >> 4;
        const unsigned low = marker & 0x0F;
        switch (high) {
            // 0x00 is null and 0x09 is true; the other markers of this group read as false.
            case 0x0:
                if (marker == 0x00) return {};
                return marker == 0x09;
            case 0x1: return Integer(in, low);
            case 0x2: return Real(in, low);
            // A marker of this group other than 0x33 gives a default DateTime, not an error.
            case 0x3: return marker == 0x33 ? DynamicValue(Date(in)) : DynamicValue(DateTime());
            case 0x4: {
                const std::size_t n = Count(in, low, 1);
                const std::uint8_t* p = in.Take(n);
                return TypedArray::Bytes(std::vector<std::uint8_t>(p, p + n));
            }
            case 0x5:
            case 0x6: return NewText(object, in, marker);
            case 0xA: {
                // Stays in scope while the items are read, so that an item leading back to this
                // list is noticed.
                Enter enter(*this, object);
                const std::size_t n = Count(in, low, plist_.refSize_);
                const std::uint8_t* refs = in.Take(n * plist_.refSize_);
                DynamicList items;
                items.reserve(n);
                // refs points into the input, so it stays usable while nested calls read elsewhere
                // with readers of their own.
                for (std::size_t i = 0; i < n; ++i) items.push_back(Value(Reference(refs, i)));
                return items;
            }
            case 0xD: {
                Enter enter(*this, object);
                const std::size_t n = Count(in, low, 2 * plist_.refSize_);
                const std::uint8_t* refs = in.Take(2 * n * plist_.refSize_);
                std::vector<MapEntry> entries;
                entries.reserve(n);
                for (std::size_t i = 0; i < n; ++i) {
                    // The reference survives the recursive call below: capacity for n entries is
                    // reserved, and nested dictionaries fill their own vectors.
                    MapEntry& entry = entries.emplace_back();  // filled in place: no entry is moved
                    entry.key = KeyString(Reference(refs, i));
                    entry.value = Value(Reference(refs, n + i));
                }
                return DynamicMap(std::move(entries));
            }
            // Object types without a case read as null, so they do not make the rest of the list
            // unreadable.
            default: return {};
        }
    }

    // The object number of the i-th reference of a reference list.
    std::int32_t Reference(const std::uint8_t* refs, std::size_t i) const {
        const std::size_t number = BigEndian(refs + i * plist_.refSize_, plist_.refSize_);
        // count_ is at most the 32-bit signed maximum, so a number that passes this check also
        // survives the cast.
        if (number >= plist_.count_) throw PlistException("An object reference points past the offset table.");
        return static_cast<std::int32_t>(number);
    }

    // Reads the text directly, without the text cache or the budget; GetString uses it for a
    // single ASCII object.
    std::u16string String(std::int32_t object) {
        ByteReader<PlistException> in = At(object);
        const std::uint8_t marker = in.U8();
        return Text(in, marker);
    }

    // The text of a string object whose marker was just read.
    std::u16string Text(ByteReader<PlistException>& in, std::uint8_t marker) {
        // A marker that is not 0x5n is taken as UTF-16, so callers must have ruled out other
        // types. The count is in characters: 53 is followed by 3 bytes, 63 by 6.
        const unsigned low = marker & 0x0F;
        if ((marker >> 4) == 0x5) {
            const std::size_t n = Count(in, low, 1);
            return AsciiOf(in.Take(n), n);
        }
        const std::size_t n = Count(in, low, 2);
        return Utf16BigEndian(in.Take(2 * n), n);
    }

    static std::u16string Utf16BigEndian(const std::uint8_t* p, std::size_t n) {
        std::u16string text(n, u'\0');
        for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char16_t>((p[2 * i] << 8) | p[2 * i + 1]);
        return text;
    }

    // Like Value, but insists on a string. Either path charges the budget once, so repeated keys
    // count even when their text comes from the cache.
    std::u16string KeyString(std::int32_t object) {
        if (const std::u16string* text = KnownText(object)) {
            if (budget_-- == 0) throw PlistException("The property list expands far beyond its size.");
            return *text;
        }
        ByteReader<PlistException> in = At(object);
        const std::uint8_t marker = in.U8();
        if (!IsString(marker)) throw PlistException("A dictionary key is not a string.");
        if (budget_-- == 0) throw PlistException("The property list expands far beyond its size.");
        return NewText(object, in, marker);
    }

    // Writers share equal strings (keys, names repeated across records): a string
    // object met a second time is kept, if its text is short enough to live inside
    // the string itself (no allocation to copy it), and copied from then on.
    const std::u16string* KnownText(std::int32_t object) const {
        // Excludes 0, kSeenOnce and kReading, which are not indexes. The pointer goes into texts_,
        // which may reallocate when it grows, so callers copy the text at once.
        const std::uint32_t state = state_[static_cast<std::size_t>(object)];
        return state != 0 && state < kSeenOnce ? &texts_[state - 1] : nullptr;
    }

    std::u16string NewText(std::int32_t object, ByteReader<PlistException>& in, std::uint8_t marker) {
        std::u16string text = Text(in, marker);
        // The capacity of an empty string is what it holds without allocating.
        static const std::size_t inlineUnits = std::u16string().capacity();
        std::uint32_t& state = state_[static_cast<std::size_t>(object)];
        // A short text passes through three states: 0 becomes kSeenOnce on the first read, then
        // the second read stores the text and sets state to its index plus one, for example 1 for
        // texts_[0]. Later reads stop at KnownText. Longer texts stay at 0 and are decoded each
        // time.
        if (text.size() <= inlineUnits) {
            if (state == kSeenOnce) {
                texts_.push_back(text);
                state = static_cast<std::uint32_t>(texts_.size());
            } else {
                state = kSeenOnce;
            }
        }
        return text;
    }

    std::uint8_t MarkerOf(std::int32_t object) { return At(object).U8(); }

    // Gives each object a separate reader, so following a reference does not disturb the position
    // in the parent.
    ByteReader<PlistException> At(std::int32_t object) const {
        return ByteReader<PlistException>(plist_.data_, plist_.OffsetOf(object));
    }

    // The count of a marker's low nibble, or of the integer object after an F.
    std::size_t Count(ByteReader<PlistException>& in, unsigned low, std::size_t bytesPerItem) {
        std::uint64_t n = low;
        if (low == 0x0F) {
            const std::uint8_t marker = in.U8();
            // The low digit is the power of two of the width, so 0 to 3 mean 1, 2, 4 or 8 bytes.
            // After AF, the bytes 11 01 2C select 2 bytes and give 300.
            if ((marker >> 4) != 0x1 || (marker & 0x0F) > 3) {
                throw PlistException("A count is not an integer of 1 to 8 bytes.");
            }
            n = in.Big(std::size_t{1} << (marker & 0x0F));
        }
        // Done while n still has 64 bits, before callers multiply it by an item size or reserve
        // memory for it.
        in.NeedItems(n, bytesPerItem);
        return static_cast<std::size_t>(n);
    }

    // Reads a whole reference list into checked object numbers. With perItem 2, for a dictionary,
    // the first half are keys and the second half values.
    std::vector<std::int32_t> References(ByteReader<PlistException>& in, std::size_t count, std::size_t perItem) {
        std::vector<std::int32_t> refs(count * perItem);
        for (auto& r : refs) {
            const std::uint64_t number = in.Big(plist_.refSize_);
            if (number >= plist_.count_) {
                throw PlistException("An object reference points past the offset table.");
            }
            r = static_cast<std::int32_t>(number);
        }
        return refs;
    }

    // Signedness depends on the width: 1, 2 and 4 bytes are unsigned, 8 bytes signed. FF in one
    // byte is 255, while eight bytes of FF are -1.
    static DynamicValue Integer(ByteReader<PlistException>& in, unsigned low) {
        if (low > 4) throw PlistException("An integer wider than 16 bytes.");
        const std::size_t width = std::size_t{1} << low;
        if (width == 16) {
            // The high half must be zero, which leaves the unsigned 64-bit values that
            // Writer::Unsigned stores this way and refuses negative 16-byte numbers.
            if (in.Big(8) != 0) throw PlistException("An integer outside the 64-bit range.");
            const std::uint64_t v = in.Big(8);
            return Narrow(v);
        }
        const std::uint64_t raw = in.Big(width);
        if (width == 8) {
            const auto v = static_cast<std::int64_t>(raw);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(v);
            }
            return v;
        }
        return Narrow(raw);
    }

    // Returns the first of Int32, Int64 and UInt64 that can hold v: 2147483647 is an Int32,
    // 2147483648 an Int64.
    static DynamicValue Narrow(std::uint64_t v) {
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(v);
        }
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(v);
        }
        return v;
    }

    // Accepts reals of 4 bytes (low 2) and 8 bytes (low 3), and throws for other widths.
    static double RealValue(ByteReader<PlistException>& in, unsigned low) {
        if (low == 2) {
            const auto bits = static_cast<std::uint32_t>(in.Big(4));
            float f;
            std::memcpy(&f, &bits, 4);
            return f;
        }
        if (low == 3) {
            const std::uint64_t bits = in.Big(8);
            double d;
            std::memcpy(&d, &bits, 8);
            return d;
        }
        throw PlistException("A real of " + std::to_string(std::size_t{1} << std::min(low, 8u)) +
                             " bytes cannot be read.");
    }

    // Gives a Float64 for both widths, since RealValue has already widened a 4-byte real.
    static DynamicValue Real(ByteReader<PlistException>& in, unsigned low) { return RealValue(in, low); }

    // Expects the 0x33 marker to have been read; what follows is an 8-byte real counting seconds
    // from 2001.
    static DateTime Date(ByteReader<PlistException>& in) {
        const double seconds = RealValue(in, 3);
        const auto date = FromSecondsSince2001(seconds);
        if (!date) throw PlistException("A date outside the years 1 to 9999.");
        return *date;
    }

private:
    // Marks a container as being read, to detect reference cycles.
    class Enter {
    public:
        // The destructor does not run when a constructor throws. The cycle check therefore comes
        // before anything is changed, and the depth check takes back its own increment.
        Enter(Reader& reader, std::int32_t object) : reader_(reader), object_(static_cast<std::size_t>(object)) {
            if (reader_.state_[object_] == kReading) throw PlistException("The property list has a reference cycle.");
            if (++reader_.depth_ > kMaxNestingDepth) {
                --reader_.depth_;
                throw PlistException("Containers are nested more than " + std::to_string(kMaxNestingDepth) +
                                     " levels deep.");
            }
            reader_.state_[object_] = kReading;
        }
        ~Enter() {
            // Back to 0 rather than to a "done" mark: a container shared by two parents is not a
            // cycle and must be readable again.
            reader_.state_[object_] = 0;
            --reader_.depth_;
        }

    private:
        Reader& reader_;
        std::size_t object_;
    };

    // Per object: 0 when not met yet, kReading while a container is read (to
    // detect cycles), kSeenOnce for a short string read once, else 1 + the index
    // of its text in texts_.
    static constexpr std::uint32_t kReading = 0xFFFFFFFF;
    // The two highest values are reserved. An index plus one cannot reach them, because texts_
    // holds at most one text per object and the object count is limited to the 32-bit signed
    // maximum.
    static constexpr std::uint32_t kSeenOnce = 0xFFFFFFFE;
    const Plist& plist_;
    std::vector<std::uint32_t> state_;
    std::vector<std::u16string> texts_;
    // Values and keys that may still be produced; reaching zero raises PlistException.
    std::size_t budget_;
    int depth_ = 0;
};

// ---- Plist ----------------------------------------------------------------------

std::vector<std::uint8_t> Plist::Encode(const DynamicValue& value) { return Writer().Run(value); }

DynamicValue Plist::Decode(std::span<const std::uint8_t> bytes) {
    // Up to 32 bytes of input, including none, decode as null. Inputs of 33 to 39 bytes go on to
    // the constructor, which throws because header and trailer need 40.
    if (bytes.size() <= kTrailerSize) return {};
    return Plist(bytes).Decode();
}

Plist::Plist(std::span<const std::uint8_t> bytes) : data_(bytes) {
    if (bytes.size() < kHeaderSize + kTrailerSize) throw PlistException("The input is too short for a property list.");
    ByteReader<PlistException> trailer(bytes, bytes.size() - kTrailerSize);
    trailer.Skip(6);
    offsetBytes_ = trailer.U8();
    refSize_ = trailer.U8();
    const std::uint64_t count = trailer.Big(8);
    const std::uint64_t top = trailer.Big(8);
    const std::uint64_t table = trailer.Big(8);
    // Checked before the table test below, which divides by offsetBytes_.
    if (offsetBytes_ < 1 || offsetBytes_ > 8 || refSize_ < 1 || refSize_ > 8) {
        throw PlistException("The trailer gives an offset or reference width outside 1 to 8 bytes.");
    }
    const std::size_t tableLimit = bytes.size() - kTrailerSize;
    if (count == 0 || top >= count) throw PlistException("The trailer's top object is not below its object count.");
    // The order matters: table is held to tableLimit before it is subtracted, and dividing avoids
    // the overflow that count * offsetBytes_ could cause. In a 100-byte input the limit is 68, so
    // a table at 60 with 1-byte offsets has room for 8 objects. Object numbers are 32-bit signed,
    // hence the last condition.
    if (table < kHeaderSize || table > tableLimit || count > (tableLimit - table) / offsetBytes_ ||
        count > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw PlistException("The trailer's offset table does not fit the file.");
    }
    table_ = static_cast<std::size_t>(table);
    count_ = static_cast<std::size_t>(count);
    ByteReader<PlistException> in(bytes, table_);
    // Goes through the whole table once, so OffsetOf can later return an offset without checking
    // it. Each object must start after the header and before the table.
    for (std::size_t i = 0; i < count_; ++i) {
        const std::uint64_t at = in.Big(offsetBytes_);
        if (at < kHeaderSize || at >= table) throw PlistException("An object offset lies outside the object area.");
    }
    top_ = static_cast<std::int32_t>(top);
}

// Rejects numbers outside the table, negative ones included, which covers numbers passed straight
// to the public getters.
std::size_t Plist::OffsetOf(std::int32_t object) const {
    if (object < 0 || static_cast<std::size_t>(object) >= count_) {
        throw PlistException("An object number lies beyond the offset table.");
    }
    return BigEndian(data_.data() + table_ + static_cast<std::size_t>(object) * offsetBytes_, offsetBytes_);
}

DynamicValue Plist::Decode() const { return Reader(*this).Value(top_); }

// Opens one level: keys are decoded, values stay object numbers for the other getters. A negative
// number selects the top object; an object that is not a dictionary gives nullopt.
std::optional<std::vector<Plist::KeyValue>> Plist::GetDict(std::int32_t object) const {
    if (object < 0) object = top_;
    Reader reader(*this);
    auto in = reader.At(object);
    const std::uint8_t marker = in.U8();
    if ((marker >> 4) != 0xD) return std::nullopt;
    const auto refs = reader.References(in, reader.Count(in, marker & 0x0F, 2 * refSize_), 2);
    const std::size_t n = refs.size() / 2;
    std::vector<KeyValue> entries(n);
    for (std::size_t i = 0; i < n; ++i) entries[i] = KeyValue{reader.KeyString(refs[i]), refs[n + i]};
    return entries;
}

// Returns the object numbers of the items without reading the items; a negative number selects the
// top object here too.
std::optional<std::vector<std::int32_t>> Plist::GetArray(std::int32_t object) const {
    if (object < 0) object = top_;
    Reader reader(*this);
    auto in = reader.At(object);
    const std::uint8_t marker = in.U8();
    if ((marker >> 4) != 0xA) return std::nullopt;
    return reader.References(in, reader.Count(in, marker & 0x0F, refSize_), 1);
}

std::optional<DynamicMap> Plist::GetHashtable(std::int32_t object) const {
    if (object < 0) object = top_;
    Reader reader(*this);
    // MarkerOf also checks the range, which Value relies on. Once the marker is 0xD, Value returns
    // a map, so AsMap cannot throw, and the map is moved out before the temporary is destroyed.
    if ((reader.MarkerOf(object) >> 4) != 0xD) return std::nullopt;
    return std::move(reader.Value(object).AsMap());
}

// A negative number does not mean the top object here or in the getters below; OffsetOf throws for
// it.
std::optional<std::u16string> Plist::GetString(std::int32_t object) const {
    Reader reader(*this);
    const std::uint8_t marker = reader.MarkerOf(object);
    if (marker < 0x40 || marker > 0x6F) return std::nullopt;
    if ((marker >> 4) == 0x5) return reader.String(object);
    // Data and UTF-16 markers both read as UTF-16 units.
    auto in = reader.At(object);
    in.Skip(1);
    const std::size_t n = reader.Count(in, marker & 0x0F, 2);
    return Reader::Utf16BigEndian(in.Take(2 * n), n);
}

// Integers and reals that do not fit 32 bits give the smallest 32-bit integer, which a stored
// -2147483648 also gives. Objects that are not numbers give 0.
std::int32_t Plist::GetInt(std::int32_t object) const {
    constexpr std::int32_t kInvalid = std::numeric_limits<std::int32_t>::min();
    Reader reader(*this);
    auto in = reader.At(object);
    const std::uint8_t marker = in.U8();
    if ((marker >> 4) == 0x1) {
        const DynamicValue v = Reader::Integer(in, marker & 0x0F);
        if (const auto* i = v.TryGet<std::int32_t>()) return *i;
        return kInvalid;
    }
    if ((marker >> 4) == 0x2) {
        const double d = Reader::RealValue(in, marker & 0x0F);
        // Tested before the cast, which is undefined for values out of range. The cast drops the
        // fraction, so the limits lie one past the range: 2147483647.9 is accepted and becomes
        // 2147483647.
        if (!std::isfinite(d) || d <= -2147483649.0 || d >= 2147483648.0) return kInvalid;
        return static_cast<std::int32_t>(d);
    }
    return 0;
}

// Takes reals and integers of any readable width; integers beyond 2^53 may be rounded. Objects
// that are not numbers give 0.0.
double Plist::GetNumber(std::int32_t object) const {
    Reader reader(*this);
    auto in = reader.At(object);
    const std::uint8_t marker = in.U8();
    if ((marker >> 4) == 0x2) return Reader::RealValue(in, marker & 0x0F);
    if ((marker >> 4) == 0x1) {
        const DynamicValue v = Reader::Integer(in, marker & 0x0F);
        if (const auto* i = v.TryGet<std::int32_t>()) return *i;
        if (const auto* l = v.TryGet<std::int64_t>()) return static_cast<double>(*l);
        return static_cast<double>(v.As<std::uint64_t>());
    }
    return 0.0;
}

// True for the marker 0x09 alone: an integer object holding 1 reads as false.
bool Plist::GetBool(std::int32_t object) const { return Reader(*this).MarkerOf(object) == 0x09; }

// An object without the 0x33 marker gives a default DateTime, while a date that cannot be
// represented throws.
engine::DateTime Plist::GetDate(std::int32_t object) const {
    Reader reader(*this);
    auto in = reader.At(object);
    if (in.U8() != 0x33) return DateTime();
    return Reader::Date(in);
}

// Returns a copy of the bytes. An empty data object gives an empty vector, which differs from the
// nullopt of another type.
std::optional<std::vector<std::uint8_t>> Plist::GetData(std::int32_t object) const {
    Reader reader(*this);
    auto in = reader.At(object);
    const std::uint8_t marker = in.U8();
    if ((marker >> 4) != 0x4) return std::nullopt;
    const std::size_t n = reader.Count(in, marker & 0x0F, 1);
    const std::uint8_t* p = in.Take(n);
    return std::vector<std::uint8_t>(p, p + n);
}

// Searches in order, so the first of several equal keys wins. The result points into dict and is
// valid as long as that vector is neither changed nor destroyed.
const Plist::KeyValue* Plist::Find(std::u16string_view key, const std::vector<KeyValue>& dict) const {
    for (const auto& entry : dict) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

// The entries must come from this same Plist, because their values are object numbers within it. A
// missing key and a value of another type both give nullopt.
std::optional<std::vector<Plist::KeyValue>> Plist::GetDict(std::u16string_view key,
                                                           const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetDict(e->Value) : std::nullopt;
}
std::optional<std::vector<std::int32_t>> Plist::GetArray(std::u16string_view key,
                                                         const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetArray(e->Value) : std::nullopt;
}
std::optional<std::u16string> Plist::GetString(std::u16string_view key, const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetString(e->Value) : std::nullopt;
}
// A missing key gives 0, as does a value that is not a number; one out of range gives the smallest
// 32-bit integer.
std::int32_t Plist::GetInt(std::u16string_view key, const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetInt(e->Value) : 0;
}
double Plist::GetNumber(std::u16string_view key, const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetNumber(e->Value) : 0.0;
}
// An absent key cannot be told from a stored false; use Find where that matters.
bool Plist::GetBool(std::u16string_view key, const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetBool(e->Value) : false;
}
// A missing key gives the same default DateTime as a value that is not a date.
engine::DateTime Plist::GetDate(std::u16string_view key, const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetDate(e->Value) : DateTime();
}
std::optional<std::vector<std::uint8_t>> Plist::GetData(std::u16string_view key,
                                                        const std::vector<KeyValue>& dict) const {
    const KeyValue* e = Find(key, dict);
    return e ? GetData(e->Value) : std::nullopt;
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
