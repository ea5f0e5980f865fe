#pragma once
// Names of types in the container's messages: the registered short name when the
// type is registered with the type registry, else the C++ name.
#include <string>
#include <typeindex>

namespace engine::detail {

std::string TypeName(std::type_index type);

}  // namespace engine::detail
