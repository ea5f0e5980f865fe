#pragma once
// The key-value preferences store: whole numbers, floats and strings by key.
//
// Where: one JSON file, <persistentDataPath>/PlayerPrefs.json, read on the first
// call (after a RuntimeReset, again on the next call, from the data root current
// then).
// When it is written: changes are kept in memory until Save, which writes the
// whole store atomically (FileWriter) when something changed. Nothing saves on
// its own: the runner saves at shutdown, and a RuntimeReset throws unsaved changes
// away, as a killed process would.
// Types: each key holds one type; a getter of another type gives its default, and
// a setter replaces the key's value and type.
// Damage of an entry: an entry of a sound file that is not a one-member object
// of a known kind, or whose value is out of its kind's range, is dropped with a
// warning naming the file and the key; every other entry is kept. The first
// entry dropped in a run keeps the file as it was beside it (a second name, the
// first free of PlayerPrefs.json.damaged, -2, ...), and the next Save writes the
// file without it. A reader that finds a stored value it cannot use (DropDamaged)
// follows the same rule, so one bad value never costs the store or the start.
// Damage of the file: a file that is not preferences (bytes after the JSON document
// included) or is larger than MaxFileBytes is reported as a warning, moved aside
// to PlayerPrefs.json.damaged (or the first free of .damaged-2, -3, ...) for
// inspection, and the store starts empty; a later Save writes a sound file.
// A file that is there but cannot be read (permissions, I/O, resources, a folder
// in its place) is not damage: it is reported as an error and left as it is, and
// Save refuses to write over it in that run. Leftovers of killed writes are
// removed when the file is first read (engine/storage/StoreFile.h).
// Thread-safe, though the game uses it from the main thread only.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // A preferences file larger than this is damage and is not read.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Non-finite values are kept too.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Throws ArgumentException when the key or the value is not valid UTF-8 (it
    // could not be saved).
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Removes a stored value that its reader found damaged (`why`), with the
    // warning and the copy of the file described above.
    static void DropDamaged(const std::string& key, const std::string& why);

    // Writes the store when it changed since it was read or last saved. On failure
    // the error is logged (once, until a Save succeeds), false is returned and the changes stay in memory, so a
    // later Save can still write them.
    static bool Save();

    // The file of the store (under the data root that is current now).
    static std::filesystem::path FilePath();
};

}  // namespace engine
