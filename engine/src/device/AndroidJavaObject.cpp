/*
 * Lets engine code use Java classes that are scripted in C++ on the desktop. A handle pairs a
 * class from JavaBridge with an instance: with both it is an object, with the class alone a class
 * reference, with neither a null object. Calls and field accesses pass CheckUsable first, then
 * look the name up in the maps of the class or the instance; a missing name becomes an
 * AndroidJavaException worded like the Java error. A handle with a class counts as one live
 * reference in JavaBridge from its construction until Release.
 */
#include "engine/device/AndroidJavaObject.h"

#include "engine/core/Exceptions.h"
#include "engine/device/JavaBridge.h"

namespace engine {
namespace {

[[noreturn]] void ThrowNotScripted(const char* error, bool isStatic, const std::string& className,
                                   const std::string& member) {
    throw AndroidJavaException(std::string("java.lang.") + error + ": " + (isStatic ? "static " : "") + className +
                               "." + member + " is not scripted on the desktop");
}

}  // namespace

AndroidJavaObject::AndroidJavaObject(ClassReference, const std::string& className)
    : AndroidJavaObject(JavaBridge::Find(className), nullptr) {}

// Only a handle with a class is counted. The generation returned here must go back to
// UncountReference, which uses it to tell whether the count still includes this handle.
AndroidJavaObject::AndroidJavaObject(std::shared_ptr<ScriptedJavaClass> cls, std::shared_ptr<JavaInstance> instance)
    : class_(std::move(cls)), instance_(std::move(instance)) {
    if (class_) generation_ = JavaBridge::CountReference();
}

AndroidJavaObject AndroidJavaObject::Construct(const std::string& className, const JavaArgs& args) {
    auto cls = JavaBridge::Find(className);
    // Find throws for an unscripted class and the constructor script may throw as well. Both
    // happen before a handle exists, so a failed construction leaves the reference count as it
    // was.
    auto instance = JavaBridge::Instantiate(cls, args);
    return AndroidJavaObject(std::move(cls), std::move(instance));
}

AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : class_(std::move(other.class_)),
      instance_(std::move(other.instance_)),
      released_(other.released_),
      generation_(other.generation_) {
    // Leaves the source as a null object. Without a class its destructor uncounts nothing, so the
    // one counted reference is given back once, by the new handle.
    other.class_.reset();
    other.instance_.reset();
    other.released_ = false;
    other.generation_ = 0;
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
    // Self-assignment must do nothing: Release would give the reference back and the resets below
    // would then drop the class.
    if (this != &other) {
        // Must come before the members are overwritten, while class_, released_ and generation_
        // still describe the old reference; otherwise it would stay counted.
        Release();
        class_ = std::move(other.class_);
        instance_ = std::move(other.instance_);
        released_ = other.released_;
        generation_ = other.generation_;
        other.class_.reset();
        other.instance_.reset();
        other.released_ = false;
        other.generation_ = 0;
    }
    return *this;
}

AndroidJavaObject::~AndroidJavaObject() { Release(); }

void AndroidJavaObject::Dispose() {
    Release();
    // Release marks only a handle that has a class. Setting the flag here as well makes a disposed
    // null object report ObjectDisposedException instead of NullPointerException.
    released_ = true;
}

// Can run repeatedly: after Dispose the destructor finds released_ set and does not uncount again.
// class_ is kept, so error messages can still name the class of a disposed object.
void AndroidJavaObject::Release() noexcept {
    if (class_ && !released_) JavaBridge::UncountReference(generation_);
    released_ = released_ || class_ != nullptr;
}

std::string AndroidJavaObject::className() const { return class_ ? class_->name() : std::string(); }

JavaValue AndroidJavaObject::ToJavaValue() const {
    if (released_) throw ObjectDisposedException("AndroidJavaObject " + className());
    // A class reference has no instance and would otherwise pass for a null value. A null object
    // gets through and hands on its empty instance.
    if (class_ && !instance_)
        throw AndroidJavaException("java.lang.IllegalArgumentException: the class reference " + class_->name() +
                                   " is not an object value");
    return JavaValue(instance_);
}

AndroidJavaObject AndroidJavaObject::FromJavaValue(const JavaValue& value) {
    auto instance = JavaCast<std::shared_ptr<JavaInstance>>(value);
    if (!instance) return AndroidJavaObject();
    // The class is read before the instance is moved. Inside one call the order of the arguments
    // is unspecified, so the read could hit an already emptied pointer.
    auto cls = instance->class_;
    return AndroidJavaObject(std::move(cls), std::move(instance));
}

void AndroidJavaObject::CheckUsable(const std::string& member) const {
    // Tested before class_, because a disposed handle keeps its class and would otherwise look
    // usable.
    if (released_) throw ObjectDisposedException("AndroidJavaObject " + className());
    if (!class_) throw AndroidJavaException("java.lang.NullPointerException: " + member + " on a null Java object");
}

JavaValue AndroidJavaObject::CallMethod(const std::string& method, const JavaArgs& args) {
    CheckUsable(method);
    auto it = class_->methods_.find(method);
    // An unknown name is reported before a missing instance. A class reference therefore gets "not
    // scripted" for an unknown method and "is an instance method" for a scripted one.
    if (it == class_->methods_.end()) ThrowNotScripted("NoSuchMethodError", false, class_->name(), method);
    if (!instance_)
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + class_->name() + "." + method +
                                   " is an instance method, called on the class");
    auto call = it->second;  // the method may re-register its class
    return call(*instance_, args);
}

JavaValue AndroidJavaObject::CallStaticMethod(const std::string& method, const JavaArgs& args) {
    CheckUsable(method);
    auto it = class_->staticMethods_.find(method);
    if (it == class_->staticMethods_.end()) ThrowNotScripted("NoSuchMethodError", true, class_->name(), method);
    // Copied as in CallMethod, so the function stays alive while it runs, whatever it does to the
    // class's maps.
    auto call = it->second;
    return call(args);
}

JavaValue AndroidJavaObject::GetField(const std::string& field) const {
    CheckUsable(field);
    if (!instance_) ThrowNotScripted("NoSuchFieldError", false, class_->name(), field);
    auto it = instance_->fields.find(field);
    if (it == instance_->fields.end()) ThrowNotScripted("NoSuchFieldError", false, class_->name(), field);
    return it->second;
}

void AndroidJavaObject::SetField(const std::string& field, JavaValue value) {
    CheckUsable(field);
    // A class reference has no instance fields, so it gets the same error as an unknown name.
    // Assignment cannot create a field either: the name must already be in the instance's map.
    if (!instance_) ThrowNotScripted("NoSuchFieldError", false, class_->name(), field);
    auto it = instance_->fields.find(field);
    if (it == instance_->fields.end()) ThrowNotScripted("NoSuchFieldError", false, class_->name(), field);
    it->second = std::move(value);
}

// Static fields live in the class object this handle holds. After a new registration under the
// same name, the handle still reads and writes the old object's values.
JavaValue AndroidJavaObject::GetStaticField(const std::string& field) const {
    CheckUsable(field);
    auto it = class_->staticFields_.find(field);
    if (it == class_->staticFields_.end()) ThrowNotScripted("NoSuchFieldError", true, class_->name(), field);
    return it->second;
}

void AndroidJavaObject::SetStaticField(const std::string& field, JavaValue value) {
    CheckUsable(field);
    auto it = class_->staticFields_.find(field);
    if (it == class_->staticFields_.end()) ThrowNotScripted("NoSuchFieldError", true, class_->name(), field);
    it->second = std::move(value);
}

}  // namespace engine
