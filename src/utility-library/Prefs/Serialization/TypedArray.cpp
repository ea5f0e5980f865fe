/*
 * Describes element types and keeps the elements of an array, whatever its number of dimensions,
 * in one flat vector: plain C++ values for the raw kinds, DynamicValue for the rest. CountOf
 * checks the dimension lengths and multiplies them into the element count, and MakeStorage picks
 * and fills the matching vector unless a factory brings one ready-made. Get and Set visit that
 * vector and convert from and to DynamicValue, with ElementType::Accepts deciding what Set lets
 * in.
 */
#include "utility-library/Prefs/Serialization/TypedArray.h"

#include <algorithm>
#include <limits>

#include "engine/core/Exceptions.h"
#include "utility-library/Prefs/Serialization/RecordObject.h"

namespace OstrelCore::Utils::Prefs::Serialization {

// ---- ElementType --------------------------------------------------------------

ElementType ElementType::Of(ValueKind kind) {
    // Sets the kind alone. An Array type has to come from ArrayOf, because comparison and Accepts
    // dereference element_ for that kind.
    ElementType type;
    type.kind_ = kind;
    return type;
}

ElementType ElementType::ArrayOf(ElementType element, int rank) {
    ElementType type;
    type.kind_ = ValueKind::Array;
    type.rank_ = rank;
    // A type cannot contain itself by value, so the element type sits behind a pointer; const lets
    // copies share it. An array of Int32 arrays is two such levels.
    type.element_ = std::make_shared<const ElementType>(std::move(element));
    return type;
}

ElementType ElementType::Named(ValueKind kind, std::u16string module, std::u16string fullName) {
    ElementType type;
    type.kind_ = kind;
    type.module_ = std::move(module);
    type.fullName_ = std::move(fullName);
    return type;
}

bool operator==(const ElementType& a, const ElementType& b) {
    if (a.kind_ != b.kind_ || a.rank_ != b.rank_ || a.module_ != b.module_ || a.fullName_ != b.fullName_) {
        return false;
    }
    // Only arrays carry an element type to follow; the recursion ends at the first type that is
    // not an array.
    if (a.kind_ == ValueKind::Array) return *a.element_ == *b.element_;
    return true;
}

namespace {

// Kinds whose elements may be null (reference types of the original model).
bool IsNullableKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null:
        case ValueKind::String:
        case ValueKind::List:
        case ValueKind::Map:
        case ValueKind::Queue:
        case ValueKind::Stack:
        case ValueKind::Array:
        case ValueKind::Record:
        case ValueKind::Opaque:  // values without a code are written as null and read back so
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ElementType::Accepts(const DynamicValue& value) const {
    if (IsAny()) return true;
    // Null has to be settled before the kinds are compared, or a null would be refused by a String
    // array for having another kind. An Int32 array refuses it here.
    if (value.IsNull()) return IsNullableKind(kind_);
    if (value.Kind() != kind_) return false;
    switch (kind_) {
        case ValueKind::Array: {
            const TypedArray& array = value.AsArray();
            // Rank and element type must match exactly, but lengths are not compared, so the rows
            // of an array of arrays may differ in length.
            return array.Rank() == rank_ && array.Type() == *element_;
        }
        case ValueKind::Record: {
            const RecordObject& record = *value.AsRecord();
            // Records are matched by module and full name, so an instance of a derived type does
            // not pass for its base.
            return record.Module() == module_ && record.FullNameUtf16() == fullName_;
        }
        default:
            return true;
    }
}

DynamicValue ElementType::Default() const {
    switch (kind_) {
        case ValueKind::Boolean: return false;
        case ValueKind::UInt8: return std::uint8_t{0};
        case ValueKind::Char: return char16_t{0};
        case ValueKind::Int16: return std::int16_t{0};
        case ValueKind::UInt16: return std::uint16_t{0};
        case ValueKind::Int32: return std::int32_t{0};
        case ValueKind::UInt32: return std::uint32_t{0};
        case ValueKind::Int64: return std::int64_t{0};
        case ValueKind::UInt64: return std::uint64_t{0};
        case ValueKind::Float32: return 0.0f;
        case ValueKind::Float64: return 0.0;
        case ValueKind::DateTime: return DateTime();
        case ValueKind::Vector2: return Vector2{};
        case ValueKind::Vector3: return Vector3{};
        case ValueKind::Vector4: return Vector4{};
        case ValueKind::Color: return Color{};
        case ValueKind::Color32: return Color32{};
        case ValueKind::Rect: return Rect{};
        case ValueKind::Quaternion: return Quaternion{};
        case ValueKind::Bounds: return Bounds{};
        // The remaining kinds, strings, containers and records among them, start out as an empty
        // DynamicValue.
        default: return {};
    }
}

// True for exactly the kinds that MakeStorage gives a vector of their own C++ type; the two
// switches must change together. Int16 or Float64, for example, are stored as DynamicValue.
bool IsRawElementKind(ValueKind kind) noexcept {
    switch (kind) {
        case ValueKind::Boolean:
        case ValueKind::UInt8:
        case ValueKind::Int32:
        case ValueKind::Float32:
        case ValueKind::Vector2:
        case ValueKind::Vector3:
        case ValueKind::Vector4:
        case ValueKind::Color:
        case ValueKind::Color32:
            return true;
        default:
            return false;
    }
}

// ---- TypedArray ---------------------------------------------------------------

namespace {

std::size_t CountOf(const std::vector<std::int32_t>& lengths) {
    if (lengths.empty()) throw engine::ArgumentException("An array has at least one dimension.");
    for (std::int32_t length : lengths) {
        // All lengths are checked before the search for a zero, so {0, -1} raises instead of
        // counting as empty.
        if (length < 0) throw engine::ArgumentOutOfRangeException("Array lengths cannot be negative.");
    }
    // Any empty dimension empties the array, however long the others are.
    if (std::find(lengths.begin(), lengths.end(), 0) != lengths.end()) return 0;
    std::size_t count = 1;
    for (std::int32_t length : lengths) {
        // Tests by division before multiplying, since the product itself would wrap around. No
        // length is zero by now, so the division is defined. Lengths {2, 3, 4} take count through
        // 2, 6 and 24.
        if (count > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(length)) {
            throw engine::ArgumentOutOfRangeException("Array dimensions exceeded supported range.");
        }
        count *= static_cast<std::size_t>(length);
    }
    return count;
}

}  // namespace

TypedArray::Storage TypedArray::MakeStorage(const ElementType& type, std::size_t count) {
    switch (type.Kind()) {
        case ValueKind::Boolean:
        // Booleans share the byte vector with UInt8, so the vector's type does not tell the two
        // apart; Get and Set ask type_ for the kind.
        case ValueKind::UInt8: return std::vector<std::uint8_t>(count);
        case ValueKind::Int32: return std::vector<std::int32_t>(count);
        case ValueKind::Float32: return std::vector<float>(count);
        case ValueKind::Vector2: return std::vector<Vector2>(count);
        case ValueKind::Vector3: return std::vector<Vector3>(count);
        case ValueKind::Vector4: return std::vector<Vector4>(count);
        case ValueKind::Color: return std::vector<Color>(count);
        case ValueKind::Color32: return std::vector<Color32>(count);
        default: return std::vector<DynamicValue>(count, type.Default());
    }
}

// Members are initialised in the order of their declaration, whatever this list says: count_ reads
// lengths_, and data_ reads type_ and count_, so both must be declared after what they read.
TypedArray::TypedArray(ElementType type, std::vector<std::int32_t> lengths)
    : type_(std::move(type)), lengths_(std::move(lengths)), count_(CountOf(lengths_)),
      data_(MakeStorage(type_, count_)) {}

// The storage must be the vector type MakeStorage would choose and hold exactly as many elements
// as the lengths multiply to, because Get and Set compare an index with count_ alone.
TypedArray::TypedArray(ElementType type, std::vector<std::int32_t> lengths, Storage storage)
    : type_(std::move(type)), lengths_(std::move(lengths)), count_(CountOf(lengths_)), data_(std::move(storage)) {}

TypedArray TypedArray::Of(ElementType type, std::vector<DynamicValue> elements) {
    // Builds a one-dimensional array of defaults first, then passes each element through Set, so
    // one that does not fit the type raises InvalidCastException.
    TypedArray array(std::move(type), std::vector<std::int32_t>{static_cast<std::int32_t>(elements.size())});
    for (std::size_t i = 0; i < elements.size(); ++i) array.Set(i, std::move(elements[i]));
    return array;
}

TypedArray TypedArray::Booleans(const std::vector<bool>& elements) {
    // std::vector<bool> packs its elements into bits, so they are spread out to one byte each:
    // {true, false} becomes 1, 0.
    std::vector<std::uint8_t> bytes(elements.begin(), elements.end());
    const auto n = static_cast<std::int32_t>(bytes.size());
    return TypedArray(ElementType::Of(ValueKind::Boolean), std::vector<std::int32_t>{n}, Storage(std::move(bytes)));
}

// Each factory reads the length before moving the vector away, then adopts it whole, with no copy
// or check per element.
#define OSTREL_RAW_FACTORY(Name, T, Kind)                                            \
    TypedArray TypedArray::Name(std::vector<T> elements) {                           \
        const auto n = static_cast<std::int32_t>(elements.size());                   \
        return TypedArray(ElementType::Of(ValueKind::Kind), std::vector<std::int32_t>{n}, Storage(std::move(elements))); \
    }
OSTREL_RAW_FACTORY(Bytes, std::uint8_t, UInt8)
OSTREL_RAW_FACTORY(Ints, std::int32_t, Int32)
OSTREL_RAW_FACTORY(Floats, float, Float32)
OSTREL_RAW_FACTORY(Vectors2, Vector2, Vector2)
OSTREL_RAW_FACTORY(Vectors3, Vector3, Vector3)
OSTREL_RAW_FACTORY(Vectors4, Vector4, Vector4)
OSTREL_RAW_FACTORY(Colors, Color, Color)
OSTREL_RAW_FACTORY(Colors32, Color32, Color32)
#undef OSTREL_RAW_FACTORY

TypedArray TypedArray::Strings(std::vector<DynamicValue> elements) {
    // String elements are stored as DynamicValue and may be null; going through Of makes Set
    // refuse any other kind.
    return Of(ElementType::Of(ValueKind::String), std::move(elements));
}

DynamicValue TypedArray::Get(std::size_t index) const {
    // The index counts through the flat storage, whatever the rank.
    if (index >= count_) throw engine::IndexOutOfRangeException();
    return std::visit(
        [&](const auto& v) -> DynamicValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::vector<std::uint8_t>>) {
                // Without this test a stored true would come back as the UInt8 value 1.
                if (type_.Kind() == ValueKind::Boolean) return v[index] != 0;
                return v[index];
            } else {
                return v[index];
            }
        },
        data_);
}

