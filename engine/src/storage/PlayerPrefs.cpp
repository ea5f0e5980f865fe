/*
 * Keeps ints, floats and strings by key in memory and saves them as one JSON file. The calls that
 * read or change entries lock one shared state, and the first of them loads the file. Setters and
 * deletes touch memory only and mark the state dirty; Save then encodes the whole map and writes
 * it. Damage inside one entry costs that entry alone, while damage to the file as a whole makes
 * decoding throw, so StoreFile sets the file aside and the map stays empty. What opening found is
 * kept, since later writes depend on it.
 */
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
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/json/Json.h"
#include "engine/scene/Application.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

constexpr int kFormat = 1;
constexpr const char* kFileName = "PlayerPrefs.json";

using Value = std::variant<int, float, std::string>;

// The mutex guards the other fields. The helpers that take a PrefsState& expect the caller to hold
// it already and must not lock it again, because std::mutex is not recursive.
struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    // Set by a change since the last load or successful write, even one that stores an equal value
    // again.
    bool dirty = false;
    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> entries;
    // Outcome of opening: DropEntry asks it whether there was a file to copy, and StoreFile::Write
    // asks it whether writing is allowed.
    StoreFile::Opened file;
    std::optional<std::filesystem::path> keptAside;  // where the file as read was kept, once entries were dropped
};

PrefsState& State() {
    // The callback clears field by field because a mutex cannot be assigned over. With loaded
    // false again, the next call reads the file afresh, and changes that were not saved are gone.
    static PrefsState& state = RuntimeReset::Keep<PrefsState>([](PrefsState& s) {
        std::lock_guard lock(s.mutex);
        s.loaded = false;
        s.dirty = false;
        s.path.clear();
        s.entries.clear();
        s.file = {};
        s.keptAside.reset();
    });
    return state;
}

JsonValue EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

float DecodeFloat(const JsonValue& json) {
    if (json.is_number()) {
        const double value = json.get<double>();
        // Checked while still a double, because casting an out-of-range value to float is
        // undefined. 1e39 is refused here, as the largest float is about 3.4e38.
        if (std::abs(value) > std::numeric_limits<float>::max())
            throw SerializationException("a float entry holds " + json.dump() + ", out of the range of a float");
        return static_cast<float>(value);
    }
    if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    throw SerializationException("a float entry holds " + json.dump());
}

Value DecodeEntry(const JsonValue& entry) {
    // The single member's key names the kind, so {"int":12} is accepted, while {} or an object
    // with both "int" and "float" would be ambiguous and is refused.
    if (!entry.is_object() || entry.size() != 1)
        throw SerializationException("not a one-member object");
    auto member = entry.begin();
    const std::string& kind = member.key();
    const JsonValue& value = member.value();
    if (kind == "int") {
        // An unsigned number above the range of int64 must not read as a negative one.
        if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ||
            value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<int>::max())
            throw SerializationException("not a 32-bit whole number");
        // The checks above make this conversion exact: 2147483647 gets here, 2147483648 does not.
        return value.get<int>();
    }
    if (kind == "float") return DecodeFloat(value);
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    // Also reached when the kind is "string" but the value is not one.
    throw SerializationException("an unknown kind or value");
}

using Entries = std::map<std::string, Value, std::less<>>;

// A sound file's entries; what is wrong with an entry alone goes to `dropped`
// (its key and why), what is wrong with the file throws.
Entries Decode(std::string_view text, std::vector<std::pair<std::string, std::string>>& dropped) {
    JsonValue json = Json::Parse(text);
    if (!json.is_object()) throw SerializationException("the file is not a JSON object");
    auto format = json.find("format");
    // A missing format and a different number are treated alike: the whole file is refused, as its
    // entries could mean something else.
    if (format == json.end() || *format != kFormat) throw SerializationException("unknown format");
    auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_object()) throw SerializationException("no entries object");
    Entries result;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        try {
            // The right side of an assignment is evaluated first, so a damaged entry throws before
            // operator[] creates its key. Otherwise the key would stay in the map as the int 0.
            result[it.key()] = DecodeEntry(it.value());
        } catch (const SerializationException& error) {
            dropped.emplace_back(it.key(), error.what());
        }
    }
    return result;
}

std::string Encode(const Entries& entries) {
    JsonValue items = JsonValue::object();
    for (const auto& [key, value] : entries) {
        // The kind is written beside the value so that it survives the round trip: a float 2 must
        // not come back as an int.
        if (auto* i = std::get_if<int>(&value)) items[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) items[key] = {{"float", EncodeFloat(*f)}};
        else items[key] = {{"string", std::get<std::string>(value)}};
    }
    return Json::Dump(JsonValue{{"format", kFormat}, {"entries", std::move(items)}});
}

