#pragma once
// RecordObject: an instance of an application record type, as a DynamicValue
// holds it. The type is described by the engine's type registry (names, public
// fields in declaration order, creation by name); the fields hold ordinary C++
// values, which FieldConverters turns into dynamic values and back.
//
// Only types registered with the engine and marked creatable can be made by
// name, so a file can only ever create objects of the application's own record
// types. The registry lists instance fields only: a file cannot set a static.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/TypeRegistry.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class RecordObject {
public:
    RecordObject(const engine::TypeInfo& type, std::shared_ptr<void> instance);

    // Wraps an instance of a registered record type.
    template <class T>
    static std::shared_ptr<RecordObject> Of(std::shared_ptr<T> instance) {
        return std::make_shared<RecordObject>(engine::TypeRegistry::Of<T>(), std::move(instance));
    }
    // A new empty instance of the creatable type with that module and full name;
    // null when no such type is registered.
    static std::shared_ptr<RecordObject> Create(std::string_view module, std::string_view fullName);

    const engine::TypeInfo& Type() const noexcept { return *type_; }
    const void* Instance() const noexcept { return instance_.get(); }
    void* Instance() noexcept { return instance_.get(); }
    template <class T>
    std::shared_ptr<T> As() const {
        return engine::TypedObject{type_, instance_}.As<T>();
    }

    const std::string& FullName() const { return type_->FullName(); }
    std::u16string Module() const;
    std::u16string FullNameUtf16() const;

    // The field's current value; a field type without a converter reads as a
    // value without a code.
    DynamicValue GetField(const engine::FieldInfo& field) const;
    // Raises engine::InvalidCastException when the value does not convert to the field's type.
    void SetField(const engine::FieldInfo& field, const DynamicValue& value);

private:
    const engine::TypeInfo* type_;
    std::shared_ptr<void> instance_;
};

// Conversions between field values (std::any of the field's type) and dynamic
// values. The scalar, geometric, string and container types of DynamicValue are
// built in; applications add their own (nested records, enumerations).
class FieldConverters {
public:
    using ToDynamic = std::function<DynamicValue(const std::any&)>;
    // Nothing when the value does not fit the field's type.
    using FromDynamic = std::function<std::optional<std::any>(const DynamicValue&)>;

    static void Add(std::type_index type, ToDynamic to, FromDynamic from);

    // A field holding std::shared_ptr<T> of a registered record type.
    template <class T>
    static void AddRecord() {
        Add(
            typeid(std::shared_ptr<T>),
            [](const std::any& v) -> DynamicValue {
                const auto& p = std::any_cast<const std::shared_ptr<T>&>(v);
                return p ? DynamicValue(RecordObject::Of(p)) : DynamicValue();
            },
            [](const DynamicValue& v) -> std::optional<std::any> {
                if (v.IsNull()) return std::any(std::shared_ptr<T>());
                if (!v.Is<std::shared_ptr<RecordObject>>()) return std::nullopt;
                auto typed = v.AsRecord()->As<T>();
                if (!typed) return std::nullopt;
                return std::any(typed);
            });
    }
    // A field of an enumeration: kept in memory as a value without a code.
    template <class E>
        requires std::is_enum_v<E>
    static void AddEnum() {
        Add(
            typeid(E),
            [](const std::any& v) -> DynamicValue {
                return OpaqueValue{engine::TypeRegistry::Of<E>().FullName(),
                                   static_cast<std::int64_t>(std::any_cast<E>(v))};
            },
            [](const DynamicValue& v) -> std::optional<std::any> {
                const OpaqueValue* opaque = v.TryGet<OpaqueValue>();
                if (!opaque || opaque->typeName != engine::TypeRegistry::Of<E>().FullName()) return std::nullopt;
                return std::any(static_cast<E>(opaque->bits));
            });
    }

    static DynamicValue ToValue(std::type_index type, const std::any& value);
    static std::optional<std::any> FromValue(std::type_index type, const DynamicValue& value);
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
