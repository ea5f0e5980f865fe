#pragma once
// A reference to a Java class, for its static methods and fields
// ("android.os.Build$VERSION", SDK_INT). A class the bridge does not know raises
// AndroidJavaException (java.lang.ClassNotFoundException) at construction.
#include <string>

#include "engine/device/AndroidJavaObject.h"

namespace engine {

class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(const std::string& className) : AndroidJavaObject(ClassReference{}, className) {}
};

}  // namespace engine
