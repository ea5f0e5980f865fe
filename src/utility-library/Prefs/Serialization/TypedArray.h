#pragma once
// TypedArray: an array of one or more dimensions whose elements all have one
// declared element type, and ElementType, that declaration.
//
// Elements of booleans, bytes, 32-bit integers, 32-bit floats, vectors and
// colours are kept unboxed (the formats write them raw and they are the bulk of
// large arrays); elements of every other type are dynamic values. Elements are in
// row-major order (last index fastest). A new array holds the element type's
// default: zeros for value types, null for strings, containers and records.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

// The declared element type of an array. Kind Null means "any value"; kind Array
// is a nested array type (its rank and element type); kinds Record and Opaque
// name an application type by module and full type name.
class ElementType {
public:
    ElementType() = default;  // any value
    static ElementType Any() { return {}; }
    static ElementType Of(ValueKind kind);
    static ElementType ArrayOf(ElementType element, int rank = 1);
    static ElementType Named(ValueKind kind, std::u16string module, std::u16string fullName);

    ValueKind Kind() const noexcept { return kind_; }
    bool IsAny() const noexcept { return kind_ == ValueKind::Null; }
    int Rank() const noexcept { return rank_; }
    const ElementType& Element() const { return *element_; }
    const std::u16string& Module() const noexcept { return module_; }
    const std::u16string& FullName() const noexcept { return fullName_; }

    // Whether `value` may be stored in an element of this type.
    bool Accepts(const DynamicValue& value) const;
    // The value a new element holds.
    DynamicValue Default() const;

    friend bool operator==(const ElementType& a, const ElementType& b);

private:
    ValueKind kind_ = ValueKind::Null;
    int rank_ = 0;
    std::shared_ptr<const ElementType> element_;
    std::u16string module_;
    std::u16string fullName_;
};

class TypedArray {
public:
    // An array of the given dimension lengths (1 or more, each 0 or more), filled
    // with the element type's default.
    TypedArray(ElementType type, std::vector<std::int32_t> lengths);
    // One-dimensional arrays from their elements; raises engine::InvalidCastException
    // for an element the type does not accept.
    static TypedArray Of(ElementType type, std::vector<DynamicValue> elements);
    static TypedArray Booleans(const std::vector<bool>& elements);
    static TypedArray Bytes(std::vector<std::uint8_t> elements);
    static TypedArray Ints(std::vector<std::int32_t> elements);
    static TypedArray Floats(std::vector<float> elements);
    static TypedArray Vectors2(std::vector<Vector2> elements);
    static TypedArray Vectors3(std::vector<Vector3> elements);
    static TypedArray Vectors4(std::vector<Vector4> elements);
    static TypedArray Colors(std::vector<Color> elements);
    static TypedArray Colors32(std::vector<Color32> elements);
    static TypedArray Strings(std::vector<DynamicValue> elements);

    const ElementType& Type() const noexcept { return type_; }
    int Rank() const noexcept { return static_cast<int>(lengths_.size()); }
    std::int32_t Length(int dimension) const { return lengths_.at(static_cast<std::size_t>(dimension)); }
    const std::vector<std::int32_t>& Lengths() const noexcept { return lengths_; }
    // Number of elements over all dimensions.
    std::size_t Count() const noexcept { return count_; }

    // Element by row-major index; raises engine::IndexOutOfRangeException past the end.
    DynamicValue Get(std::size_t index) const;
    // Raises engine::InvalidCastException when the element type does not accept the value.
    void Set(std::size_t index, DynamicValue value);

    // Unboxed storage of the element types kept raw (booleans as bytes 0 and 1);
    // empty spans for other element types.
    template <class T>
    std::span<const T> Raw() const noexcept;
    template <class T>
    std::span<T> Raw() noexcept;
    // Boxed storage of every other element type.
    std::span<const DynamicValue> Boxed() const noexcept;

    friend bool operator==(const TypedArray& a, const TypedArray& b);

private:
    using Storage = std::variant<std::vector<DynamicValue>, std::vector<std::uint8_t>, std::vector<std::int32_t>,
                                 std::vector<float>, std::vector<Vector2>, std::vector<Vector3>,
                                 std::vector<Vector4>, std::vector<Color>, std::vector<Color32>>;
    TypedArray(ElementType type, std::vector<std::int32_t> lengths, Storage storage);
    static Storage MakeStorage(const ElementType& type, std::size_t count);

    ElementType type_;
    std::vector<std::int32_t> lengths_;
    std::size_t count_ = 0;
    Storage data_;
};

template <class T>
std::span<const T> TypedArray::Raw() const noexcept {
    if (auto* v = std::get_if<std::vector<T>>(&data_)) return {v->data(), v->size()};
    return {};
}
template <class T>
std::span<T> TypedArray::Raw() noexcept {
    if (auto* v = std::get_if<std::vector<T>>(&data_)) return {v->data(), v->size()};
    return {};
}

// True for the element kinds that TypedArray keeps unboxed.
bool IsRawElementKind(ValueKind kind) noexcept;

}  // namespace OstrelCore::Utils::Prefs::Serialization
