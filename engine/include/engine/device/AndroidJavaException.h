#pragma once
// A failure inside the Java bridge: a Java exception, or on the desktop a call
// that the stand-in has no script for. The message starts with the Java
// exception's name ("java.lang.NoSuchMethodError: ...").
#include <string>

#include "engine/core/Exceptions.h"

namespace engine {

class AndroidJavaException : public Exception {
public:
    explicit AndroidJavaException(const std::string& message) : Exception(message) {}
};

}  // namespace engine
