#pragma once
// The types that JSON may name, and std::shared_ptr conversions that use them.
//
// Writing: a value held through std::shared_ptr<Base> whose run-time type is not
// Base itself is written as an object whose first member is its registered full
// name, {"$type":"Game.Rewards.Sticker", ...its own members}. A value of exactly
// the declared type carries no name, so plain records stay plain. A run-time type
// that was not registered as a kind of Base cannot be written
// (SerializationException): its data could not be read back.
//
// Reading into std::shared_ptr<Base>: null gives an empty pointer; an object with
// "$type" creates the named type only when that name was registered as Base or as
// a kind of Base. An unknown name, or a name registered for an unrelated type, is
// a decoding error (SerializationException) and nothing is created: JSON never
// chooses a type that the program did not list. Without "$type" Base itself is
// created, which fails for an abstract Base.
//
// Registrations describe the program's types, like the types themselves: they are
// not run-time state and survive RuntimeReset. Register before the first decode
// that needs them (at start-up, or in a test's set-up); registering the same type
// under the same name again does nothing.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonValue.h"

namespace engine {

class JsonTypeRegistry {
public:
    static constexpr const char* TypeMember = "$type";

    // Registers Derived under `fullName` (namespace and name, "Game.Rewards.Sticker"),
    // creatable wherever a shared_ptr to Derived or to one of Bases is read.
    // Throws ArgumentException when the name already belongs to another type or
    // the type already has another name.
    template <class Derived, class... Bases>
    static void Register(const std::string& fullName);
    // The same, under the full name the engine's type registry gives Derived
    // (ENGINE_TYPE, ENGINE_RECORD): one name per type for every codec.
    template <class Derived, class... Bases>
        requires RegisteredType<Derived>
    static void Register() {
        Register<Derived, Bases...>(TypeRegistry::Of<Derived>().FullName());
    }

    static bool IsRegistered(std::string_view fullName);
    // The registered full name of a type; empty when it has none.
    static std::string NameOf(std::type_index type);
    // The registered name, else the compiler's name of the type: for messages.
    static std::string DisplayName(std::type_index type);

private:
    static void Claim(const std::string& fullName, std::type_index type);
    template <class Base, class Derived>
    static void AddAs(const std::string& fullName);
};

namespace json_detail {

// The kinds of one declared type Base that JSON may name, with how to read and
// write each. One table per Base; entries are only ever added.
template <class Base>
class PolymorphicTable {
public:
    using Reader = std::function<std::shared_ptr<Base>(const JsonValue&)>;
    using Writer = std::function<JsonValue(const Base&)>;

    static void Add(const std::string& name, std::type_index type, Reader reader, Writer writer) {
        auto& table = Instance();
        std::lock_guard lock(table.mutex);
        for (auto& entry : table.entries)
            if (entry.name == name && entry.type == type) return;
        table.entries.push_back(Entry{name, type, std::move(reader), std::move(writer)});
    }

    static std::shared_ptr<Base> Read(const JsonValue& typeName, const JsonValue& json) {
        if (!typeName.is_string())
            throw SerializationException(std::string("the \"") + JsonTypeRegistry::TypeMember +
                                         "\" member must be a string, but is " + typeName.type_name());
        const auto& name = typeName.template get_ref<const std::string&>();
        Reader reader;
        {
            auto& table = Instance();
            std::lock_guard lock(table.mutex);
            for (auto& entry : table.entries)
                if (entry.name == name) reader = entry.reader;
        }
        if (!reader) {
            if (JsonTypeRegistry::IsRegistered(name))
                throw SerializationException("JSON type '" + name + "' is not a kind of '" +
                                             JsonTypeRegistry::DisplayName(typeid(Base)) + "'");
            throw SerializationException("unknown JSON type '" + name +
                                         "': only registered types can be created");
        }
        return reader(json);
    }

    // `value` is of a run-time type other than Base.
    static JsonValue Write(const Base& value) {
        std::type_index type = typeid(value);
        std::string name;
        Writer writer;
        {
            auto& table = Instance();
            std::lock_guard lock(table.mutex);
            for (auto& entry : table.entries) {
                if (entry.type == type) {
                    name = entry.name;
                    writer = entry.writer;
                    break;
                }
            }
        }
        if (!writer)
            throw SerializationException("the type '" + JsonTypeRegistry::DisplayName(type) +
                                         "' is not registered for JSON as a kind of '" +
                                         JsonTypeRegistry::DisplayName(typeid(Base)) + "'");
        JsonValue body = writer(value);
        if (!body.is_object())
            throw SerializationException("JSON of the named type '" + name + "' must be an object");
        JsonValue json = JsonValue::object();
        json[JsonTypeRegistry::TypeMember] = name;
        for (auto it = body.begin(); it != body.end(); ++it)
            if (it.key() != JsonTypeRegistry::TypeMember) json[it.key()] = std::move(it.value());
        return json;
    }

private:
    struct Entry {
        std::string name;
        std::type_index type;
        Reader reader;
        Writer writer;
    };
    struct Table {
        std::mutex mutex;
        std::vector<Entry> entries;
    };
    static Table& Instance() {
        static Table* table = new Table();  // never destroyed: decodes may run during exit
        return *table;
    }
};

}  // namespace json_detail

template <class Derived, class... Bases>
void JsonTypeRegistry::Register(const std::string& fullName) {
    static_assert((std::is_base_of_v<Bases, Derived> && ...), "every Base must be a base of Derived");
    static_assert(std::is_default_constructible_v<Derived> && !std::is_abstract_v<Derived>,
                  "a registered type must be creatable");
    Claim(fullName, typeid(Derived));
    AddAs<Derived, Derived>(fullName);
    (AddAs<Bases, Derived>(fullName), ...);
}

template <class Base, class Derived>
void JsonTypeRegistry::AddAs(const std::string& fullName) {
    json_detail::PolymorphicTable<Base>::Add(
        fullName, typeid(Derived),
        [](const JsonValue& json) -> std::shared_ptr<Base> {
            auto value = std::make_shared<Derived>();
            json.get_to(*value);
            return value;
        },
        [](const Base& value) -> JsonValue {
            if constexpr (std::is_polymorphic_v<Base>)
                return JsonValue(dynamic_cast<const Derived&>(value));
            else
                return JsonValue(static_cast<const Derived&>(value));
        });
}

}  // namespace engine

namespace nlohmann {

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(engine::JsonValue& json, const std::shared_ptr<T>& value) {
        if (!value) {
            json = nullptr;
            return;
        }
        const T& object = *value;
        if constexpr (std::is_polymorphic_v<T>) {
            if (std::type_index(typeid(object)) != std::type_index(typeid(T))) {
                json = engine::json_detail::PolymorphicTable<T>::Write(object);
                return;
            }
        }
        if constexpr (!std::is_abstract_v<T>) json = object;
    }

    static void from_json(const engine::JsonValue& json, std::shared_ptr<T>& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (json.is_object()) {
            auto typeName = json.find(engine::JsonTypeRegistry::TypeMember);
            if (typeName != json.end()) {
                value = engine::json_detail::PolymorphicTable<T>::Read(*typeName, json);
                return;
            }
        }
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            throw engine::SerializationException("JSON for '" + engine::JsonTypeRegistry::DisplayName(typeid(T)) +
                                                 "' names no type, and that type cannot be created itself");
        } else {
            auto created = std::make_shared<T>();
            json.get_to(*created);
            value = std::move(created);
        }
    }
};

}  // namespace nlohmann
