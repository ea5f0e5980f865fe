/*
 * Keeps the Java classes scripted on the desktop by name and creates their instances. A class is
 * put together with the chained With calls and given to Register; Find then shares it with handles
 * and instances, which keep using it even after it was replaced or unregistered. The number of
 * live AndroidJavaObject references is also kept here, together with a generation that a runtime
 * reset advances.
 */
#include "engine/device/JavaBridge.h"

#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, std::shared_ptr<ScriptedJavaClass>> classes;
    int liveReferences = 0;
    // Bumped by every reset, so that references from before it are not uncounted.
    unsigned generation = 1;
};

State& Current() {
    // The reset clears the members one by one because generation has to go on counting. Back at 1,
    // it would match the handles from before the reset again.
    static State& state = RuntimeReset::Keep<State>([](State& s) {
        s.classes.clear();
        s.liveReferences = 0;
        ++s.generation;
    });
    return state;
}

[[noreturn]] void ThrowClassNotFound(const std::string& className) {
    throw AndroidJavaException("java.lang.ClassNotFoundException: " + className +
                               " (no class of that name is scripted on the desktop)");
}

}  // namespace

const std::string& JavaInstance::className() const { return class_->name(); }

ScriptedJavaClass& ScriptedJavaClass::WithConstructor(Constructor constructor) {
    constructor_ = std::move(constructor);
    return *this;
}

// A later call with the same name replaces the earlier script. There is one entry per name, so
// overloads have to be told apart by their arguments inside the script.
ScriptedJavaClass& ScriptedJavaClass::WithMethod(const std::string& name, Method method) {
    methods_[name] = std::move(method);
    return *this;
}

ScriptedJavaClass& ScriptedJavaClass::WithStaticMethod(const std::string& name, StaticMethod method) {
    staticMethods_[name] = std::move(method);
    return *this;
}

// The value is a default: Instantiate copies it into each new instance, whose own field then
// changes independently of this map.
ScriptedJavaClass& ScriptedJavaClass::WithField(const std::string& name, JavaValue initial) {
    fields_[name] = std::move(initial);
    return *this;
}

ScriptedJavaClass& ScriptedJavaClass::WithStaticField(const std::string& name, JavaValue value) {
    staticFields_[name] = std::move(value);
    return *this;
}

void JavaBridge::Register(ScriptedJavaClass scriptedClass) {
    // Copied out first: in the assignment below the right side, which moves the class away, is
    // evaluated before the index.
    std::string name = scriptedClass.name();
    // Replaces a class of the same name in the map only. Existing handles and instances stay with
    // the old class object and its static fields.
    Current().classes[name] = std::make_shared<ScriptedJavaClass>(std::move(scriptedClass));
}

void JavaBridge::Unregister(const std::string& className) { Current().classes.erase(className); }

bool JavaBridge::IsScripted(const std::string& className) { return Current().classes.contains(className); }

JavaValue JavaBridge::New(const std::string& className, const JavaArgs& args) {
    // The instance is not counted as a live reference until an AndroidJavaObject is made from the
    // value.
    return JavaValue(Instantiate(Find(className), args));
}

JavaValue JavaBridge::GetStaticField(const std::string& className, const std::string& field) {
    auto cls = Find(className);
    auto it = cls->staticFields_.find(field);
    if (it == cls->staticFields_.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: static " + className + "." + field +
                                   " is not scripted on the desktop");
    return it->second;
}

void JavaBridge::SetStaticField(const std::string& className, const std::string& field, JavaValue value) {
    // Holding the shared pointer keeps the class, and with it the iterator, valid for the rest of
    // the function. As with instance fields, only a declared name can be assigned.
    auto cls = Find(className);
    auto it = cls->staticFields_.find(field);
    if (it == cls->staticFields_.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: static " + className + "." + field +
                                   " is not scripted on the desktop");
    it->second = std::move(value);
}

int JavaBridge::LiveReferenceCount() { return Current().liveReferences; }

std::shared_ptr<ScriptedJavaClass> JavaBridge::Find(const std::string& className) {
    auto& classes = Current().classes;
    auto it = classes.find(className);
    if (it == classes.end()) ThrowClassNotFound(className);
    return it->second;
}

std::shared_ptr<JavaInstance> JavaBridge::Instantiate(const std::shared_ptr<ScriptedJavaClass>& cls,
                                                      const JavaArgs& args) {
    // Without a scripted constructor a class can still be created with no arguments, like a Java
    // class with its default constructor. Arguments would have nowhere to go, so they are an
    // error.
    if (!cls->constructor_ && !args.empty())
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + cls->name() + ".<init> with " +
                                   std::to_string(args.size()) + " arguments is not scripted on the desktop");
    std::shared_ptr<JavaInstance> instance(new JavaInstance(cls));
    // Filled before the constructor runs, so that its script can read the defaults and overwrite
    // them.
    instance->fields = cls->fields_;
    if (cls->constructor_) {
        auto constructor = cls->constructor_;  // the script may re-register its class
        constructor(*instance, args);
    }
    return instance;
}

unsigned JavaBridge::CountReference() {
    State& s = Current();
    ++s.liveReferences;
    return s.generation;
}

void JavaBridge::UncountReference(unsigned generation) noexcept {
    State& s = Current();
    // A handle counted in generation 1 may outlive a reset that sets the count to 0 and the
    // generation to 2. Its 1 no longer matches and is ignored; otherwise the count would fall to
    // -1.
    if (generation == s.generation) --s.liveReferences;
}

}  // namespace engine