std::string Subject(const PrefsState& state) { return "PlayerPrefs: '" + state.path.string() + "'"; }

// The first entry dropped in a run keeps the file as it was beside it, for
// inspection; the next Save writes the file without the entry.
void DropEntry(PrefsState& state, const std::string& key, const std::string& why) {
    // During loading a damaged key never entered the map, so this erase matters only for a call
    // through DropDamaged.
    state.entries.erase(key);
    state.dirty = true;
    std::string kept;
    if (!state.keptAside && state.file.bytesRead) {  // there is a file as it was read
        try {
            state.keptAside = StoreFile::KeepCopyAside(state.path, ".damaged");
        } catch (const std::exception& error) {
            kept = "; the file as it was could not be kept aside (" + std::string(error.what()) + ")";
        }
    }
    // Once a copy exists, later drops make no other and just name this one in their warning.
    if (state.keptAside) kept = "; the file as it was is kept at '" + state.keptAside->string() + "'";
    Debug::LogWarning(Subject(state) + ": the entry '" + key + "' is damaged (" + why +
                      "); it was dropped and every other entry is kept" + kept + ".");
}

void EnsureLoaded(PrefsState& state) {
    if (state.loaded) return;
    // Set before the work, so a file that cannot be read is tried once and not again on each call.
    state.loaded = true;
    state.path = std::filesystem::path(Application::persistentDataPath()) / kFileName;
    std::vector<std::pair<std::string, std::string>> dropped;
    auto decode = [&](const std::vector<std::uint8_t>& bytes) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
        std::vector<std::pair<std::string, std::string>> found;  // only once the file as a whole is sound
        // Assigned only after Decode returns. If it throws, the map stays empty and Open treats
        // the file as damaged.
        state.entries = Decode(text, found);
        dropped = std::move(found);
    };
    state.file = StoreFile::Open(state.path, PlayerPrefs::MaxFileBytes, ".damaged", Subject(state), decode);
    // Must follow the assignment of state.file, because DropEntry looks at its bytesRead to decide
    // whether a copy is kept.
    for (const auto& [key, why] : dropped) DropEntry(state, key, why);
}

// Tests the text by serializing it and discarding the result. A bad string is thus refused at the
// setter; if it got into the map, Encode would throw and Save would fail for the whole store.
void RequireUtf8(const std::string& text, const char* what) {
    try {
        Json::Dump(JsonValue(text));
    } catch (const SerializationException&) {
        throw ArgumentException(std::string("PlayerPrefs: the ") + what + " is not valid UTF-8");
    }
}

// T selects the variant's alternative, so setting a key replaces its kind as well as its value.
template <class T>
void Set(const std::string& key, T value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    state.entries[key] = std::move(value);
    state.dirty = true;
}

// Gives the default for a missing key and also for one of another kind: GetInt on a stored float 2
// is not converted. The result is a copy, so it stays valid after the lock is released.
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
    // True whatever the kind, so GetInt can still give its default for a key that exists.
    return state.entries.find(key) != state.entries.end();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    // Deleting a missing key changes nothing, so it does not cause a write.
    if (state.entries.erase(key) > 0) state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    state.entries.clear();
    // The file itself remains until Save replaces it with one that has no entries.
    state.dirty = true;
}

bool PlayerPrefs::Save() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    // With nothing to save this is a success and the disk is not touched.
    if (!state.dirty) return true;
    std::string text;
    try {
        text = Encode(state.entries);
    } catch (const std::exception& error) {
        // Encoding comes before any write, so on this path the file is unchanged and the state
        // stays dirty.
        Debug::LogError(Subject(state) + " was not saved: " + error.what());
        return false;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // A failed write leaves dirty set, so the next Save tries again with the entries as they are
    // then.
    if (!StoreFile::Write(state.path, bytes, Subject(state), state.file)) return false;
    state.dirty = false;
    return true;
}

// Takes the same route as damage found while loading, for a caller that finds an entry unusable
// after it decoded well. Nothing is written until Save.
void PlayerPrefs::DropDamaged(const std::string& key, const std::string& why) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    DropEntry(state, key, why);
}

// Computed without the lock and without loading, so asking for the path does not open the file.
std::filesystem::path PlayerPrefs::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

}  // namespace engine
