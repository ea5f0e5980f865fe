/*
 * Finds assets by a relative path without extension. A registered asset comes first, then one
 * loaded earlier, then a file below Folder(), which is read whole into a TextAsset. Load and
 * Register refuse the same malformed paths, with a warning.
 */
#include "engine/device/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, std::shared_ptr<Object>> registered;
    std::map<std::string, std::shared_ptr<Object>> loaded;
};

State& Current() {
    static State& state = RuntimeReset::Keep<State>();
    return state;
}

// The path is joined to the folder as plain text, so parts that would lead elsewhere are refused.
// "a/../b" fails at its second part, and "a//b" and "a/" fail because of an empty part.
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::shared_ptr<Object> LoadFile(const std::string& path) {
    // The order decides when several files share a name: "level.txt" hides "level.json".
    for (const char* extension : {".txt", ".json", ".bytes", ".csv"}) {
        // Binary mode keeps the bytes as they are, without newline conversion.
        std::ifstream in(Resources::Folder() + "/" + path + extension, std::ios::binary);
        if (!in) continue;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::size_t slash = path.rfind('/');
        // The asset is named after the last part: "levels/one" becomes "one".
        return std::make_shared<TextAsset>(slash == std::string::npos ? path : path.substr(slash + 1), bytes.str());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Object> Resources::Load(const std::string& path) {
    if (!IsSafePath(path)) {
        Debug::LogWarningFormat("[Resources] \"{0}\" is not a resource path", path);
        return nullptr;
    }
    State& s = Current();
    if (auto it = s.registered.find(path); it != s.registered.end()) return it->second;
    if (auto it = s.loaded.find(path); it != s.loaded.end()) return it->second;
    auto asset = LoadFile(path);
    // Only a hit is kept. A file added after a failed load is found next time, while a change to a
    // loaded file is not noticed.
    if (asset) s.loaded[path] = asset;
    return asset;
}

void Resources::Register(const std::string& path, std::shared_ptr<Object> asset) {
    if (!IsSafePath(path)) {
        Debug::LogWarningFormat("[Resources] \"{0}\" is not a resource path", path);
        return;
    }
    // A registered asset hides a file of the same path, and a null asset takes the registration
    // away, so the file shows again.
    if (asset) Current().registered[path] = std::move(asset);
    else Current().registered.erase(path);
}

void Resources::Unregister(const std::string& path) { Current().registered.erase(path); }

std::string Resources::Folder() { return Application::dataPath() + "/resources"; }

}  // namespace engine
