#pragma once
// DynamicValue: the one value type that the binary codecs and the file-backed
// preferences read and write. A tagged union over the kinds of ValueKind.
//
// Design choices:
// - Value semantics. Copying a value copies its containers deeply; record
//   objects are the exception: they are shared (std::shared_ptr), because a graph
//   may refer to one object from several places and the tagged message format
//   writes such an object once.
// - A moved-from value is null.
// - Strings are UTF-16, because the formats count lengths in UTF-16 units.
// - Equality is by kind and value (the 32-bit integer 1 differs from the 64-bit
//   integer 1); floats compare equal when both are NaN; maps compare their
//   entries whatever the order; record objects compare by identity.
// - Containers (list, map, queue, stack, typed array) sit behind a Box, so that
//   this header can hold them before their types are complete.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "utility-library/Prefs/Serialization/ValueTypes.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class DynamicValue;
class DynamicMap;
class DynamicQueue;
class DynamicStack;
class TypedArray;
class RecordObject;

using DynamicList = std::vector<DynamicValue>;
using DateTime = engine::DateTime;

enum class ValueKind : std::uint8_t {
    Null,
    Boolean,
    UInt8,
    Char,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float32,
    Float64,
    DateTime,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Color32,
    Rect,
    Quaternion,
    Bounds,
    String,
    List,
    Map,
    Queue,
    Stack,
    Array,
    Record,
    Opaque,
};

const char* ToString(ValueKind kind);

// A value of an application type that the formats have no code for
// (enumerations, signed bytes, decimals, other structures): carried in memory,
// written as null.
struct OpaqueValue {
    std::string typeName;
    std::int64_t bits = 0;
    friend bool operator==(const OpaqueValue&, const OpaqueValue&) = default;
};

// Out-of-line copy and destruction of the boxed containers (DynamicValue.cpp).
DynamicList* CloneBoxed(const DynamicList& value);
DynamicMap* CloneBoxed(const DynamicMap& value);
DynamicQueue* CloneBoxed(const DynamicQueue& value);
DynamicStack* CloneBoxed(const DynamicStack& value);
TypedArray* CloneBoxed(const TypedArray& value);
void DestroyBoxed(DynamicList* value) noexcept;
void DestroyBoxed(DynamicMap* value) noexcept;
void DestroyBoxed(DynamicQueue* value) noexcept;
void DestroyBoxed(DynamicStack* value) noexcept;
void DestroyBoxed(TypedArray* value) noexcept;

