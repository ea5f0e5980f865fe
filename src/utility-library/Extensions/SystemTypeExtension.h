#pragma once
// SystemTypeExtension: what the library needs to know about types at run time,
// answered by the engine's type registry (there is no reflection).
//  - Names: a registered type has the names it registered; any other type is
//    named from its C++ name, so messages still say something useful. Name
//    drops every namespace qualifier ("Core::Pooling::MemoryPool<Foo>" reads
//    "MemoryPool<Foo>"); FullName writes "::" as "." ("Core.Pooling.MemoryPool<Foo>").
//  - Field paths: GetFieldViaPath walks the public fields the registry lists.
//    The registry does not know what a collection field holds, so collection
//    types declare their element type once (RegisterCollectionType).
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeInfo.h"

namespace OstrelCore::Utils::Extensions::SystemTypeExtension {

// The short name, without namespace.
std::string Name(std::type_index type);
// The namespace, a dot and the short name.
std::string FullName(std::type_index type);

template <class T>
std::string NameOf() {
    return Name(typeid(T));
}
template <class T>
std::string FullNameOf() {
    return FullName(typeid(T));
}

// The field reached by the dotted path from `type`, or null. A segment naming a
// collection field continues in the collection's element type and skips the next
// two segments (the array marker and the element index of a serialised path,
// "items.Array.data[0].name"). Only the fields the registry lists are found.
const engine::FieldInfo* GetFieldViaPath(const engine::TypeInfo& type, std::string_view path);

// Declares that fields of type `collection` hold elements of type `element`.
void RegisterElementType(std::type_index collection, std::type_index element);
// The same for a standard container; an element held by std::shared_ptr counts
// as the pointed-to type.
template <class Collection>
void RegisterCollectionType();

}  // namespace OstrelCore::Utils::Extensions::SystemTypeExtension

#include <memory>
#include <type_traits>

namespace OstrelCore::Utils::Extensions::SystemTypeExtension {
namespace detail {
template <class T>
struct Pointee {
    using type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
    using type = T;
};
}  // namespace detail

template <class Collection>
void RegisterCollectionType() {
    using Element = typename detail::Pointee<typename Collection::value_type>::type;
    RegisterElementType(typeid(Collection), typeid(Element));
}

}  // namespace OstrelCore::Utils::Extensions::SystemTypeExtension
