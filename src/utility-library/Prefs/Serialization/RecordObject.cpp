/*
 * Moves field values between reflected C++ objects and DynamicValue through a process-wide table
 * of converter pairs keyed by field type. A read takes a std::any from the field and runs the
 * pair's first function; a write runs the second and stores its result in the object, or throws
 * when there is none. RecordObject shares ownership of the object and points to its type
 * description, while FieldConverters guards the table with a mutex and lets callers add or replace
 * pairs at run time.
 */
#include "utility-library/Prefs/Serialization/RecordObject.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

struct Converter {
    FieldConverters::ToDynamic to;
    FieldConverters::FromDynamic from;
};

// Converter pair for types that DynamicValue holds directly. The std::any must contain exactly T,
// since any_cast throws std::bad_any_cast otherwise.
template <class T>
Converter Plain() {
    return Converter{[](const std::any& v) -> DynamicValue { return DynamicValue(std::any_cast<const T&>(v)); },
                     [](const DynamicValue& v) -> std::optional<std::any> {
                         if (const T* p = v.TryGet<T>()) return std::any(*p);
                         // An empty optional means the value does not fit the field.
                         return std::nullopt;
                     }};
}

struct ConverterTable {
    std::mutex mutex;
    std::unordered_map<std::type_index, Converter> byType;

    ConverterTable() {
        Put<bool>();
        Put<std::uint8_t>();
        Put<char16_t>();
        Put<std::int16_t>();
        Put<std::uint16_t>();
        Put<std::int32_t>();
        Put<std::uint32_t>();
        Put<std::int64_t>();
        Put<std::uint64_t>();
        Put<float>();
        Put<double>();
        Put<DateTime>();
        Put<Vector2>();
        Put<Vector3>();
        Put<Vector4>();
        Put<Color>();
        Put<Color32>();
        Put<Rect>();
        Put<Quaternion>();
        Put<Bounds>();
        Put<DynamicList>();
        Put<DynamicMap>();
        Put<DynamicQueue>();
        Put<DynamicStack>();
        Put<TypedArray>();
        byType.emplace(typeid(std::u16string),
                       Converter{[](const std::any& v) -> DynamicValue {
                                     return DynamicValue(std::any_cast<const std::u16string&>(v));
                                 },
                                 [](const DynamicValue& v) -> std::optional<std::any> {
                                     // Null is accepted as an empty string, so a null written to
                                     // such a field reads back as an empty string, not as null.
                                     if (v.IsNull()) return std::any(std::u16string());
                                     if (const auto* s = v.TryGet<std::u16string>()) return std::any(*s);
                                     return std::nullopt;
                                 }});
        // Narrow strings travel as UTF-16 inside a DynamicValue, so they are converted in both
        // directions.
        byType.emplace(typeid(std::string),
                       Converter{[](const std::any& v) -> DynamicValue {
                                     return DynamicValue(ToUtf16(std::any_cast<const std::string&>(v)));
                                 },
                                 [](const DynamicValue& v) -> std::optional<std::any> {
                                     if (v.IsNull()) return std::any(std::string());
                                     if (const auto* s = v.TryGet<std::u16string>()) return std::any(ToUtf8(*s));
                                     return std::nullopt;
                                 }});
        // A DynamicValue field takes any kind, null included, so its write direction has no
        // failure case.
        byType.emplace(typeid(DynamicValue),
                       Converter{[](const std::any& v) { return std::any_cast<const DynamicValue&>(v); },
                                 [](const DynamicValue& v) -> std::optional<std::any> { return std::any(v); }});
    }

    template <class T>
    void Put() {
        byType.emplace(typeid(T), Plain<T>());
    }
};

ConverterTable& Table() {
    // The table is created on first use and deliberately not deleted, so it remains usable while
    // other static objects are being destroyed.
    static ConverterTable* table = new ConverterTable();
    return *table;
}

}  // namespace

void FieldConverters::Add(std::type_index type, ToDynamic to, FromDynamic from) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    // Overwrites an existing pair, built-in ones included, because the table's constructor has
    // already run by this point.
    table.byType.insert_or_assign(type, Converter{std::move(to), std::move(from)});
}

DynamicValue FieldConverters::ToValue(std::type_index type, const std::any& value) {
    auto& table = Table();
    const Converter* converter = nullptr;
    {
        std::lock_guard lock(table.mutex);
        auto it = table.byType.find(type);
        // The pointer outlives the lock because unordered_map keeps its elements in place when it
        // grows and no entry is erased. Calling the converter after unlocking lets it use
        // FieldConverters itself without locking the same mutex twice.
        if (it != table.byType.end()) converter = &it->second;
    }
    // A type without a converter still reads, as an opaque value carrying the type's name;
    // FromValue gives nothing for it, so SetField throws.
    if (converter == nullptr) return OpaqueValue{type.name(), 0};
    return converter->to(value);
}

std::optional<std::any> FieldConverters::FromValue(std::type_index type, const DynamicValue& value) {
    auto& table = Table();
    const Converter* converter = nullptr;
    {
        std::lock_guard lock(table.mutex);
        auto it = table.byType.find(type);
        if (it != table.byType.end()) converter = &it->second;
    }
    if (converter == nullptr) return std::nullopt;
    return converter->from(value);
}

// Only the address of the type is kept, so the TypeInfo must outlive the record.
RecordObject::RecordObject(const engine::TypeInfo& type, std::shared_ptr<void> instance)
    : type_(&type), instance_(std::move(instance)) {
    if (!instance_) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: instance");
}

std::shared_ptr<RecordObject> RecordObject::Create(std::string_view module, std::string_view fullName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(module, fullName);
    // An unknown type, an enum or a type that cannot be instantiated gives null rather than an
    // exception.
    if (type == nullptr || type->IsEnum() || !type->CanCreate()) return nullptr;
    engine::TypedObject made = type->CreateInstance();
    if (!made) return nullptr;
    return std::make_shared<RecordObject>(*type, std::move(made.object));
}

std::u16string RecordObject::Module() const { return ToUtf16(type_->Module()); }
std::u16string RecordObject::FullNameUtf16() const { return ToUtf16(type_->FullName()); }

DynamicValue RecordObject::GetField(const engine::FieldInfo& field) const {
    return FieldConverters::ToValue(field.type, field.Get(instance_.get()));
}

void RecordObject::SetField(const engine::FieldInfo& field, const DynamicValue& value) {
    std::optional<std::any> converted = FieldConverters::FromValue(field.type, value);
    // Checked before the field is touched, so a rejected value leaves the object unchanged.
    if (!converted) {
        throw engine::InvalidCastException("Cannot set field '" + field.name + "' from a " +
                                           Serialization::ToString(value.Kind()) + ".");
    }
    field.Set(instance_.get(), *converted);
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
