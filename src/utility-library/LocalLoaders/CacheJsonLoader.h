#pragma once
// CacheJsonLoader: keeps JSON-serializable values in cache files of the compact
// cache format (BOR), one file per key: "<persistent data>/<folder>/<key>_data.bor".
// A value is turned into JSON (the engine's serializer), the JSON into a dynamic
// value (JsonDynamicValue.h) and that into the file; loading goes back the same
// way. Only values stored as JSON objects load back; anything else loads as the
// serializer's value for null.
//
// Keys and the folder name are file-name parts: one holding a path separator or
// ".." is refused with engine::ArgumentException, so no key reaches a file
// outside the cache folder. Writes are atomic and never throw (engine::FileWriter
// logs a failure); a file that is not a valid cache image, or whose JSON does not
// convert to T, raises to the caller of LoadLocalData.
#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "utility-library/LocalLoaders/JsonDynamicValue.h"
#include "utility-library/Prefs/Serialization/BOR.h"

namespace OstrelCore::Utils::LocalLoaders {

class CacheJsonLoader {
public:
    // Takes the persistent-data folder now and creates its "files" folder (not used further).
    explicit CacheJsonLoader(std::string directoryFolderName);

    // Stores the value under the key; false when the file could not be written.
    template <class T>
    bool SaveDataInCacheFile(std::string_view key, const T& data) {
        const engine::JsonValue json = engine::Json::ToValue(data);
        const std::string path = GetTemporaryCachePathByPlatform(key);
        const auto bytes = Prefs::Serialization::BOR::Encode(FromJson(json));
        return engine::FileWriter::WriteAllBytes(path, bytes);
    }

    // Hands the value stored under the key to onUpdate; does nothing when the key has no file.
    template <class T>
    void LoadLocalData(std::string_view key, const std::function<void(T)>& onUpdate) {
        const std::string path = GetTemporaryCachePathByPlatform(key);
        if (!engine::File::Exists(path)) return;
        const auto bytes = engine::File::ReadAllBytes(path);
        const Prefs::Serialization::DynamicValue value = Prefs::Serialization::BOR::Decode(bytes);
        const engine::JsonValue json = value.Is<Prefs::Serialization::DynamicMap>() ? ToJson(value) : engine::JsonValue();
        onUpdate(engine::Json::FromValue<T>(json));
    }

    // The cache file of the key; creates the cache folder when it does not exist.
    std::string GetTemporaryCachePathByPlatform(std::string_view key);

    const std::string& directoryFolderName() const { return directoryFolderName_; }
    const std::string& dataPath() const { return dataPath_; }

private:
    std::string directoryFolderName_;
    std::string dataPath_;
};

}  // namespace OstrelCore::Utils::LocalLoaders
