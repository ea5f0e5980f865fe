// The reader of tagged binary messages. It reads everything the writer writes
// and a few forms the writer never produces, so that foreign and damaged files
// behave in a fixed way: unknown tags and element codes read as null.
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#include "utility-library/Prefs/Serialization/BinMsg.h"
#include "utility-library/Prefs/Serialization/ByteReader.h"
#include "utility-library/Prefs/Serialization/DateTimeCodec.h"
#include "utility-library/Prefs/Serialization/RecordObject.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

// Turns the bytes of one message back into a value by recursive descent. DecodePrefix builds a
// Reader over the whole input, and Read takes one tag and either finishes a scalar or goes on to a
// string, list, map, array or record, which call Read again for their parts. All of them advance
// one shared cursor, and strings and records are numbered as they are passed, so the order of
// reads decides what a later back-reference means. Reading a part early, late or not at all shifts
// both the position and the numbering for everything after it.
constexpr std::size_t kHeaderSize = 6;
constexpr std::uint32_t kMaxStrings = 65536;

// One instance reads one message, because the tables, the cursor and the depth counter are not
// reset. The input must outlive the instance: string slots keep pointers into it.
class Reader {
public:
    // Needs at least two bytes, which DecodePrefix ensures with its length check. The string
    // capacity is a limit that Enter enforces: header byte 0 allows 256 strings, and 255 allows
    // 65536, which equals kMaxStrings.
    explicit Reader(std::span<const std::uint8_t> bytes)
        : data_(bytes), in_(bytes, kHeaderSize), stringCapacity_((static_cast<std::size_t>(bytes[0]) + 1) * 256) {
        // Merely a reservation. Unlike the string size, the announced number of objects is not
        // enforced, and the vector grows past it if need be.
        objects_.reserve((static_cast<std::size_t>(bytes[1]) + 1) * 256);
    }

    // How much of the input the message took so far.
    std::size_t Position() const noexcept { return in_.Position(); }