// An owning pointer with value semantics that works on incomplete types.
template <class T>
class Box {
public:
    explicit Box(T* owned) noexcept : p_(owned) {}
    Box(const Box& other) : p_(CloneBoxed(*other.p_)) {}
    Box(Box&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Box& operator=(const Box& other) {
        if (this != &other) {
            T* copy = CloneBoxed(*other.p_);
            if (p_) DestroyBoxed(p_);
            p_ = copy;
        }
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Box() {
        if (p_) DestroyBoxed(p_);
    }
    T& operator*() const noexcept { return *p_; }
    T* operator->() const noexcept { return p_; }
    T* get() const noexcept { return p_; }

private:
    T* p_;
};

namespace detail {
template <class T>
struct StorageFor {
    using type = T;
};
template <>
struct StorageFor<DynamicList> {
    using type = Box<DynamicList>;
};
template <>
struct StorageFor<DynamicMap> {
    using type = Box<DynamicMap>;
};
template <>
struct StorageFor<DynamicQueue> {
    using type = Box<DynamicQueue>;
};
template <>
struct StorageFor<DynamicStack> {
    using type = Box<DynamicStack>;
};
template <>
struct StorageFor<TypedArray> {
    using type = Box<TypedArray>;
};
template <class T>
T& Unbox(T& v) {
    return v;
}
template <class T>
T& Unbox(Box<T>& v) {
    return *v;
}
template <class T>
const T& Unbox(const T& v) {
    return v;
}
template <class T>
const T& Unbox(const Box<T>& v) {
    return *v;
}

// The value's storage: a tagged union over the kinds, like std::variant, but
// moved, copied and destroyed through a switch the compiler sees whole (the
// standard library's variant of this many types calls through a table, which
// cost the readers two calls per value moved); kinds that are trivially
// destructible are left without a call.
template <class... Ts>
class ValueStorage {
public:
    static constexpr std::uint8_t kCount = sizeof...(Ts);

    template <class T>
    static constexpr std::uint8_t IndexOf() noexcept {
        std::uint8_t i = 0;
        const bool found = ((std::is_same_v<T, Ts> ? true : (++i, false)) || ...);
        return found ? i : kCount;
    }

    ValueStorage() noexcept {}
    template <class T, class = std::enable_if_t<IndexOf<std::decay_t<T>>() < kCount>>
    explicit ValueStorage(T&& value) noexcept(std::is_nothrow_constructible_v<std::decay_t<T>, T&&>) {
        ::new (static_cast<void*>(bytes_)) std::decay_t<T>(std::forward<T>(value));
        index_ = IndexOf<std::decay_t<T>>();
    }
    ValueStorage(const ValueStorage& other) {
        other.Visit([this](const auto& x) { ::new (static_cast<void*>(bytes_)) std::decay_t<decltype(x)>(x); });
        index_ = other.index_;
    }
    ValueStorage(ValueStorage&& other) noexcept { Take(other); }
    ValueStorage& operator=(const ValueStorage& other) {
        if (this != &other) {
            ValueStorage copy(other);
            Reset();
            Take(copy);
        }
        return *this;
    }
    ValueStorage& operator=(ValueStorage&& other) noexcept {
        if (this == &other) return *this;
        if (index_ < kFirstNonTrivial) {
            index_ = 0;
            Take(other);
            return *this;
        }
        ValueStorage held(std::move(other));  // first: `other` may live inside what this holds
        Reset();
        Take(held);
        return *this;
    }
    ~ValueStorage() { Reset(); }

    std::uint8_t index() const noexcept { return index_; }

    template <class T>
    T* GetIf() noexcept {
        return index_ == IndexOf<T>() ? std::launder(reinterpret_cast<T*>(bytes_)) : nullptr;
    }
    template <class T>
    const T* GetIf() const noexcept {
        return index_ == IndexOf<T>() ? std::launder(reinterpret_cast<const T*>(bytes_)) : nullptr;
    }

    // Calls f with the held alternative.
    template <class F>
    decltype(auto) Visit(F&& f) const {
        return VisitFrom<0>(*this, f);
    }
    template <class F>
    decltype(auto) Visit(F&& f) {
        return VisitFrom<0>(*this, f);
    }

    // Leaves the null alternative (the first).
    void Reset() noexcept {
        if (index_ >= kFirstNonTrivial) Visit([](auto& x) { std::destroy_at(&x); });
        index_ = 0;
    }

private:
    template <std::size_t I, class... Us>
    struct Nth;
    template <class U, class... Us>
    struct Nth<0, U, Us...> {
        using type = U;
    };
    template <std::size_t I, class U, class... Us>
    struct Nth<I, U, Us...> : Nth<I - 1, Us...> {};

    static constexpr std::uint8_t FirstNonTrivial() noexcept {
        constexpr bool trivial[] = {std::is_trivially_copyable_v<Ts>...};
        std::uint8_t i = 0;
        while (i < kCount && trivial[i]) ++i;
        return i;
    }
    static constexpr std::uint8_t kFirstNonTrivial = FirstNonTrivial();

    // Eight cases per level of the switch; the compiler inlines them all.
    template <std::size_t First, class Self, class F>
    static decltype(auto) VisitFrom(Self& self, F& f) {
        using Bytes = std::conditional_t<std::is_const_v<Self>, const unsigned char, unsigned char>;
        auto at = [&self]<std::size_t I>() -> auto& {
            using T = typename Nth<(I < kCount ? I : 0), Ts...>::type;
            using Q = std::conditional_t<std::is_const_v<Self>, const T, T>;
            return *std::launder(reinterpret_cast<Q*>(static_cast<Bytes*>(self.bytes_)));
        };
#define OSTREL_VALUE_CASE(k) \
    case First + k:          \
        if constexpr (First + k < kCount) return f(at.template operator()<First + k>()); \
        [[fallthrough]];
        switch (self.index_) {
            OSTREL_VALUE_CASE(0)
            OSTREL_VALUE_CASE(1)
            OSTREL_VALUE_CASE(2)
            OSTREL_VALUE_CASE(3)
            OSTREL_VALUE_CASE(4)
            OSTREL_VALUE_CASE(5)
            OSTREL_VALUE_CASE(6)
            OSTREL_VALUE_CASE(7)
            default: break;
        }
#undef OSTREL_VALUE_CASE
        if constexpr (First + 8 < kCount) {
            return VisitFrom<First + 8>(self, f);
        } else {
            __builtin_unreachable();
        }
    }

    // Moves the other's alternative here (this holds none) and leaves it null.
    [[gnu::always_inline]] void Take(ValueStorage& other) noexcept {
        other.Visit([this](auto& x) { ::new (static_cast<void*>(bytes_)) std::decay_t<decltype(x)>(std::move(x)); });
        index_ = other.index_;
        other.Reset();
    }

    alignas(Ts...) unsigned char bytes_[std::max({sizeof(Ts)...})];
    std::uint8_t index_ = 0;
};
}  // namespace detail

class DynamicValue {
public:
    DynamicValue() noexcept {}  // user-provided: a value-initialized value is not zero-filled first
    DynamicValue(std::nullptr_t) noexcept {}
    DynamicValue(bool v) noexcept : v_(v) {}
    DynamicValue(std::uint8_t v) noexcept : v_(v) {}
    DynamicValue(char16_t v) noexcept : v_(v) {}
    DynamicValue(std::int16_t v) noexcept : v_(v) {}
    DynamicValue(std::uint16_t v) noexcept : v_(v) {}
    DynamicValue(std::int32_t v) noexcept : v_(v) {}
    DynamicValue(std::uint32_t v) noexcept : v_(v) {}
    DynamicValue(std::int64_t v) noexcept : v_(v) {}
    DynamicValue(std::uint64_t v) noexcept : v_(v) {}
    DynamicValue(float v) noexcept : v_(v) {}
    DynamicValue(double v) noexcept : v_(v) {}
    DynamicValue(const DateTime& v) noexcept : v_(v) {}
    DynamicValue(const Vector2& v) noexcept : v_(v) {}
    DynamicValue(const Vector3& v) noexcept : v_(v) {}
    DynamicValue(const Vector4& v) noexcept : v_(v) {}
    DynamicValue(const Color& v) noexcept : v_(v) {}
    DynamicValue(const Color32& v) noexcept : v_(v) {}
    DynamicValue(const Rect& v) noexcept : v_(v) {}
    DynamicValue(const Quaternion& v) noexcept : v_(v) {}
    DynamicValue(const Bounds& v) noexcept : v_(v) {}
    DynamicValue(std::u16string v) noexcept : v_(std::move(v)) {}
    DynamicValue(std::u16string_view v) : v_(std::u16string(v)) {}
    DynamicValue(const char16_t* v) : v_(std::u16string(v)) {}
    // UTF-8 text, converted to UTF-16.
    DynamicValue(const char* utf8);
    DynamicValue(const std::string& utf8);
    DynamicValue(DynamicList v);
    DynamicValue(DynamicMap v);
    DynamicValue(DynamicQueue v);
    DynamicValue(DynamicStack v);
    DynamicValue(TypedArray v);
    DynamicValue(std::shared_ptr<RecordObject> v) noexcept;
    DynamicValue(OpaqueValue v) noexcept : v_(std::move(v)) {}

    DynamicValue(const DynamicValue& other) = default;
    DynamicValue(DynamicValue&& other) noexcept = default;  // leaves `other` null
    DynamicValue& operator=(const DynamicValue& other) = default;
    DynamicValue& operator=(DynamicValue&& other) noexcept = default;
    ~DynamicValue() = default;

    ValueKind Kind() const noexcept { return static_cast<ValueKind>(v_.index()); }
    bool IsNull() const noexcept { return v_.index() == 0; }

    // Whether the value holds a T (a C++ type of one of the kinds).
    template <class T>
    bool Is() const noexcept {
        return v_.template GetIf<typename detail::StorageFor<T>::type>() != nullptr;
    }
    // The held T, or nullptr.
    template <class T>
    const T* TryGet() const noexcept {
        auto* p = v_.template GetIf<typename detail::StorageFor<T>::type>();
        return p ? &detail::Unbox(*p) : nullptr;
    }
    template <class T>
    T* TryGet() noexcept {
        auto* p = v_.template GetIf<typename detail::StorageFor<T>::type>();
        return p ? &detail::Unbox(*p) : nullptr;
    }
    // The held T; raises engine::InvalidCastException for any other kind.
    template <class T>
    const T& As() const {
        if (const T* p = TryGet<T>()) return *p;
        ThrowCast(Serialization::ToString(Kind()));
    }
    template <class T>
    T& As() {
        if (T* p = TryGet<T>()) return *p;
        ThrowCast(Serialization::ToString(Kind()));
    }

    const std::u16string& AsString() const { return As<std::u16string>(); }
    const DynamicList& AsList() const { return As<DynamicList>(); }
    DynamicList& AsList() { return As<DynamicList>(); }
    const DynamicMap& AsMap() const { return As<DynamicMap>(); }
    DynamicMap& AsMap() { return As<DynamicMap>(); }
    const TypedArray& AsArray() const { return As<TypedArray>(); }
    TypedArray& AsArray() { return As<TypedArray>(); }
    const std::shared_ptr<RecordObject>& AsRecord() const { return As<std::shared_ptr<RecordObject>>(); }

    // UTF-8 text of a string value.
    std::string Utf8() const;

    friend bool operator==(const DynamicValue& a, const DynamicValue& b);
    // Consistent with ==; used by DynamicMap for keys.
    std::size_t Hash() const;
    // A short text form for messages and logs.
    std::string ToString() const;

private:
    [[noreturn]] static void ThrowCast(const char* held);

    detail::ValueStorage<std::monostate, bool, std::uint8_t, char16_t, std::int16_t, std::uint16_t, std::int32_t,
                 std::uint32_t, std::int64_t, std::uint64_t, float, double, DateTime, Vector2, Vector3, Vector4,
                 Color, Color32, Rect, Quaternion, Bounds, std::u16string, Box<DynamicList>, Box<DynamicMap>,
                 Box<DynamicQueue>, Box<DynamicStack>, Box<TypedArray>, std::shared_ptr<RecordObject>, OpaqueValue>
        v_;
};

// The null value, for functions that return a reference to "no value".
const DynamicValue& NullValue() noexcept;

}  // namespace OstrelCore::Utils::Prefs::Serialization

#include "utility-library/Prefs/Serialization/DynamicMap.h"
#include "utility-library/Prefs/Serialization/DynamicQueue.h"
#include "utility-library/Prefs/Serialization/DynamicStack.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"
