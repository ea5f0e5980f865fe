/*
 * Keeps the descriptions of registered types and finds them by C++ type, by full name, or by
 * module and name. Add stores each description once and enters it in both indexes, which point
 * into the owning list. Entries are not removed, so returned pointers and references stay valid.
 * TypeInfo itself answers questions on fields, enum values and instance creation.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;  // stable addresses for the whole run
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    // One full name may belong to types of different modules; the first registered answers FindByName.
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byName;
    std::string defaultModule;
};

// Reached from static initialisers of other translation units, so it is made
// on first use and never destroyed.
Registry& State() {
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

namespace detail {
void ThrowFieldTypeMismatch(const std::string& fieldName) {
    throw InvalidCastException("Cannot set field '" + fieldName + "' from a value of another type.");
}
}  // namespace detail

// The fallback is looked up on each call, so a type without a module of its own follows later
// changes of the default.
const std::string& TypeInfo::Module() const { return module_.empty() ? TypeRegistry::DefaultModule() : module_; }

void TypeRegistry::SetDefaultModule(std::string module) { State().defaultModule = std::move(module); }
// Takes no lock: Add and Find reach this through Module while holding the mutex, which is not
// recursive.
const std::string& TypeRegistry::DefaultModule() { return State().defaultModule; }

std::string TypeRegistry::CppName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, so it is released with std::free. If it fails, the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// A type without a factory gives an empty TypedObject, not an exception.
TypedObject TypeInfo::CreateInstance() const {
    if (!factory_) return {};
    return TypedObject{this, factory_()};
}

std::string TypeInfo::EnumName(std::int64_t value) const {
    for (const auto& entry : enumValues_) {
        if (entry.value == value) return entry.name;
    }
    // A value without a name is printed as its number; EnumParse does not read such numbers back.
    // Where entries share a value, the first one names it.
    return std::to_string(value);
}

std::optional<std::int64_t> TypeInfo::EnumParse(std::string_view name) const {
    for (const auto& entry : enumValues_) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto& state = State();
    std::string duplicate;
    const TypeInfo* added = nullptr;
    {
        std::lock_guard lock(state.mutex);
        // Registering a type again returns the first description and drops the new one.
        if (auto it = state.byType.find(info.Type()); it != state.byType.end()) return *it->second;
        // Each description has its own allocation, so growth of the vector moves the pointers and
        // not the objects.
        state.types.push_back(std::make_unique<TypeInfo>(std::move(info)));
        added = state.types.back().get();
        state.byType.emplace(added->Type(), added);
        auto& sameName = state.byName[added->FullName()];
        for (const TypeInfo* other : sameName) {
            // Only noted here and logged after the lock is released, since a log sink may look up
            // types and would deadlock.
            if (other->Module() == added->Module()) duplicate = added->FullName();
        }
        sameName.push_back(added);
    }
    if (!duplicate.empty()) {
        Debug::LogError("Type name '" + duplicate +
                        "' is registered for two types of one module; lookups by name find the first one.");
    }
    return *added;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.byType.find(type);
    return it == state.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view fullName) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.byName.find(fullName);
    // The list has at least one entry, because Add appends right after creating it. Registration
    // order decides which one answers.
    return it == state.byName.end() ? nullptr : it->second.front();
}

const TypeInfo* TypeRegistry::Find(std::string_view module, std::string_view fullName) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.byName.find(fullName);
    if (it == state.byName.end()) return nullptr;
    for (const TypeInfo* info : it->second) {
        // Types of equal name in different modules are told apart here, which FindByName cannot
        // do.
        if (info->Module() == module) return info;
    }
    return nullptr;
}

TypedObject TypeRegistry::CreateInstance(std::string_view fullName) {
    const TypeInfo* info = FindByName(fullName);
    return info != nullptr ? info->CreateInstance() : TypedObject{};
}

void TypeRegistry::ThrowUnregistered(const std::type_info& type) {
    throw InvalidOperationException(std::string("Type '") + type.name() + "' is not registered with the type registry.");
}

}  // namespace engine
