#pragma once
// What the engine knows about one registered type: its names, and for record
// types their public fields and an empty-instance factory, for enumerations
// their declared values. Built once by TypeRegistry and never changed; the
// registry owns every TypeInfo for the whole run, so references stay valid.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

// One public instance field of a record type, in declaration order.
struct FieldInfo {
    std::string name;
    std::type_index type;          // the field's declared type
    bool nonSerialized = false;    // the codecs skip it
    std::function<std::any(const void*)> getter;
    std::function<void(void*, const std::any&)> setter;

    // `object` points to the start of an object of exactly the owning type
    // (TypeRegistry::MostDerivedAddress gives that for a polymorphic object).
    std::any Get(const void* object) const { return getter(object); }
    // Throws InvalidCastException when `value` does not hold the field's type.
    void Set(void* object, const std::any& value) const { setter(object, value); }
};

// One declared value of an enumeration.
struct EnumValue {
    std::string name;
    std::int64_t value;
};

class TypeInfo;
template <class T>
class TypeBuilder;

// An object made by name: who owns it and what it is.
struct TypedObject {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> object;

    explicit operator bool() const { return object != nullptr; }
    // The object as T when it is exactly a T, otherwise null.
    template <class T>
    std::shared_ptr<T> As() const;
};

class TypeInfo {
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    // Moved into the registry once; never copied, so every reference is the registry's.
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
    TypeInfo(TypeInfo&&) = default;
    TypeInfo& operator=(TypeInfo&&) = default;

    const std::string& Name() const { return name_; }            // "StageManager"
    const std::string& Namespace() const { return namespace_; }  // "Game.Controllers"
    const std::string& FullName() const { return fullName_; }    // "Game.Controllers.StageManager"
    // The registrant's module, else the application's (TypeRegistry::SetDefaultModule).
    const std::string& Module() const;
    std::type_index Type() const { return type_; }
    bool IsEnum() const { return isEnum_; }

    // Public instance fields in declaration order; empty for types registered by name only.
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;

    // Only types registered with a factory can be created (by the codecs, by name).
    bool CanCreate() const { return static_cast<bool>(factory_); }
    // A default-constructed instance, or an empty object when the type cannot be created.
    TypedObject CreateInstance() const;

    // Declared values of an enumeration, in declaration order.
    const std::vector<EnumValue>& EnumValues() const { return enumValues_; }
    // The first declared name of `value`; the decimal number when no name has that value.
    std::string EnumName(std::int64_t value) const;
    // The value of a declared name (exact, case-sensitive), or nothing.
    std::optional<std::int64_t> EnumParse(std::string_view name) const;

private:
    template <class T>
    friend class TypeBuilder;
    explicit TypeInfo(std::type_index type) : type_(type) {}

    std::type_index type_;
    std::string name_;
    std::string namespace_;
    std::string fullName_;
    std::string module_;  // empty: the application's module
    bool isEnum_ = false;
    std::vector<FieldInfo> fields_;
    Factory factory_;
    std::vector<EnumValue> enumValues_;
};

template <class T>
std::shared_ptr<T> TypedObject::As() const {
    if (!object || type == nullptr || type->Type() != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(object);
}

}  // namespace engine
