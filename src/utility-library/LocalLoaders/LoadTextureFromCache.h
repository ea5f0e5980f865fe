#pragma once
// LoadTextureFromCache: loads a picture file from a local path as a texture,
// through the engine's texture request ("file://" URLs). The path is
// percent-encoded into the URL, so characters such as '#', '?' and '%' name the
// file itself rather than changing what the URL means.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/net/Texture2D.h"

namespace OstrelCore::Utils::LocalLoaders {

class LoadTextureFromCache {
public:
    // The texture, or null: an empty path logs the warning "empty load path";
    // a failed load logs the request's error. The request is released in every
    // case; an error of the wait itself fails the task.
    static engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureByPath(std::string path);

    // "file://" and the path, percent-encoded except for unreserved characters and '/'.
    static std::string FileUrl(const std::string& path);
};

}  // namespace OstrelCore::Utils::LocalLoaders
