#pragma once
// File-backed preferences: small key-value stores, one file per store
// identifier, each file one tagged binary message (BinMsg) whose root is the
// store's map. The file of store "x" is "<folder>/prefs-x.txt" in the
// persistent-data folder, or in the temporary-cache folder for temporary
// stores. A store lives in memory once opened; changes mark it dirty and only
// Save writes, the whole map at once.
//
// Choices made for robustness (the device identifier lives in such a store):
// - Identifiers are file-name parts: one holding a path separator or ".." is
//   refused with engine::ArgumentException, so no identifier can reach a file
//   outside the folder.
// - Save writes through engine::FileWriter (a temporary file renamed over the
//   old one) and clears the dirty flag only when the write succeeded.
// - A file that is not a valid message whose root is a map (a zero-filled or
//   truncated file, say, or one with bytes after the map), or is larger than kMaxFileBytes, is damage: it is
//   reported as a warning and moved aside (to "<file>.corrupt", or the first free
//   of "<file>.corrupt-2", "-3", ...), and the store starts empty, so a damaged
//   file is replaced at the next save instead of failing every later run. An
//   empty file opens as an empty store.
// - A file that is there but cannot be read (permissions, I/O, resources, a
//   folder in its place) is reported as an error and left as it is, and the
//   store's Save refuses to write over it for as long as the store lives. A
//   Save that cannot write is reported once as an error, not at every save.
// - Leftovers of writes killed half-way are removed when a store is opened.
//   (engine/storage/StoreFile.h does all of this.)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/storage/StoreFile.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs {

using Serialization::DynamicMap;
using Serialization::DynamicValue;

namespace detail {
// The value as a T: nothing for null, engine::InvalidCastException for another kind.
// std::string reads a string value as UTF-8.
template <class T>
std::optional<T> ValueAs(const DynamicValue& value) {
    if (value.IsNull()) return std::nullopt;
    if constexpr (std::is_same_v<T, DynamicValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Serialization::ToUtf8(value.AsString());
    } else {
        return value.As<T>();
    }
}
template <class T>
bool HoldsA(const DynamicValue& value) {
    if constexpr (std::is_same_v<T, DynamicValue>) return true;
    else if constexpr (std::is_same_v<T, std::string>) return value.Is<std::u16string>();
    else return value.Is<T>();
}
}  // namespace detail

class Prefs {
public:
    // One opened store.
    class Data {
    public:
        using const_iterator = DynamicMap::const_iterator;

        // Opens the store: reads its file, if any (see the notes at the top).
        Data(std::string id, bool temporary);

        // A store file larger than this is damage and is not read.
        static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

        // The value, or null when absent.
        const DynamicValue& Item(const DynamicValue& key) const { return data_.Get(key); }
        // Stores the value and marks the store dirty.
        void Set(DynamicValue key, DynamicValue value);
        // The value as a T; T's default when absent; engine::InvalidCastException for another kind.
        template <class T>
        T Get(const DynamicValue& key) const {
            return detail::ValueAs<T>(Item(key)).value_or(T{});
        }
        // The value when present and a T, otherwise the default.
        template <class T>
        T Get(const DynamicValue& key, T defaultValue) const {
            const DynamicValue& value = Item(key);
            if (value.IsNull() || !detail::HoldsA<T>(value)) return defaultValue;
            return *detail::ValueAs<T>(value);
        }
        bool HasKey(const DynamicValue& key) const { return data_.Contains(key); }
        // On a non-empty store removes the key and marks the store dirty, also when
        // the key was absent; an empty store stays clean.
        void DeleteKey(const DynamicValue& key);
        void DeleteAll();
        // Replaces the map unless both maps are empty.
        void SetData(DynamicMap data);
        // The map itself; changes made through it do not mark the store dirty.
        DynamicMap& GetData() { return data_; }
        const DynamicMap& GetData() const { return data_; }

        // Writes the store when dirty; true when nothing needed writing or the
        // write succeeded (the store then is clean), false when it failed or the
        // file could not be read at opening (the store stays dirty).
        bool Save();
        void MarkDirty() { dirty_ = true; }

        const_iterator begin() const { return data_.begin(); }
        const_iterator end() const { return data_.end(); }

        bool dirty() const { return dirty_; }
        const std::string& id() const { return id_; }
        bool temporary() const { return temporary_; }
        std::int32_t initialSize() const { return initialSize_; }

    private:
        bool dirty_ = false;
        std::string id_;
        bool temporary_ = false;
        DynamicMap data_;
        std::int32_t initialSize_ = 256;
        engine::StoreFile::Opened file_;  // what opening found, for Save

        std::string Subject() const;
    };

    static Data Load(std::string id, bool temporary);
    // The file's root value as a T; T's default when there is no file or no value;
    // engine::InvalidCastException for a root of another kind.
    template <class T>
    static T Load(std::string_view id, bool temporary) {
        auto bytes = Read(id, temporary);
        if (!bytes) return T{};
        return detail::ValueAs<T>(Decode(*bytes)).value_or(T{});
    }
    // Writes the value as the store's whole file; nothing for an empty identifier.
    // False when the write failed.
    static bool Save(std::string_view id, const DynamicValue& value, bool temporary);
    // "<folder>/prefs-<id>.txt"; for an empty identifier "<folder>/prefs.txt".
    // Raises engine::ArgumentException for an identifier with a path separator or "..".
    static std::string GetPath(std::string_view id, bool temporary);
    // Deletes the store's file, if any.
    static void Remove(std::string_view id, bool temporary);
    // The file's bytes; nothing for an empty identifier or a missing file.
    static std::optional<std::vector<std::uint8_t>> Read(std::string_view id, bool temporary);
    // Writes all bytes as the file (atomically); nothing for an empty identifier.
    static bool Write(std::string_view id, const std::vector<std::uint8_t>& bytes, bool temporary);

    // The default store "defaults" in the persistent folder, opened on first use.
    static void DeleteAll();
    static void DeleteKey(const DynamicValue& key);
    static bool HasKey(const DynamicValue& key);
    static void Set(DynamicValue key, DynamicValue value);
    static const DynamicValue& Get(const DynamicValue& key);
    template <class T>
    static T Get(const DynamicValue& key) {
        return DefaultPrefs().Get<T>(key);
    }
    template <class T>
    static T Get(const DynamicValue& key, T defaultValue) {
        return DefaultPrefs().Get<T>(key, std::move(defaultValue));
    }
    // Saves the default store; with `force` also when it is clean.
    static bool Save(bool force = false);

private:
    static Data& DefaultPrefs();
    static DynamicValue Decode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace OstrelCore::Utils::Prefs
