#pragma once
// The container's own error: a type that is not registered, a dependency cycle, a
// constructor parameter nobody supplies, a scene object asked for as a service.
// The message names the types involved by their registered short names.
#include <string>

#include "engine/core/Exceptions.h"

namespace engine {

class ContainerException : public SystemException {
public:
    explicit ContainerException(const std::string& message) : SystemException(message) {}
};

}  // namespace engine
