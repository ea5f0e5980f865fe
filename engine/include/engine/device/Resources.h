#pragma once
// Assets of the content by path ("Currency", "RateBonus/Description").
//
// A path names an asset that the content registered under it, or else a file
// <Application::dataPath()>/resources/<path> with the first of the extensions
// .txt, .json, .bytes and .csv that exists, loaded as a TextAsset. A path is
// relative, "/"-separated and stays inside that folder: an absolute path, an
// empty part, "." or ".." or a backslash is refused with a warning. A missing
// asset is not an error: Load returns null. Loaded files are kept, so loading a
// path again gives the same asset. Main thread only; RuntimeReset forgets the
// registered and loaded assets.
#include <memory>
#include <string>

#include "engine/device/TextAsset.h"

namespace engine {

class Resources {
public:
    // The asset at `path`, or null.
    static std::shared_ptr<Object> Load(const std::string& path);
    // The asset at `path` when it is a T, or null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }

    // Makes `asset` the asset at `path` (it takes the place of a file there); null
    // removes the registration.
    static void Register(const std::string& path, std::shared_ptr<Object> asset);
    static void Unregister(const std::string& path);
    // The folder the files come from.
    static std::string Folder();
};

}  // namespace engine
