#pragma once
// Reads the members of a JSON object into a record, one member at a time, the way
// the game's stored data and web replies expect:
//  - a member is found by its exact name first, then by the first member whose
//    name matches ignoring ASCII case ("code" binds to Code);
//  - a missing member leaves the field as it is (its default);
//  - a member that cannot be converted fails the decode with a
//    SerializationException whose message names the member path ("JSON member
//    'Error.Code': ..."), or, when the current JsonOptions are lenient, is skipped
//    and leaves the field as it is. The unit skipped is one member: a list whose
//    third element is wrong is skipped as a whole.
//  - null converts only into what can be null (shared_ptr, optional, JsonValue);
//    into anything else it is a member that cannot be converted.
//
//     void from_json(const engine::JsonValue& json, ErrorData& value) {
//         engine::JsonObjectReader reader(json);
//         reader.Read("Code", value.Code).Read("Message", value.Message);
//     }
//
// ENGINE_JSON_RECORD(Type, field...) defines to_json and from_json for a record
// whose JSON member names are its field names, written in the order given.
// ENGINE_JSON_RECORD_FRIEND does the same from inside the class, for private
// fields.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/json/JsonOptions.h"
#include "engine/json/JsonValue.h"

namespace engine {

class JsonObjectReader {
public:
    // Throws SerializationException when `json` is not an object.
    explicit JsonObjectReader(const JsonValue& json);

    template <class T>
    JsonObjectReader& Read(std::string_view name, T& target);

    // The member named exactly `name`, else the first one whose name matches it
    // ignoring ASCII case; null when there is none.
    const JsonValue* Find(std::string_view name) const;

private:
    // Extends the member path of this thread for error messages while a member is read.
    class MemberScope {
    public:
        explicit MemberScope(std::string_view name);
        ~MemberScope();
        MemberScope(const MemberScope&) = delete;
        MemberScope& operator=(const MemberScope&) = delete;
    };
    // A member failed: throws a located SerializationException, or reports and
    // returns in lenient mode.
    static void Reject(const char* reason);
    // A nested member already failed with a located message: rethrow or report.
    static bool SkipLocated(const std::string& message);

    const JsonValue& json_;
};

namespace json_detail {
// nlohmann's message without its "[json.exception.kind.id] " prefix.
std::string Describe(const char* what);

// json.get<T>(), except that a number outside the range of a whole-number T is
// refused instead of wrapping or being converted out of range (a stored counter
// of 1e20 or 18446744073709551615 is not an int).
template <class T>
T Convert(const JsonValue& json) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        bool fits = true;
        if (json.is_number_unsigned()) {
            fits = std::in_range<T>(json.template get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<T>(json.template get<std::int64_t>());
        } else if (json.is_number_float()) {  // truncated towards zero; NaN fits nothing
            const double value = json.template get<double>(), bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
            fits = value < bound && (std::is_signed_v<T> ? value >= -bound : value > -1.0);
        }
        if (!fits) throw SerializationException(json.dump() + " is out of the range of the whole number it is read into");
    }
    return json.template get<T>();
}

// A SerializationException whose message already names the member path.
class LocatedError : public SerializationException {
public:
    using SerializationException::SerializationException;
};
}  // namespace json_detail

template <class T>
JsonObjectReader& JsonObjectReader::Read(std::string_view name, T& target) {
    const JsonValue* member = Find(name);
    if (member == nullptr) return *this;
    MemberScope scope(name);
    try {
        // Converted into a temporary first, so that a failure leaves the field untouched.
        T value = json_detail::Convert<T>(*member);
        target = std::move(value);
    } catch (const json_detail::LocatedError& error) {
        if (!SkipLocated(error.what())) throw;
    } catch (const SerializationException& error) {
        Reject(error.what());
    } catch (const nlohmann::json::exception& error) {
        Reject(error.what());
    }
    return *this;
}

}  // namespace engine

#define ENGINE_JSON_WRITE_MEMBER_(field) engine_json_out[#field] = engine_json_in.field;
#define ENGINE_JSON_READ_MEMBER_(field) engine_json_reader.Read(#field, engine_json_out.field);

#define ENGINE_JSON_RECORD(Type, ...)                                                         \
    inline void to_json(::engine::JsonValue& engine_json_out, const Type& engine_json_in) {   \
        engine_json_out = ::engine::JsonValue::object();                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER_, __VA_ARGS__))     \
    }                                                                                         \
    inline void from_json(const ::engine::JsonValue& engine_json_in, Type& engine_json_out) { \
        ::engine::JsonObjectReader engine_json_reader(engine_json_in);                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER_, __VA_ARGS__))      \
    }

#define ENGINE_JSON_RECORD_FRIEND(Type, ...)                                                  \
    friend void to_json(::engine::JsonValue& engine_json_out, const Type& engine_json_in) {   \
        engine_json_out = ::engine::JsonValue::object();                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER_, __VA_ARGS__))     \
    }                                                                                         \
    friend void from_json(const ::engine::JsonValue& engine_json_in, Type& engine_json_out) { \
        ::engine::JsonObjectReader engine_json_reader(engine_json_in);                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER_, __VA_ARGS__))      \
    }
