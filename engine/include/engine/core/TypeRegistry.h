#pragma once
// Names of types, for error messages, singleton object names and storage keys,
// and the small amount of run-time description the codecs need (record fields,
// empty instances, enumeration values). There is no name guessing from RTTI:
// a type is known only once it registers itself, at global namespace scope:
//
//   ENGINE_TYPE(Game::Controllers::StageManager, "Game.Controllers", "StageManager")
//   ENGINE_RECORD(Game::Models::Entry, "Game.Models", "Entry", key, value)
//   ENGINE_ENUM(Game::Kind, "Game", "Kind", Classic, Sea, Candy)
//   ENGINE_TYPE_DESCRIBE(Game::Data) { type.Names("Game", "Data").Module("Assembly-CSharp")
//       .Field("a", &Game::Data::a).Field("cache", &Game::Data::cache, FieldFlags::NonSerialized)
//       .Creatable(); }
//
// Where to put it: in the header that defines the type. Each macro adds an
// inline variable whose initialiser registers the type before main in every
// program that includes the header anywhere, so lookups by name and by
// run-time type find it even when no code has asked for Of<T>() yet, and even
// when the type lives in a static library. A registration written in a .cpp
// file only runs if that object file is linked for some other reason.
// Generic types specialise TypeTraits themselves (partially, with the full
// name they choose) and are registered at their first Of<T>().
//
// Only record types marked Creatable (ENGINE_RECORD does) can be created by
// name; types registered by name only cannot, so data naming any other type
// creates nothing. The registry describes the program, not run-time state:
// RuntimeReset leaves it alone.
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

enum class FieldFlags { None = 0, NonSerialized = 1 };

// Specialised once per registered type (by the macros below); holds
// `static void Describe(TypeBuilder<T>& type)`.
template <class T>
struct TypeTraits {};

namespace detail {
[[noreturn]] void ThrowFieldTypeMismatch(const std::string& fieldName);
}  // namespace detail

template <class T>
concept RegisteredType = requires(TypeBuilder<T>& builder) { TypeTraits<T>::Describe(builder); };

template <class T>
class TypeBuilder {
public:
    TypeBuilder() : info_(std::type_index(typeid(T))) { info_.isEnum_ = std::is_enum_v<T>; }

    // Namespace written with dots (may be empty) and the short name; the full
    // name is "Namespace.Name".
    TypeBuilder& Names(std::string ns, std::string name) {
        info_.namespace_ = std::move(ns);
        info_.name_ = std::move(name);
        return *this;
    }
    // Replaces the computed full name (generic and nested types).
    TypeBuilder& FullName(std::string fullName) {
        fullName_ = std::move(fullName);
        return *this;
    }
    TypeBuilder& Module(std::string module) {
        info_.module_ = std::move(module);
        return *this;
    }

