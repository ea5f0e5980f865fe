/*
 * Names types and resolves dotted field paths with the help of the engine's type registry. Names
 * come from the registration when there is one, else from the cleaned C++ name. Path lookup walks
 * from type to type through the registered fields, and consults a shared, mutex-guarded table to
 * step from a collection to its elements. A collection must therefore be declared with
 * RegisterElementType before a path can pass through it.
 */
#include "utility-library/Extensions/SystemTypeExtension.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace OstrelCore::Utils::Extensions::SystemTypeExtension {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself replaced again.
    // The searched text must not be empty, since that would match everywhere.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct ElementTypes {
    std::mutex lock;
    std::map<std::type_index, std::type_index> elements;
};

// The table is built on first use, so a registration made during static initialisation already
// finds it ready.
ElementTypes& Elements() {
    static ElementTypes table;
    return table;
}

const std::type_index* FindElementType(std::type_index collection) {
    auto& table = Elements();
    std::lock_guard guard(table.lock);
    auto it = table.elements.find(collection);
    return it == table.elements.end() ? nullptr : &it->second;
}

// An empty path gives one empty segment, and "a..b" gives "a", "" and "b"; empty segments are
// kept, not skipped.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        segments.push_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return segments;
        start = dot + 1;
    }
}

}  // namespace

std::string Name(std::type_index type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::FindByType(type)) return info->Name();
    static const std::regex qualifier(R"([A-Za-z_][A-Za-z0-9_]*::)");
    // The anonymous-namespace marker goes first because the qualifier pattern matches only plain
    // identifiers and would leave it behind.
    std::string name = ReplaceAll(engine::TypeRegistry::CppName(type), "(anonymous namespace)::", "");
    return std::regex_replace(name, qualifier, "");
}

std::string FullName(std::type_index type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::FindByType(type)) return info->FullName();
    // The marker contains "::" itself, so it has to be removed before the separators become dots.
    return ReplaceAll(ReplaceAll(engine::TypeRegistry::CppName(type), "(anonymous namespace)::", ""), "::", ".");
}

const engine::FieldInfo* GetFieldViaPath(const engine::TypeInfo& type, std::string_view path) {
    const engine::TypeInfo* current = &type;
    const engine::FieldInfo* field = nullptr;
    auto segments = Split(path);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The previous field's type is not registered. That matters only if segments remain; as
        // the last segment such a field is still returned.
        if (current == nullptr) return nullptr;
        field = current->FindField(segments[i]);
        if (field == nullptr) return nullptr;
        if (const std::type_index* element = FindElementType(field->type)) {
            current = engine::TypeRegistry::FindByType(*element);
            // For "items.Array.data[0].name" the segments are items, Array, data[0] and name: at
            // index 0 this adds 2 and the loop 1, landing on name at 3. A path that ends at
            // data[0] returns the items field itself.
            i += 2;
        } else {
            current = engine::TypeRegistry::FindByType(field->type);
        }
    }
    return field;
}

void RegisterElementType(std::type_index collection, std::type_index element) {
    auto& table = Elements();
    std::lock_guard guard(table.lock);
    // Registering the same collection again replaces its element type.
    table.elements.insert_or_assign(collection, element);
}

}  // namespace OstrelCore::Utils::Extensions::SystemTypeExtension