void TypedArray::Set(std::size_t index, DynamicValue value) {
    if (index >= count_) throw engine::IndexOutOfRangeException();
    // Both checks come before the storage is touched, so a refused value leaves the array as it
    // was.
    if (!type_.Accepts(value)) {
        throw engine::InvalidCastException(std::string("A ") + Serialization::ToString(value.Kind()) +
                                           " cannot be stored in an array of " +
                                           Serialization::ToString(type_.Kind()) + " elements.");
    }
    std::visit(
        [&](auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::vector<DynamicValue>>) {
                v[index] = std::move(value);
            } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>>) {
                if (type_.Kind() == ValueKind::Boolean) {
                    v[index] = value.As<bool>() ? 1 : 0;
                } else {
                    v[index] = value.As<std::uint8_t>();
                }
            } else {
                // Accepts has already matched the kind and refused null, as no raw kind is
                // nullable, so the value holds the vector's element type.
                v[index] = value.As<typename V::value_type>();
            }
        },
        data_);
}

std::span<const DynamicValue> TypedArray::Boxed() const noexcept { return Raw<DynamicValue>(); }

bool operator==(const TypedArray& a, const TypedArray& b) {
    // Shape counts: {2, 3} and {3, 2} differ although both hold six elements. Equal lengths also
    // mean equal counts, which keeps b.Get within range below.
    if (!(a.type_ == b.type_) || a.lengths_ != b.lengths_) return false;
    for (std::size_t i = 0; i < a.count_; ++i) {
        if (!(a.Get(i) == b.Get(i))) return false;
    }
    return true;
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
