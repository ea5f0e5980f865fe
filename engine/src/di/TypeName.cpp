/*
 * Picks the name that the container's error messages show for a type.
 */
#include "TypeName.h"

#include "engine/core/TypeRegistry.h"

namespace engine::detail {

std::string TypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::FindByType(type)) return info->Name();
    return TypeRegistry::CppName(type);
}

}  // namespace engine::detail
