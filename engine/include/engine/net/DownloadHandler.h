#pragma once
// What a web request does with the body it receives. Every request has one: a
// DownloadHandlerBuffer unless another is set. The body is handed over on the
// main thread when the request is delivered, also for an HTTP error status (the
// error page stays readable); Process runs only for a successful transfer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // The body as received (empty until the request is delivered).
    const std::vector<std::uint8_t>& data() const { return data_; }
    // The body's bytes as text (UTF-8 as the server sent it).
    std::string text() const { return std::string(data_.begin(), data_.end()); }

protected:
    // Turns the received body into the handler's content. Returns the error text
    // that makes the request a DataProcessingError, or nothing when all is well.
    virtual std::optional<std::string> Process() { return std::nullopt; }

private:
    friend class WebRequest;
    std::vector<std::uint8_t> data_;
};

// Keeps the body in memory, nothing more.
class DownloadHandlerBuffer final : public DownloadHandler {};

}  // namespace engine
