/*
 * Builds the Java-style errors for a value of the wrong type and for a proxy method that is not
 * implemented.
 */
#include "engine/device/JavaValue.h"

#include "engine/device/AndroidJavaProxy.h"

namespace engine {

const char* JavaValue::TypeName() const {
    // The numbers follow the order of the alternatives in storage_. Reordering or inserting one
    // there requires the same change here, or the messages will name the wrong type.
    switch (storage_.index()) {
        case 0: return "null";
        case 1: return "boolean";
        case 2: return "int";
        case 3: return "long";
        case 4: return "float";
        case 5: return "double";
        case 6: return "String";
        case 7: return "Object";
        default: return "proxy";
    }
}

void detail::ThrowJavaTypeMismatch(const JavaValue& value, const char* wanted) {
    throw AndroidJavaException(std::string("java.lang.ClassCastException: a ") + value.TypeName() +
                               " value where a " + wanted + " was expected");
}

// The fallback for a proxy without its own handling of the call: it throws whatever the arguments
// are.
JavaValue AndroidJavaProxy::Invoke(const std::string& method, const JavaArgs& /*args*/) {
    throw AndroidJavaException("java.lang.NoSuchMethodError: the proxy of " + javaInterface_ +
                               " does not implement " + method);
}

}  // namespace engine
