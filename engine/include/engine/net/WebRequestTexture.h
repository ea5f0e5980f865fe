#pragma once
// Requests that load a picture: over http(s), or from a local file with a
// "file://" URL (the only requests that may read local files). The body is
// decoded as PNG when the request is delivered; data that is not a PNG image the
// decoder accepts makes the request a DataProcessingError.
//
//     auto request = WebRequestTexture::GetTexture("file://" + path);
//     request->SendWebRequest();
//     ... once done: auto texture = DownloadHandlerTexture::GetContent(*request);
#include <memory>
#include <optional>
#include <string>

#include "engine/net/DownloadHandler.h"
#include "engine/net/Texture2D.h"
#include "engine/net/WebRequest.h"

namespace engine {

class DownloadHandlerTexture final : public DownloadHandler {
public:
    // The decoded picture; null until a request succeeded.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // The texture of a finished request, or null when it failed or has no texture handler.
    static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);

protected:
    std::optional<std::string> Process() override;

private:
    std::shared_ptr<Texture2D> texture_;
};

class WebRequestTexture {
public:
    static std::unique_ptr<WebRequest> GetTexture(std::string url);
};

}  // namespace engine
