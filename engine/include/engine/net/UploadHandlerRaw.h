#pragma once
// The body of a web request, sent as it is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UploadHandlerRaw {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
    // The text's bytes (a JSON body is UTF-8 text).
    explicit UploadHandlerRaw(std::string_view text) : data_(text.begin(), text.end()) {}

    const std::vector<std::uint8_t>& data() const { return data_; }
    // Sent as Content-Type unless the request sets that header itself.
    const std::string& contentType() const { return contentType_; }
    void SetContentType(std::string contentType) { contentType_ = std::move(contentType); }

private:
    std::vector<std::uint8_t> data_;
    std::string contentType_ = "application/octet-stream";
};

}  // namespace engine
