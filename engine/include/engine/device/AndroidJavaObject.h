#pragma once
// A reference to a Java object, through which the game calls Android.
//
// On the desktop the Java side is the JavaBridge stand-in: classes that tests and
// the content script by name. Anything unscripted (a class, a method, a field)
// raises AndroidJavaException naming it, so a missing script shows at once.
//
// A reference is released by Dispose or by its destructor, whichever comes first;
// using it afterwards raises ObjectDisposedException. References are moved, not
// copied: each one is released once. A method that returns null gives a null
// reference (IsNull), which raises on use.
#include <memory>
#include <string>

#include "engine/device/JavaValue.h"

namespace engine {

class ScriptedJavaClass;

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;  // a null reference
    // A new instance of `className` made by its constructor with these arguments.
    template <class... A>
    explicit AndroidJavaObject(const std::string& className, const A&... args)
        : AndroidJavaObject(Construct(className, JavaArgs{ToJava(args)...})) {}

    AndroidJavaObject(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;
    virtual ~AndroidJavaObject();

    // Instance calls and fields. R is void, bool, int, a 64-bit integer, float,
    // double, std::string, AndroidJavaObject (a new reference) or JavaValue.
    template <class R = void, class... A>
    R Call(const std::string& method, const A&... args) {
        return Result<R>(CallMethod(method, JavaArgs{ToJava(args)...}));
    }
    template <class R>
    R Get(const std::string& field) const {
        return JavaCast<R>(GetField(field));
    }
    template <class T>
    void Set(const std::string& field, const T& value) {
        SetField(field, ToJava(value));
    }

    // Calls and fields of the object's class.
    template <class R = void, class... A>
    R CallStatic(const std::string& method, const A&... args) {
        return Result<R>(CallStaticMethod(method, JavaArgs{ToJava(args)...}));
    }
    template <class R>
    R GetStatic(const std::string& field) const {
        return JavaCast<R>(GetStaticField(field));
    }
    template <class T>
    void SetStatic(const std::string& field, const T& value) {
        SetStaticField(field, ToJava(value));
    }

    // Releases the reference; a second call does nothing.
    void Dispose();
    bool IsNull() const { return !class_; }
    bool IsReleased() const { return released_; }
    // The Java class name; empty for a null reference.
    std::string className() const;

    // The referenced object as a value (null for a null reference). A class
    // reference is not a value: AndroidJavaException.
    JavaValue ToJavaValue() const;
    // A new reference to the object a value holds (null for a null value).
    static AndroidJavaObject FromJavaValue(const JavaValue& value);

    static JavaValue ToJava(const JavaValue& value) { return value; }
    static JavaValue ToJava(const AndroidJavaObject& object) { return object.ToJavaValue(); }
    template <class T>
        requires std::constructible_from<JavaValue, const T&>
    static JavaValue ToJava(const T& value) {
        return JavaValue(value);
    }

protected:
    struct ClassReference {};
    // A reference to the class itself (AndroidJavaClass).
    AndroidJavaObject(ClassReference, const std::string& className);

private:
    AndroidJavaObject(std::shared_ptr<ScriptedJavaClass> cls, std::shared_ptr<JavaInstance> instance);
    static AndroidJavaObject Construct(const std::string& className, const JavaArgs& args);

    template <class R>
    static R Result(const JavaValue& value) {
        if constexpr (!std::is_void_v<R>) return JavaCast<R>(value);
    }

    void CheckUsable(const std::string& member) const;
    JavaValue CallMethod(const std::string& method, const JavaArgs& args);
    JavaValue CallStaticMethod(const std::string& method, const JavaArgs& args);
    JavaValue GetField(const std::string& field) const;
    void SetField(const std::string& field, JavaValue value);
    JavaValue GetStaticField(const std::string& field) const;
    void SetStaticField(const std::string& field, JavaValue value);
    void Release() noexcept;

    std::shared_ptr<ScriptedJavaClass> class_;
    std::shared_ptr<JavaInstance> instance_;  // null for a class reference
    bool released_ = false;
    unsigned generation_ = 0;  // the bridge generation this reference was counted in
};

}  // namespace engine