    // Tags 0 to 31 are complete in the first switch, so what reaches Count is 32 or more. There
    // the top three bits give the kind and the low five begin the count.
    DynamicValue Read() {
        const std::uint8_t tag = in_.U8();
        switch (tag) {
            case 0: return {};
            case 1: return true;
            case 2: return false;
            case 3: return in_.U8();
            case 4: return static_cast<char16_t>(in_.Little<std::uint16_t>());
            case 5: return static_cast<std::int16_t>(in_.Little<std::uint16_t>());
            case 6: return in_.Little<std::uint16_t>();
            // The integer tags give the stored width, while the result has the declared type. Tag
            // 7 is an unsigned byte, 0 to 255, and tag 8 is sign-extended, so the bytes FE FF give
            // -2; both yield a 32-bit integer.
            case 7: return static_cast<std::int32_t>(in_.U8());
            case 8: return static_cast<std::int32_t>(static_cast<std::int16_t>(in_.Little<std::uint16_t>()));
            case 9: return static_cast<std::int32_t>(in_.Little<std::uint32_t>());
            case 10: return static_cast<std::uint32_t>(in_.Little<std::uint16_t>());
            case 11: return in_.Little<std::uint32_t>();
            case 12: return static_cast<std::int64_t>(in_.Little<std::uint64_t>());
            case 13: return in_.Little<std::uint64_t>();
            case 14: return in_.FloatLittle();
            case 15: return in_.DoubleLittle();
            case 16: return FromSecondsSince1980(in_.Little<std::uint32_t>());
            case 17: return Floats<Vector2>();
            case 18: return Floats<Vector3>();
            case 19: return Floats<Vector4>();
            case 20: return ColorFromBytes();
            case 21: {
                const std::uint8_t* p = in_.Take(4);
                return Color32(p[0], p[1], p[2], p[3]);
            }
            case 22: return Floats<Rect>();
            case 23: {
                const std::uint8_t sub = in_.U8();
                if (sub == 0) return BoundsFromSize();
                if (sub == 1) return Floats<Quaternion>();
                return {};
            }
            case 24: {
                const std::int32_t n = StructureInt();
                // The sign is tested before the cast, since a negative number would turn into a
                // huge index. A record enters the table when its last field has been read, so a
                // reference from inside a record to that same record fails here.
                if (n < 0 || static_cast<std::size_t>(n) >= objects_.size()) {
                    throw BinMsgException("An object back-reference (" + std::to_string(n) +
                                          ") points outside the objects read so far.");
                }
                return objects_[static_cast<std::size_t>(n)];
            }
            case 25: return Record();
            case 26: return {};
            case 27: return StringAt(in_.Little<std::uint16_t>());
            case 28:
            case 29:
            case 30:
            // The low two bits of the tag are the high part of the string number: tag 29 followed
            // by byte 5 is 1 * 256 + 5 = 261. This reaches 0 to 1023 in two bytes; tag 27 covers
            // the rest with a 16-bit number.
            case 31: return StringAt(static_cast<std::size_t>(tag & 3) * 256 + in_.U8());
            default: break;
        }
        // Taken before the kind is looked at, so the reserved kinds also consume their count bytes
        // before they yield null.
        const std::uint32_t n = Count(tag);
        switch (tag & 0xE0) {
            case 32: return Ascii(n);
            case 64: return Wide(n);
            case 96: return Array(n);
            case 128: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                // Each item takes at least its tag byte, so a count beyond the remaining input is
                // refused before reserve can allocate for it. The same check stands before the
                // other allocations sized by a count.
                in_.NeedItems(n, 1);
                DynamicList items;
                items.reserve(n);
                for (std::uint32_t i = 0; i < n; ++i) items.push_back(Read());
                return items;
            }
            case 192: {
                DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
                // A key and a value take a byte each at the least, hence two bytes per entry.
                in_.NeedItems(n, 2);
                DynamicMap map(n);
                for (std::uint32_t i = 0; i < n; ++i) {
                    // Key and value are read in separate statements because C++ does not fix the
                    // order in which the arguments of a call are evaluated, and the key comes
                    // first in the stream.
                    DynamicValue key = Read();
                    if (key.IsNull()) throw BinMsgException("A map key is null.");
                    DynamicValue value = Read();
                    map.Set(std::move(key), std::move(value));
                }
                return map;
            }
            default: return {};  // 160 and 224: reserved
        }
    }

