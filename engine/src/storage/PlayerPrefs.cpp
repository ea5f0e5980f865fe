#include "engine/storage/PlayerPrefs.h"

// File format, one JSON object, keys in sorted order:
//   {"format":1,"entries":{"coins":{"int":12},"volume":{"float":0.5},"name":{"string":"Mia"}}}
// A float that is not finite is written as the string "NaN", "Infinity" or
// "-Infinity", since JSON has no numbers for them.
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/json/Json.h"
#include "engine/scene/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

constexpr int kFormat = 1;
constexpr const char* kFileName = "PlayerPrefs.json";

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> entries;
    std::optional<std::string> keepUntouched;  // the file is not written in this run, and why
};

PrefsState& State() {
    static PrefsState& state = RuntimeReset::Keep<PrefsState>([](PrefsState& s) {
        std::lock_guard lock(s.mutex);
        s.loaded = false;
        s.dirty = false;
        s.path.clear();
        s.entries.clear();
        s.keepUntouched.reset();
    });
    return state;
}

JsonValue EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

float DecodeFloat(const JsonValue& json) {
    if (json.is_number()) return json.get<float>();
    if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    throw SerializationException("a float entry holds " + json.dump());
}

Value DecodeEntry(const std::string& key, const JsonValue& entry) {
    if (!entry.is_object() || entry.size() != 1)
        throw SerializationException("entry '" + key + "' is not a one-member object");
    auto member = entry.begin();
    const std::string& kind = member.key();
    const JsonValue& value = member.value();
    if (kind == "int") {
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<int>::max())
            throw SerializationException("entry '" + key + "' is not a 32-bit whole number");
        return value.get<int>();
    }
    if (kind == "float") return DecodeFloat(value);
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    throw SerializationException("entry '" + key + "' has an unknown kind or value");
}

std::map<std::string, Value, std::less<>> Decode(std::string_view text) {
    JsonValue json = Json::Parse(text);
    if (!json.is_object()) throw SerializationException("the file is not a JSON object");
    auto format = json.find("format");
    if (format == json.end() || *format != kFormat) throw SerializationException("unknown format");
    auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_object()) throw SerializationException("no entries object");
    std::map<std::string, Value, std::less<>> result;
    for (auto it = entries->begin(); it != entries->end(); ++it) result[it.key()] = DecodeEntry(it.key(), it.value());
    return result;
}

std::string Encode(const std::map<std::string, Value, std::less<>>& entries) {
    JsonValue items = JsonValue::object();
    for (const auto& [key, value] : entries) {
        if (auto* i = std::get_if<int>(&value)) items[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) items[key] = {{"float", EncodeFloat(*f)}};
        else items[key] = {{"string", std::get<std::string>(value)}};
    }
    return Json::Dump(JsonValue{{"format", kFormat}, {"entries", std::move(items)}});
}

void EnsureLoaded(PrefsState& state) {
    if (state.loaded) return;
    state.loaded = true;
    state.path = std::filesystem::path(Application::persistentDataPath()) / kFileName;
    auto decode = [&](const std::vector<std::uint8_t>& bytes) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
        state.entries = Decode(text);
    };
    auto opened = StoreFile::Open(state.path, PlayerPrefs::MaxFileBytes, ".damaged",
                                  "PlayerPrefs: '" + state.path.string() + "'", decode);
    state.keepUntouched = std::move(opened.keepUntouched);
}

void RequireUtf8(const std::string& text, const char* what) {
    try {
        Json::Dump(JsonValue(text));
    } catch (const SerializationException&) {
        throw ArgumentException(std::string("PlayerPrefs: the ") + what + " is not valid UTF-8");
    }
}

template <class T>
void Set(const std::string& key, T value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    state.entries[key] = std::move(value);
    state.dirty = true;
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    auto it = state.entries.find(key);
    if (it == state.entries.end()) return defaultValue;
    if (auto* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    RequireUtf8(key, "key");
    Set(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    RequireUtf8(key, "key");
    Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    RequireUtf8(key, "key");
    RequireUtf8(value, "value");
    Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    return state.entries.find(key) != state.entries.end();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    if (state.entries.erase(key) > 0) state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    state.entries.clear();
    state.dirty = true;
}

bool PlayerPrefs::Save() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    if (!state.dirty) return true;
    if (state.keepUntouched) {
        Debug::LogError("PlayerPrefs: the preferences were not saved; they are kept in memory, since '" +
                        state.path.string() + "' could not be read when it was opened (" + *state.keepUntouched + ")");
        return false;
    }
    std::string text;
    try {
        text = Encode(state.entries);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("PlayerPrefs: the preferences were not saved: ") + error.what());
        return false;
    }
    if (!FileWriter::WriteAllText(state.path, text)) {
        Debug::LogError("PlayerPrefs: the preferences were not saved; they are kept in memory");
        return false;
    }
    state.dirty = false;
    return true;
}

std::filesystem::path PlayerPrefs::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

}  // namespace engine
