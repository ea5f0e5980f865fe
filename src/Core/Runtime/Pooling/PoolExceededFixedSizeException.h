#pragma once
#include <string>

#include "engine/core/Exceptions.h"

namespace Core::Pooling {

// A fixed-size pool (PoolExpandMethods::Disabled) was asked to grow or resize.
class PoolExceededFixedSizeException : public engine::Exception {
public:
    explicit PoolExceededFixedSizeException(const std::string& errorMessage) : engine::Exception(errorMessage) {}
};

}  // namespace Core::Pooling
