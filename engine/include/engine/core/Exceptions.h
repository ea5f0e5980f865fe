/*
 * Gives the engine a single-rooted tree of throwable types on top of std::runtime_error, so a
 * handler can catch one kind, a family through its base, or all of them through Exception. A local
 * macro stamps out the kinds that differ only in name, base and default text. Whichever
 * constructor is used, the message travels up the chain of bases to std::runtime_error, which
 * stores it for what(). Handlers for a derived kind must come before those for its base, or the
 * base handler takes the exception first.
 */
#pragma once
// The error kinds the game raises and catches. Each carries the message the game
// gives it; the names follow the platform the game was written for, so that game
// code reads like its design.
#include <stdexcept>
#include <string>

namespace engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // Returns a fresh string built from what(), so it stays valid after the exception is gone;
    // text after an embedded null character is lost.
    std::string Message() const { return what(); }
};

// Base must already be defined and accept a string, so the uses below run from parent to child.
// The closing semicolon comes from each use.
#define ENGINE_EXCEPTION(Name, Base, DefaultMessage)                              \
    class Name : public Base {                                                    \
    public:                                                                       \
        Name() : Base(DefaultMessage) {}                                          \
        explicit Name(const std::string& message) : Base(message) {}             \
    }

ENGINE_EXCEPTION(SystemException, Exception, "System error.");
ENGINE_EXCEPTION(InvalidOperationException, SystemException,
                 "Operation is not valid due to the current state of the object.");
ENGINE_EXCEPTION(ArgumentException, SystemException, "Value does not fall within the expected range.");
// Derives from ArgumentException, so a handler for that kind also receives this one.
ENGINE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.");
ENGINE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                 "Specified argument was out of the range of valid values.");
ENGINE_EXCEPTION(InvalidCastException, SystemException, "Specified cast is not valid.");
ENGINE_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.");
ENGINE_EXCEPTION(NotImplementedException, SystemException, "The method or operation is not implemented.");
ENGINE_EXCEPTION(NullReferenceException, SystemException, "Object reference not set to an instance of an object.");
ENGINE_EXCEPTION(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.");
ENGINE_EXCEPTION(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.");
ENGINE_EXCEPTION(FormatException, SystemException, "One of the identified items was in an invalid format.");
ENGINE_EXCEPTION(IOException, SystemException, "I/O error occurred.");
ENGINE_EXCEPTION(TimeoutException, SystemException, "The operation has timed out.");
ENGINE_EXCEPTION(OperationCanceledException, SystemException, "The operation was canceled.");
ENGINE_EXCEPTION(MissingReferenceException, SystemException, "The object has been destroyed.");
ENGINE_EXCEPTION(SerializationException, SystemException, "Serialization error.");

#undef ENGINE_EXCEPTION

// Raised when a disposed object is used; the object name is the short class name.
class ObjectDisposedException : public InvalidOperationException {
public:
    // The name goes into the message and is also kept on its own, so a handler need not parse the
    // text. For "Cache" the second line reads: Object name: 'Cache'.
    explicit ObjectDisposedException(const std::string& objectName)
        : InvalidOperationException(MakeMessage(objectName)), objectName_(objectName) {}
    const std::string& ObjectName() const { return objectName_; }

private:
    // Static because it runs while the base is being constructed, before objectName_ exists.
    static std::string MakeMessage(const std::string& name) {
        return "Cannot access a disposed object.\nObject name: '" + name + "'.";
    }
    std::string objectName_;
};

// "Sequence contains no matching element": the lookup-without-match error.
inline InvalidOperationException NoMatchingElement() {
    // Only builds the exception; the caller has to throw the result.
    return InvalidOperationException("Sequence contains no matching element");
}

}  // namespace engine
