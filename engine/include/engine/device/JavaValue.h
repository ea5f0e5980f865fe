#pragma once
// A value crossing the Java bridge: null, boolean, int, long, float, double,
// String, a Java object or a proxy implemented in C++. JavaCast<T> reads one back
// as a C++ type; a value of another type raises AndroidJavaException. Widening
// (int to long, float to double) is allowed, narrowing is not; a null String
// reads as empty text.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/device/AndroidJavaException.h"

namespace engine {

class JavaInstance;
class AndroidJavaProxy;

class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                 std::shared_ptr<JavaInstance>, std::shared_ptr<AndroidJavaProxy>>;

    JavaValue() = default;  // null
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : storage_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JavaValue(T value) {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>))
            storage_ = static_cast<std::int32_t>(value);
        else
            storage_ = static_cast<std::int64_t>(value);
    }
    JavaValue(float value) : storage_(value) {}
    JavaValue(double value) : storage_(value) {}
    JavaValue(const char* text) : storage_(std::string(text)) {}
    JavaValue(std::string text) : storage_(std::move(text)) {}
    JavaValue(std::string_view text) : storage_(std::string(text)) {}
    JavaValue(std::shared_ptr<JavaInstance> object) {
        if (object) storage_ = std::move(object);
    }
    template <class P>
        requires std::derived_from<P, AndroidJavaProxy>
    JavaValue(std::shared_ptr<P> proxy) {
        if (proxy) storage_ = std::shared_ptr<AndroidJavaProxy>(std::move(proxy));
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    // "null", "boolean", "int", "long", "float", "double", "String", "Object" or "proxy".
    const char* TypeName() const;
    const Storage& storage() const { return storage_; }

private:
    Storage storage_;
};

using JavaArgs = std::vector<JavaValue>;

namespace detail {
[[noreturn]] void ThrowJavaTypeMismatch(const JavaValue& value, const char* wanted);
}  // namespace detail

// Reads a value as T: JavaValue, bool, int, a 64-bit integer, float, double,
// std::string, std::shared_ptr<JavaInstance>, std::shared_ptr<AndroidJavaProxy>,
// or a type with a static FromJavaValue (AndroidJavaObject).
template <class T>
T JavaCast(const JavaValue& value) {
    const auto& s = value.storage();
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* v = std::get_if<bool>(&s)) return *v;
        detail::ThrowJavaTypeMismatch(value, "boolean");
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto* v = std::get_if<std::int32_t>(&s)) return *v;
        detail::ThrowJavaTypeMismatch(value, "int");
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
        if (auto* v = std::get_if<std::int64_t>(&s)) return static_cast<T>(*v);
        if (auto* v = std::get_if<std::int32_t>(&s)) return static_cast<T>(*v);
        detail::ThrowJavaTypeMismatch(value, "long");
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* v = std::get_if<float>(&s)) return *v;
        detail::ThrowJavaTypeMismatch(value, "float");
    } else if constexpr (std::is_same_v<T, double>) {
        if (auto* v = std::get_if<double>(&s)) return *v;
        if (auto* v = std::get_if<float>(&s)) return *v;
        detail::ThrowJavaTypeMismatch(value, "double");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* v = std::get_if<std::string>(&s)) return *v;
        if (value.IsNull()) return std::string();
        detail::ThrowJavaTypeMismatch(value, "String");
    } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaInstance>>) {
        if (auto* v = std::get_if<std::shared_ptr<JavaInstance>>(&s)) return *v;
        if (value.IsNull()) return nullptr;
        detail::ThrowJavaTypeMismatch(value, "Object");
    } else if constexpr (std::is_same_v<T, std::shared_ptr<AndroidJavaProxy>>) {
        if (auto* v = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&s)) return *v;
        if (value.IsNull()) return nullptr;
        detail::ThrowJavaTypeMismatch(value, "proxy");
    } else {
        return T::FromJavaValue(value);
    }
}

}  // namespace engine
