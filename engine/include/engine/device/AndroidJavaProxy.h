#pragma once
// A Java interface implemented in C++ (a dialog's click listener, a Runnable).
// Java calls reach Invoke with the method's name and arguments; a subclass
// answers the methods of its interface. Proxies are passed to Java as
// std::shared_ptr, since Java may keep them beyond the call.
#include <string>

#include "engine/device/JavaValue.h"

namespace engine {

class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;

    // The Java interface's name ("android.content.DialogInterface$OnClickListener").
    const std::string& javaInterface() const { return javaInterface_; }

    // Called for each Java call of a method of the interface. The default raises
    // AndroidJavaException (java.lang.NoSuchMethodError) naming the method.
    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);

private:
    std::string javaInterface_;
};

}  // namespace engine
