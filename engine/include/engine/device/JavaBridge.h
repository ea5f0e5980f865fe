#pragma once
// The desktop stand-in for the Java side of the Android bridge: Java classes
// scripted by name. A script gives a class its constructor, its static and
// instance methods (C++ callables that receive the arguments as JavaValues) and
// its static and instance fields with their first values. AndroidJavaObject and
// AndroidJavaClass reach only what is scripted; anything else raises
// AndroidJavaException naming the class and the member.
//
// Tests and the content register the classes they need, e.g.
//   JavaBridge::Register(ScriptedJavaClass("android.os.Build$VERSION").WithStaticField("SDK_INT", 30));
// The bridge also counts the references that are still held, so a test can see
// that the game released every Java object it made. Main thread only;
// RuntimeReset removes every class and stops counting earlier references.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/device/JavaValue.h"

namespace engine {

class ScriptedJavaClass;

// The state of one scripted Java object.
class JavaInstance : public std::enable_shared_from_this<JavaInstance> {
public:
    const std::string& className() const;
    // The instance's fields: the class's fields with their first values, then
    // whatever its constructor and methods store.
    std::map<std::string, JavaValue> fields;
    // This object as a value (for methods that return it, as builders do).
    JavaValue Self() { return JavaValue(shared_from_this()); }

private:
    friend class JavaBridge;
    friend class AndroidJavaObject;
    explicit JavaInstance(std::shared_ptr<ScriptedJavaClass> cls) : class_(std::move(cls)) {}
    std::shared_ptr<ScriptedJavaClass> class_;
};

class ScriptedJavaClass {
public:
    using Constructor = std::function<void(JavaInstance& self, const JavaArgs& args)>;
    using Method = std::function<JavaValue(JavaInstance& self, const JavaArgs& args)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs& args)>;

    explicit ScriptedJavaClass(std::string name) : name_(std::move(name)) {}

    // Without a constructor, instances can be made with no arguments only.
    ScriptedJavaClass& WithConstructor(Constructor constructor);
    ScriptedJavaClass& WithMethod(const std::string& name, Method method);
    ScriptedJavaClass& WithStaticMethod(const std::string& name, StaticMethod method);
    ScriptedJavaClass& WithField(const std::string& name, JavaValue initial);
    ScriptedJavaClass& WithStaticField(const std::string& name, JavaValue value);

    const std::string& name() const { return name_; }

private:
    friend class JavaBridge;
    friend class AndroidJavaObject;
    std::string name_;
    Constructor constructor_;
    std::map<std::string, Method> methods_;
    std::map<std::string, StaticMethod> staticMethods_;
    std::map<std::string, JavaValue> fields_;
    std::map<std::string, JavaValue> staticFields_;  // the class's current static values
};

class JavaBridge {
public:
    // Adds a class, replacing one of the same name (objects of the old one keep it).
    static void Register(ScriptedJavaClass scriptedClass);
    static void Unregister(const std::string& className);
    static bool IsScripted(const std::string& className);

    // A new object of a scripted class, as a value (for scripts that return objects).
    static JavaValue New(const std::string& className, const JavaArgs& args = {});
    // The current value of a static field; AndroidJavaException when it is not scripted.
    static JavaValue GetStaticField(const std::string& className, const std::string& field);
    static void SetStaticField(const std::string& className, const std::string& field, JavaValue value);

    // AndroidJavaObject and AndroidJavaClass references made and not yet released.
    static int LiveReferenceCount();

private:
    friend class AndroidJavaObject;
    static std::shared_ptr<ScriptedJavaClass> Find(const std::string& className);
    static std::shared_ptr<JavaInstance> Instantiate(const std::shared_ptr<ScriptedJavaClass>& cls,
                                                     const JavaArgs& args);
    static unsigned CountReference();
    static void UncountReference(unsigned generation) noexcept;
};

}  // namespace engine