    // A public data member, listed in the order of these calls; members of a
    // base class of T are accepted. Static members cannot be listed.
    template <class F, class C>
        requires(std::is_base_of_v<C, T> && !std::is_function_v<F> && std::copy_constructible<F>)
    TypeBuilder& Field(std::string name, F C::*member, FieldFlags flags = FieldFlags::None) {
        static_assert(!std::is_const_v<F>, "a listed field must be assignable");
        FieldInfo field{std::move(name), std::type_index(typeid(F)), flags == FieldFlags::NonSerialized, {}, {}};
        field.getter = [member](const void* object) -> std::any { return static_cast<const T*>(object)->*member; };
        field.setter = [member, fieldName = field.name](void* object, const std::any& value) {
            const F* typed = std::any_cast<F>(&value);
            if (typed == nullptr) detail::ThrowFieldTypeMismatch(fieldName);
            static_cast<T*>(object)->*member = *typed;
        };
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    // Lets the type be created empty (default-constructed) by name.
    TypeBuilder& Creatable()
        requires std::default_initializable<T>
    {
        info_.factory_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        return *this;
    }

    TypeBuilder& Value(std::string name, T value)
        requires std::is_enum_v<T>
    {
        info_.enumValues_.push_back(EnumValue{std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    TypeInfo Build() && {
        info_.fullName_ = !fullName_.empty()         ? std::move(fullName_)
                          : info_.namespace_.empty() ? info_.name_
                                                     : info_.namespace_ + "." + info_.name_;
        return std::move(info_);
    }

private:
    TypeInfo info_;
    std::string fullName_;
};

class TypeRegistry {
public:
    // The description of T; T must be registered (a compile error otherwise).
    template <class T>
    static const TypeInfo& Of();

    // The description of the object's run-time type. Throws InvalidOperationException
    // when that type is not registered.
    template <class T>
    static const TypeInfo& OfObject(const T& object);

    // Null when the type is unknown.
    static const TypeInfo* FindByType(std::type_index type);
    // When types of several modules share the full name, the first registered.
    static const TypeInfo* FindByName(std::string_view fullName);
    // Both the module and the full name must match.
    static const TypeInfo* Find(std::string_view module, std::string_view fullName);

    // The module of every type whose registrant names none (stored with the
    // type's name, so it is part of the stored data): the application sets it
    // at start, before it stores or reads a type. Empty until then.
    static void SetDefaultModule(std::string module);
    // The C++ name of any type, registered or not, as the compiler's demangler
    // spells it ("ns::(anonymous namespace)::Name"; the mangled name when it
    // cannot): for messages about types the registry may not know.
    static std::string CppName(std::type_index type);
    static const std::string& DefaultModule();

    // An empty instance of the type of that full name; an empty object when the
    // name is unknown or the type is not creatable.
    static TypedObject CreateInstance(std::string_view fullName);

    // The address FieldInfo::Get expects: the start of the most derived object.
    template <class T>
    static const void* MostDerivedAddress(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(&object);
        else return &object;
    }

    // Enumeration helpers over the registered values.
    template <class E>
        requires std::is_enum_v<E>
    static std::string EnumName(E value) {
        return Of<E>().EnumName(static_cast<std::int64_t>(value));
    }
    template <class E>
        requires std::is_enum_v<E>
    static bool TryParseEnum(std::string_view name, E& result) {
        auto value = Of<E>().EnumParse(name);
        if (!value) return false;
        result = static_cast<E>(*value);
        return true;
    }
    template <class E>
        requires std::is_enum_v<E>
    static std::vector<E> EnumValues() {
        std::vector<E> values;
        for (const auto& entry : Of<E>().EnumValues()) values.push_back(static_cast<E>(entry.value));
        return values;
    }

    // Registers a description; the first one of a type wins. Use Of<T>().
    static const TypeInfo& Add(TypeInfo info);

private:
    [[noreturn]] static void ThrowUnregistered(const std::type_info& type);
};

template <class T>
const TypeInfo& TypeRegistry::Of() {
    using Plain = std::remove_cv_t<T>;
    static_assert(RegisteredType<Plain>,
                  "the type is not registered: add ENGINE_TYPE, ENGINE_RECORD, ENGINE_ENUM or ENGINE_TYPE_DESCRIBE");
    static const TypeInfo& info = []() -> const TypeInfo& {
        TypeBuilder<Plain> builder;
        TypeTraits<Plain>::Describe(builder);
        return Add(std::move(builder).Build());
    }();
    return info;
}

template <class T>
const TypeInfo& TypeRegistry::OfObject(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const TypeInfo* info = FindByType(std::type_index(typeid(object)))) return *info;
        ThrowUnregistered(typeid(object));
    } else {
        return Of<T>();
    }
}

}  // namespace engine

// ---- Registration macros (global namespace scope) ---------------------------

#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__
// Calls macro(data, item) for every item (up to 256 items).
#define ENGINE_PP_FOR_EACH(macro, data, ...) \
    __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP(macro, data, item, ...) \
    macro(data, item) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, data, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_STEP

#define ENGINE_TYPE_FIELD_(Type, field) .Field(#field, &Type::field)
#define ENGINE_TYPE_VALUE_(Type, value) .Value(#value, Type::value)

// Opens the description of Type; the braces that follow are its body, with
// `type` the TypeBuilder<Type>.
#define ENGINE_TYPE_DESCRIBE(Type)                                                            \
    template <>                                                                               \
    struct engine::TypeTraits<Type> {                                                         \
        static void Describe(::engine::TypeBuilder<Type>& type);                              \
        static inline const ::engine::TypeInfo& registration = ::engine::TypeRegistry::Of<Type>(); \
    };                                                                                        \
    inline void engine::TypeTraits<Type>::Describe([[maybe_unused]] ::engine::TypeBuilder<Type>& type)

// A type known by its names only.
#define ENGINE_TYPE(Type, Namespace, Name) \
    ENGINE_TYPE_DESCRIBE(Type) { type.Names(Namespace, Name); }

// A record type: its listed public fields, in order, and creation by name.
#define ENGINE_RECORD(Type, Namespace, Name, ...) \
    ENGINE_TYPE_DESCRIBE(Type) {                  \
        type.Names(Namespace, Name)               \
            ENGINE_PP_FOR_EACH(ENGINE_TYPE_FIELD_, Type, __VA_ARGS__).Creatable(); \
    }

// An enumeration and its declared values, in order.
#define ENGINE_ENUM(Type, Namespace, Name, ...) \
    ENGINE_TYPE_DESCRIBE(Type) { type.Names(Namespace, Name) ENGINE_PP_FOR_EACH(ENGINE_TYPE_VALUE_, Type, __VA_ARGS__); }
