#pragma once
// Typed values in the engine's preferences store, as JSON text (StorageJson).
// Every key is qualified by the storage's prefix: value K of the storage
// "user-prefs-rates" lives under "user-prefs-rates.K". Several instances on one
// prefix share their entries. Every write is flushed to disk at once.
//
// Failure policy: a Save that fails while encoding or storing the value prints
// "Storage exception: " and the error's full text (its type and message) to
// standard output, not to the engine log, and raises the same error again; what
// was stored before the failing step stays stored. A flush the disk refuses is
// not raised: the engine's store has reported it (once) and keeps the value in
// memory, so the game plays on with it and a later flush may still write it.
// A stored text that does not decode as what its reader asks for (another type,
// a value out of range, not JSON) is that entry's damage: Load with a fallback
// drops it (engine::PlayerPrefs::DropDamaged: a warning naming the file and the
// key) and gives the fallback. Main thread only.
#include <string>

#include "engine/core/Exceptions.h"
#include "utility-library/Storage/StorageJson.h"

namespace OstrelCore::Utils::Storage {

class PrefsStorage {
public:
    explicit PrefsStorage(std::string prefsPrefix);

    // The prefix, a "." and the key.
    std::string CreateKeyWithPrefix(const std::string& key);
    // True when the text stored under the key is neither empty nor only (Unicode) white space.
    bool IsExists(const std::string& key);

    // Decodes the text stored under the key (empty text when there is none) as a
    // T. Test IsExists first: an absent key decodes as null, which is an
    // engine::SerializationException for a T that cannot be null.
    template <class T>
    T Load(const std::string& key) {
        return StorageJson::Decode<T>(ReadText(key));
    }
    // The value stored under the key, or `fallback` when there is none or it is
    // damaged (then it is dropped, see above).
    template <class T>
    T Load(const std::string& key, T fallback) {
        const std::string text = ReadText(key);
        if (IsBlank(text)) return fallback;
        try {
            return StorageJson::Decode<T>(text);
        } catch (const engine::SerializationException& error) {
            DropDamaged(key, error.what());
            return fallback;
        }
    }

    // Stores the value's JSON under the key, or deletes the key for a null value
    // (an empty shared_ptr or optional), then flushes the store.
    template <class T>
    void Save(const std::string& key, const T& data) {
        try {
            if (StorageJson::IsNull(data))
                DeleteText(key);
            else
                WriteText(key, StorageJson::Encode(data));
            Flush();
        } catch (...) {
            Report(std::current_exception());
            throw;
        }
    }

private:
    std::string ReadText(const std::string& key);
    static bool IsBlank(const std::string& text);
    void DropDamaged(const std::string& key, const std::string& why);
    void WriteText(const std::string& key, const std::string& json);
    void DeleteText(const std::string& key);
    static void Flush();
    // Prints "Storage exception: " and the error to standard output.
    static void Report(std::exception_ptr error);

    std::string _prefsPrefix;
    std::string _builder;
};

}  // namespace OstrelCore::Utils::Storage
