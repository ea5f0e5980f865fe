/*
 * Fetches an image over GET and decodes it into a texture: GetTexture builds the request, its
 * handler's Process decodes the received bytes, and GetContent hands out the result.
 */
#include "engine/net/WebRequestTexture.h"

namespace engine {

std::optional<std::string> DownloadHandlerTexture::Process() {
    auto texture = std::make_shared<Texture2D>();
    std::string error;
    if (!texture->LoadImage(data(), &error)) return "Failed to decode the texture: " + error;
    // Stored after a successful decode, so a failed one leaves texture_ as it was.
    texture_ = std::move(texture);
    return std::nullopt;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request) {
    if (!request.isDone() || request.result() != WebRequest::Result::Success) return nullptr;
    // A request carrying another kind of handler yields null here.
    auto* handler = dynamic_cast<const DownloadHandlerTexture*>(&request.downloadHandler());
    return handler ? handler->texture() : nullptr;
}

std::unique_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url) {
    auto request = std::make_unique<WebRequest>(std::move(url), "GET");
    request->allowFiles_ = true;
    request->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>());
    return request;
}

}  // namespace engine
