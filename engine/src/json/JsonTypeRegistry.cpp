/*
 * Maps JSON type names to C++ types and back, one name per type and one type per name. Claim fills
 * both maps together and the lookups read them, all under one mutex, so they can be called from
 * several threads.
 */
#include "engine/json/JsonTypeRegistry.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct Names {
    std::mutex mutex;
    std::map<std::string, std::type_index, std::less<>> typeByName;
    std::map<std::type_index, std::string> nameByType;
};

Names& State() {
    static Names* names = new Names();  // program metadata: never reset, never destroyed
    return *names;
}

}  // namespace

// Both conflicts are checked before either map is changed, so a throw leaves the maps in step.
// Claiming the same pair again passes both checks, and the two emplace calls then change nothing.
void JsonTypeRegistry::Claim(const std::string& fullName, std::type_index type) {
    if (fullName.empty()) throw ArgumentException("a JSON type name must not be empty");
    auto& names = State();
    std::lock_guard lock(names.mutex);
    auto byName = names.typeByName.find(fullName);
    if (byName != names.typeByName.end() && byName->second != type)
        throw ArgumentException("JSON type name '" + fullName + "' is already registered for another type");
    auto byType = names.nameByType.find(type);
    if (byType != names.nameByType.end() && byType->second != fullName)
        throw ArgumentException("cannot register a type as '" + fullName + "': it is already registered as '" +
                                byType->second + "'");
    names.typeByName.emplace(fullName, type);
    names.nameByType.emplace(type, fullName);
}

bool JsonTypeRegistry::IsRegistered(std::string_view fullName) {
    auto& names = State();
    std::lock_guard lock(names.mutex);
    return names.typeByName.find(fullName) != names.typeByName.end();
}

// Returns a copy, made while the lock is held; an unregistered type gives an empty string, which
// Claim never accepts as a name.
std::string JsonTypeRegistry::NameOf(std::type_index type) {
    auto& names = State();
    std::lock_guard lock(names.mutex);
    auto it = names.nameByType.find(type);
    return it == names.nameByType.end() ? std::string() : it->second;
}

std::string JsonTypeRegistry::DisplayName(std::type_index type) {
    std::string name = NameOf(type);
    return name.empty() ? TypeRegistry::CppName(type) : name;
}

}  // namespace engine