private:
    // Decodes the count that shares its first byte with the tag. Low bits below 16 are the count
    // itself; above that they hold the high part and one, two or three bytes follow, high byte
    // first. Tag 0x91 with byte 0x2C has low bits 17, so the count is 1 * 256 + 44 = 300. The
    // largest count is 3 * 16777216 + 16777215, or 2^26 - 1, which still fits a signed 32-bit
    // length.
    std::uint32_t Count(std::uint8_t tag) {
        const unsigned l = tag & 31;
        if (l < 16) return l;
        if (l < 24) return (tag & 7u) * 256 + in_.U8();
        if (l < 28) return (tag & 3u) * 65536 + static_cast<std::uint32_t>(in_.Big(2));
        return (tag & 3u) * 16777216 + static_cast<std::uint32_t>(in_.Big(3));
    }

    // Back-reference numbers, field counts and dimension lengths.
    std::int32_t StructureInt() {
        // Uses the same tags 7 and 8 as Read, and takes four bytes after any other tag. The bytes
        // 08 2C 01 give 300. The result can be negative, so each caller tests the sign before
        // using it as a size or an index.
        const std::uint8_t t = in_.U8();
        if (t == 7) return in_.U8();
        if (t == 8) return static_cast<std::int16_t>(in_.Little<std::uint16_t>());
        return static_cast<std::int32_t>(in_.Little<std::uint32_t>());
    }

    // T must be trivially copyable and made of nothing but 32-bit floats, laid out in the order of
    // the stream, because the bytes are copied over it as they are.
    template <class T>
    T Floats() {
        float f[sizeof(T) / 4];
        for (float& x : f) x = in_.FloatLittle();
        T v;
        std::memcpy(&v, f, sizeof(T));
        return v;
    }

    Bounds BoundsFromSize() {
        // Two named locals keep the order of the reads fixed: centre first, then size. The message
        // holds the full size but Bounds keeps half of it, so a size of (4, 2, 6) becomes extents
        // of (2, 1, 3).
        const Vector3 center = Floats<Vector3>();
        const Vector3 size = Floats<Vector3>();
        Bounds b;
        b.center = center;
        b.extents = Vector3(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f);
        return b;
    }

    Color ColorFromBytes() {
        const std::uint8_t* p = in_.Take(4);
        // Maps 0..255 onto 0..1, so 51 becomes 0.2 and 255 exactly 1. Colour components come back
        // in steps of 1/255.
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }

    // The string table keeps where each numbered string lies in the input and
    // decodes it again when it is referred to.
    struct StringSlot {
        // Points into the input and owns nothing. For wide text, units and length differ: one unit
        // takes one to three bytes.
        const std::uint8_t* bytes;
        std::uint32_t units;
        std::uint32_t length;  // bytes
        bool wide;
    };

    DynamicValue StringAt(std::size_t n) {
        if (n >= strings_.size()) {
            throw BinMsgException("A string back-reference (" + std::to_string(n) +
                                  ") points outside the strings read so far.");
        }
        const StringSlot& slot = strings_[n];
        if (!slot.wide) return AsciiOf(slot.bytes, slot.units);
        // A separate reader over the slot's bytes leaves the main cursor where it is, just after
        // the back-reference.
        ByteReader<BinMsgException> again({slot.bytes, slot.length});
        return DecodeWide(again, slot.units);
    }

    // Gives a newly read string the next number. The conditions must match the writer's, or later
    // references would name the wrong strings: empty strings and those of more than 255 units get
    // no number.
    void Enter(const std::uint8_t* bytes, std::uint32_t units, std::size_t length, bool wide) {
        // The test for a full table comes before the test against the header. With header byte 255
        // both limits are 65536, and further strings are then read without a number instead of
        // raising an error; with header byte 0 the 257th numbered string raises one.
        if (units == 0 || units > 255 || strings_.size() >= kMaxStrings) return;
        if (strings_.size() >= stringCapacity_) {
            throw BinMsgException("The message numbers more strings than its header announces (" +
                                  std::to_string(stringCapacity_) + ").");
        }
        strings_.push_back(StringSlot{bytes, units, static_cast<std::uint32_t>(length), wide});
    }

    // One byte per unit, so the count serves as both the units and the byte length of the slot.
    DynamicValue Ascii(std::uint32_t n) {
        const std::uint8_t* p = in_.Take(n);
        Enter(p, n, n, false);
        return AsciiOf(p, n);
    }

    // Each unit as 1, 2 or 3 bytes; the low 16 bits of a three-byte form.
    static std::u16string DecodeWide(ByteReader<BinMsgException>& in, std::uint32_t n) {
        std::u16string text(n, u'\0');
        for (std::uint32_t i = 0; i < n; ++i) {
            // The first byte alone decides the length: below 128 one byte, below 224 two,
            // otherwise three. C3 A9 gives (3 << 6) | 41 = 0xE9.
            const std::uint32_t c = in.U8();
            if (c < 128) {
                text[i] = static_cast<char16_t>(c);
                continue;
            }
            const std::uint32_t b2 = in.U8();
            if (c < 224) {
                text[i] = static_cast<char16_t>(((c & 63) << 6) | (b2 & 63));
            } else {
                const std::uint32_t b3 = in.U8();
                // The lead byte is shifted without a mask, and the cast to 16 bits drops its
                // marker bits. For E2 82 AC, 0xE2000 leaves 0x2000, and 0x80 and 0x2C are added to
                // give 0x20AC. Surrogate halves are decoded one by one, each as its own unit.
                text[i] = static_cast<char16_t>((c << 12) | ((b2 & 63) << 6) | (b3 & 63));
            }
        }
        return text;
    }

    DynamicValue Wide(std::uint32_t n) {
        in_.NeedItems(n, 1);
        // The byte length is not known from the count, so it is measured as the distance the
        // cursor moves during decoding.
        const std::size_t start = in_.Position();
        std::u16string text = DecodeWide(in_, n);
        Enter(data_.data() + start, n, in_.Position() - start, true);
        return text;
    }

    std::u16string NameString(const char* what) {
        // Goes through Read, so a name may be spelled out or be a back-reference, and a
        // spelled-out name takes a number like any other string.
        DynamicValue v = Read();
        if (!v.Is<std::u16string>()) throw BinMsgException(std::string("A ") + what + " is not a string.");
        return std::move(v.As<std::u16string>());
    }

    // The registered type of a pair of names, or null: the first resolution of a
    // name holds for the message.
    const engine::TypeInfo* FindType(const std::u16string& module, const std::u16string& fullName) {
        if (auto it = types_.find(fullName); it != types_.end()) return it->second;
        const engine::TypeInfo* type = engine::TypeRegistry::Find(ToUtf8(module), ToUtf8(fullName));
        // A failed lookup is stored too, as null, so the registry is asked once per full name. The
        // key leaves out the module.
        types_.emplace(fullName, type);
        return type;
    }

    // Only creatable record types are made from a file.
    const engine::TypeInfo& RecordType(const std::u16string& module, const std::u16string& fullName) {
        const engine::TypeInfo* type = FindType(module, fullName);
        if (type == nullptr || type->IsEnum() || !type->CanCreate()) {
            throw BinMsgException("The record type " + ToUtf8(fullName) + " of " + ToUtf8(module) +
                                  " cannot be resolved.");
        }
        return *type;
    }

    // The type is checked and the instance created before the fields are read, since each field is
    // looked up in that type. Nested records raise the depth through their own calls of Read.
    DynamicValue Record() {
        DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
        const std::u16string module = NameString("record's module name");
        const std::u16string fullName = NameString("record's type name");
        const std::int32_t fields = StructureInt();
        if (fields < 0) throw BinMsgException("A record object has a negative field count.");
        // A field is at least a one-byte name and a one-byte value.
        in_.NeedItems(static_cast<std::uint64_t>(fields), 2);
        const engine::TypeInfo& type = RecordType(module, fullName);
        engine::TypedObject made = type.CreateInstance();
        auto record = std::make_shared<RecordObject>(type, std::move(made.object));
        for (std::int32_t i = 0; i < fields; ++i) {
            const DynamicValue name = Read();
            // The value is read before any decision to skip the field. That keeps the cursor in
            // step and numbers the strings and records inside a value that is then dropped. A
            // skipped field keeps what CreateInstance gave it.
            const DynamicValue value = Read();
            if (value.IsNull() || !name.Is<std::u16string>()) continue;
            const engine::FieldInfo* field = type.FindField(name.Utf8());
            if (field == nullptr || field->nonSerialized) continue;
            try {
                record->SetField(*field, value);
            } catch (const engine::InvalidCastException& e) {
                // Rethrown as the codec's own exception, so a value that does not fit a field is
                // reported in the same way as other bad input.
                throw BinMsgException(std::string(e.what()));
            }
        }
        // Added after the fields, so inner records get the lower numbers: if the root record holds
        // one other record, the inner is 0 and the root is 1.
        objects_.push_back(record);
        return record;
    }

    // Reads the rest of an element type whose first byte the caller has already taken. Most codes
    // are complete in that byte; 23 takes a sub-code, 31 and 32 two names, and 56 to 59 another
    // descriptor. An empty result means that the code names no type, and RequiredType turns it
    // into an error.
    std::optional<ElementType> TypeDescriptor(std::uint8_t code, int levels = 0) {
        // Each level of array type costs a single input byte, so without this limit a long run of
        // such codes could exhaust the stack. The levels are counted apart from depth_, which
        // follows nested values.
        if (levels > kMaxNestingDepth) throw BinMsgException("An array type is nested too deeply.");
        switch (code) {
            case 0: return ElementType::Any();
            case 1: return ElementType::Of(ValueKind::Boolean);
            case 3: return ElementType::Of(ValueKind::UInt8);
            case 4: return ElementType::Of(ValueKind::Char);
            case 5: return ElementType::Of(ValueKind::Int16);
            case 6: return ElementType::Of(ValueKind::UInt16);
            case 7:
            case 8:
            case 9: return ElementType::Of(ValueKind::Int32);
            case 10:
            case 11: return ElementType::Of(ValueKind::UInt32);
            case 12: return ElementType::Of(ValueKind::Int64);
            case 13: return ElementType::Of(ValueKind::UInt64);
            case 14: return ElementType::Of(ValueKind::Float32);
            case 15: return ElementType::Of(ValueKind::Float64);
            case 16: return ElementType::Of(ValueKind::DateTime);
            case 17: return ElementType::Of(ValueKind::Vector2);
            case 18: return ElementType::Of(ValueKind::Vector3);
            case 19: return ElementType::Of(ValueKind::Vector4);
            case 20: return ElementType::Of(ValueKind::Color);
            case 21: return ElementType::Of(ValueKind::Color32);
            case 22: return ElementType::Of(ValueKind::Rect);
            case 23: {
                const std::uint8_t sub = in_.U8();
                if (sub == 0) return ElementType::Of(ValueKind::Bounds);
                if (sub == 1) return ElementType::Of(ValueKind::Quaternion);
                return std::nullopt;
            }
            case 31:
            case 32: {
                std::u16string module = NameString("type's module name");
                std::u16string fullName = NameString("type's full name");
                // Enumerations have no code: their elements are written as null.
                const engine::TypeInfo* type = FindType(module, fullName);
                const bool isEnum = type != nullptr && type->IsEnum();
                // Called for its check alone: a type that is not an enumeration must be one that
                // Record could create, even if the array turns out to be empty.
                if (!isEnum) RecordType(module, fullName);
                return ElementType::Named(isEnum ? ValueKind::Opaque : ValueKind::Record, std::move(module),
                                          std::move(fullName));
            }
            case 48: return ElementType::Of(ValueKind::String);
            case 49: return ElementType::Of(ValueKind::Map);
            case 52: return ElementType::Of(ValueKind::List);
            case 56:
            case 57:
            case 58:
            case 59: {
                auto element = TypeDescriptor(in_.U8(), levels + 1);
                if (!element) return std::nullopt;
                // Codes 56 to 59 stand for ranks 1 to 4. The bytes 57, 14 describe a
                // two-dimensional array of 32-bit floats.
                return ElementType::ArrayOf(std::move(*element), code - 55);
            }
            case 60: return ElementType::Of(ValueKind::Queue);
            case 61: return ElementType::Of(ValueKind::Stack);
            default: return std::nullopt;
        }
    }

    ElementType RequiredType(std::uint8_t code) {
        auto type = TypeDescriptor(code);
        if (!type) throw BinMsgException("The type descriptor " + std::to_string(code) + " names no type.");
        return std::move(*type);
    }

    // Tests the value against the element type first, so that a mismatch raises the codec's
    // exception with both kinds named.
    void Store(TypedArray& array, std::size_t i, DynamicValue value) {
        if (!array.Type().Accepts(value)) {
            throw BinMsgException(std::string("A ") + ToString(value.Kind()) + " cannot be stored in an array of " +
                                  ToString(array.Type().Kind()) + " elements.");
        }
        array.Set(i, std::move(value));
    }

    template <class T>
    DynamicValue RawFloats(std::uint32_t n, TypedArray (*make)(std::vector<T>)) {
        // The size check uses the full element size: three Vector3 items need 36 bytes.
        in_.NeedItems(n, sizeof(T));
        std::vector<T> items(n);
        for (T& item : items) item = Floats<T>();
        return make(std::move(items));
    }

    // The count is already known from the head; the next byte is the element code. Codes with a
    // case of their own mostly hold bare data without a tag per element, while the general forms
    // call Read for each one.
    DynamicValue Array(std::uint32_t n) {
        DepthGuard<BinMsgException> guard(depth_, kMaxNestingDepth);
        const std::uint8_t code = in_.U8();
        switch (code) {
            case 1: {
                const std::uint8_t* p = in_.Take(n);
                std::vector<bool> bits(n);
                // Only the byte 1 is true; any other byte reads as false.
                for (std::uint32_t i = 0; i < n; ++i) bits[i] = p[i] == 1;
                return TypedArray::Booleans(bits);
            }
            case 3: {
                const std::uint8_t* p = in_.Take(n);
                return TypedArray::Bytes(std::vector<std::uint8_t>(p, p + n));
            }
            case 9: {
                in_.NeedItems(n, 1);
                std::vector<std::int32_t> ints(n);
                for (auto& v : ints) {
                    // Each integer carries its own width tag, so the array has no fixed element
                    // size and the check above can ask for just one byte per item.
                    const std::uint8_t t = in_.U8();
                    if (t == 7) v = in_.U8();
                    else if (t == 8) v = static_cast<std::int16_t>(in_.Little<std::uint16_t>());
                    else if (t == 9) v = static_cast<std::int32_t>(in_.Little<std::uint32_t>());
                    else v = 0;  // only the tag byte is consumed
                }
                return TypedArray::Ints(std::move(ints));
            }
            case 14: {
                in_.NeedItems(n, 4);
                std::vector<float> floats(n);
                for (float& f : floats) f = in_.FloatLittle();
                return TypedArray::Floats(std::move(floats));
            }
            case 17: return RawFloats<Vector2>(n, &TypedArray::Vectors2);
            case 18: return RawFloats<Vector3>(n, &TypedArray::Vectors3);
            case 19: return RawFloats<Vector4>(n, &TypedArray::Vectors4);
            case 20: {
                in_.NeedItems(n, 4);
                std::vector<Color> colors(n);
                for (Color& c : colors) c = ColorFromBytes();
                return TypedArray::Colors(std::move(colors));
            }
            case 21: {
                const std::uint8_t* p = in_.Take(static_cast<std::size_t>(n) * 4);
                std::vector<Color32> colors(n);
                for (std::uint32_t i = 0; i < n; ++i) colors[i] = Color32(p[4 * i], p[4 * i + 1], p[4 * i + 2], p[4 * i + 3]);
                return TypedArray::Colors32(std::move(colors));
            }
            case 32:
            case 33:
            case 34:
            case 35: {
                // Codes 33, 34 and 35 give ranks 2, 3 and 4, and 32 is also rank 4. The count from
                // the head is the first length and the others follow: n = 2 with code 33 and then
                // 07 03 is a 2 by 3 array of six elements.
                const int rank = code == 32 ? 4 : code - 31;
                std::vector<std::int32_t> lengths{static_cast<std::int32_t>(n)};
                for (int d = 1; d < rank; ++d) {
                    const std::int32_t length = StructureInt();
                    if (length < 0) throw BinMsgException("An array has a negative dimension length.");
                    lengths.push_back(length);
                }
                // Each element takes a byte at least. The products of the leading
                // lengths bound the count from below unless a later length is 0.
                if (std::find(lengths.begin(), lengths.end(), 0) == lengths.end()) {
                    std::uint64_t count = 1;
                    for (std::int32_t length : lengths) {
                        count *= static_cast<std::uint64_t>(length);
                        // Checking after every factor, not once at the end, keeps the product from
                        // overflowing: it is held to the remaining input before the next length is
                        // multiplied in.
                        in_.NeedItems(count, 1);
                    }
                }
                // The element descriptor stands after all the lengths and before the elements, so
                // it has to be read here.
                TypedArray array(RequiredType(in_.U8()), std::move(lengths));
                for (std::size_t i = 0; i < array.Count(); ++i) Store(array, i, Read());
                return array;
            }
            case 39: {
                in_.NeedItems(n, 1);
                DynamicQueue queue;
                for (std::uint32_t i = 0; i < n; ++i) queue.Enqueue(Read());
                return queue;
            }
            case 40: {
                in_.NeedItems(n, 1);
                DynamicStack stack;
                // Pushed in stream order, so the last element read ends up on top.
                for (std::uint32_t i = 0; i < n; ++i) stack.Push(Read());
                return stack;
            }
            case 48: {
                in_.NeedItems(n, 1);
                TypedArray array(ElementType::Of(ValueKind::String), std::vector<std::int32_t>{static_cast<std::int32_t>(n)});
                for (std::uint32_t i = 0; i < n; ++i) {
                    DynamicValue item = Read();
                    // Null elements are allowed in a string array. Strings may be back-references,
                    // since Read resolves them before this test.
                    if (!item.IsNull() && !item.Is<std::u16string>()) {
                        throw BinMsgException("An element of a string array is not a string.");
                    }
                    array.Set(i, std::move(item));
                }
                return array;
            }
            case 36:
            case 37:
            case 38:
            case 41:
            case 42:
            case 43:
            case 44:
            case 45:
            case 46:
            // Consumes the count and the code byte and nothing more; whatever follows is read as
            // the next value.
            case 47: return {};
            default: {
                // Here the element code is itself a type descriptor: 22 is an array of Rect, and
                // 56 followed by 3 an array of byte arrays. A code without a descriptor, such as
                // 2, raises an exception. The descriptor is read before the size check because its
                // bytes precede the elements.
                ElementType type = RequiredType(code);
                in_.NeedItems(n, 1);
                TypedArray array(std::move(type), std::vector<std::int32_t>{static_cast<std::int32_t>(n)});
                for (std::uint32_t i = 0; i < n; ++i) Store(array, i, Read());
                return array;
            }
        }
    }

    // Kept beside the cursor because Wide needs the address of the bytes it has just decoded.
    std::span<const std::uint8_t> data_;
    ByteReader<BinMsgException> in_;
    std::size_t stringCapacity_;
    std::vector<StringSlot> strings_;
    std::vector<DynamicValue> objects_;
    std::unordered_map<std::u16string, const engine::TypeInfo*> types_;
    // Shared by the guards in lists, maps, arrays and records, so the limit applies to their
    // combined nesting.
    int depth_ = 0;
};

}  // namespace

DynamicValue BinMsg::Decode(std::span<const std::uint8_t> bytes) {
    std::size_t length = 0;
    return DecodePrefix(bytes, length);
}

DynamicValue BinMsg::DecodePrefix(std::span<const std::uint8_t> bytes, std::size_t& length) {
    // Set first, so the length is the full size for short input and also when Read throws.
    length = bytes.size();
    // Seven bytes are the header and one tag, the shortest message there is. The check also covers
    // the header bytes that the Reader constructor uses.
    if (bytes.size() < 7) return {};
    Reader reader(bytes);
    DynamicValue value = reader.Read();
    // The position counts from the start of the input, header included: a message holding just
    // null has length 7.
    length = reader.Position();
    return value;
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
