/*
 * Loads a local picture by turning its path into a file URL, sending a texture request for it and
 * taking the texture from the finished request.
 */
#include "utility-library/LocalLoaders/LoadTextureFromCache.h"

#include <cstdio>

#include "engine/async/AsyncOperationTask.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequestTexture.h"

namespace OstrelCore::Utils::LocalLoaders {

std::string LoadTextureFromCache::FileUrl(const std::string& path) {
    std::string url = "file://";
    url.reserve(url.size() + path.size());
    for (unsigned char c : path) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~' || c == '/';
        if (unreserved) {
            url.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two digits and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

engine::Task<std::shared_ptr<engine::Texture2D>> LoadTextureFromCache::GetTextureByPath(std::string path) {
    if (path.empty()) {
        engine::Debug::LogWarning("empty load path");
        co_return nullptr;
    }
    std::unique_ptr<engine::WebRequest> request = engine::WebRequestTexture::GetTexture(FileUrl(path));
    std::shared_ptr<engine::Texture2D> texture;
    std::exception_ptr failure;
    try {
        co_await request->SendWebRequest();
        if (request->result() == engine::WebRequest::Result::Success) {
            // The texture is taken out before Dispose releases the request below.
            texture = engine::DownloadHandlerTexture::GetContent(*request);
        } else {
            engine::Debug::LogError(request->error());
        }
    } catch (...) {
        // Keeping the exception lets the single Dispose call run on success and failure alike
        // before the error is raised again.
        failure = std::current_exception();
    }
    request->Dispose();
    if (failure) std::rethrow_exception(failure);
    co_return texture;
}

}  // namespace OstrelCore::Utils::LocalLoaders
