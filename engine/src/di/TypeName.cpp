#include "TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/TypeRegistry.h"

namespace engine::detail {

std::string TypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::FindByType(type)) return info->Name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine::detail
