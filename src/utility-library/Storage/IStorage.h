#pragma once
// An asynchronous key-value store of JSON values (StorageJson). The typed forms
// encode and decode on the main thread; the store itself moves JSON text. The
// forms without a key use the value type's full registered name
// (engine::TypeRegistry) as the key. The tokens are accepted and not used: no
// storage operation can be cancelled.
//
// Errors: a save that fails (encoding included) is logged and faults its task; a
// load that cannot read or decode the value is logged and gives the default T
// (null for a shared_ptr, 0 for a number).
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "utility-library/Storage/StorageJson.h"

namespace OstrelCore::Utils::Storage {

class IStorage {
public:
    virtual ~IStorage() = default;

    // Whether a value is stored under the key.
    virtual engine::Task<bool> IsExistsAsync(std::string key, engine::CancellationToken token) = 0;
    // Stores the JSON text under the key; no text deletes the key.
    virtual engine::Task<> SaveTextAsync(std::string key, std::optional<std::string> json,
                                         engine::CancellationToken token) = 0;
    // The JSON text under the key; nothing (after logging why) when it cannot be read.
    virtual engine::Task<std::optional<std::string>> LoadTextAsync(std::string key,
                                                                  engine::CancellationToken token) = 0;

    template <class T>
    engine::Task<bool> IsExistsAsync(engine::CancellationToken token) {
        return IsExistsAsync(KeyOf<T>(), token);
    }

    // Stores the value; a null value (an empty shared_ptr or optional) deletes the key.
    template <class T>
    engine::Task<> SaveAsync(std::string key, const T& data, engine::CancellationToken token) {
        if (StorageJson::IsNull(data)) return SaveTextAsync(std::move(key), std::nullopt, token);
        std::string json;
        try {
            json = StorageJson::Encode(data);
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
            return engine::Task<>::FromException(std::current_exception());
        }
        return SaveTextAsync(std::move(key), std::move(json), token);
    }
    template <class T>
    engine::Task<> SaveAsync(const T& data, engine::CancellationToken token) {
        return SaveAsync(KeyOf<T>(), data, token);
    }

    template <class T>
    engine::Task<T> LoadAsync(std::string key, engine::CancellationToken token) {
        return DecodeAsync<T>(LoadTextAsync(std::move(key), token));
    }
    template <class T>
    engine::Task<T> LoadAsync(engine::CancellationToken token) {
        return LoadAsync<T>(KeyOf<T>(), token);
    }

private:
    template <class T>
    static std::string KeyOf() {
        return engine::TypeRegistry::Of<T>().FullName();
    }

    // Touches no member, so that the store may be gone when the text arrives (a
    // member only because coroutine templates may not be free functions in headers).
    template <class T>
    engine::Task<T> DecodeAsync(engine::Task<std::optional<std::string>> pending) {
        std::optional<std::string> text = co_await pending;
        if (!text) co_return T{};
        try {
            co_return StorageJson::Decode<T>(*text);
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
        }
        co_return T{};
    }
};

}  // namespace OstrelCore::Utils::Storage
