#pragma once
// How a decode treats what it cannot convert. Json::FromValue and
// Json::Deserialize make their options current for the calling thread while they
// run, so that conversions deep inside (JsonObjectReader) follow them; a
// conversion called outside them sees the defaults (strict).
#include <functional>
#include <string>
#include <utility>

namespace engine {

struct JsonOptions {
    // Strict (false): the first member that cannot be converted fails the whole
    // decode with a SerializationException naming the member.
    // Lenient (true): such a member is skipped and keeps its default; text that is
    // not JSON at all, or a value that cannot be converted as a whole, gives the
    // default-constructed result (null for a shared_ptr). Used for web replies.
    bool lenient = false;
    // Lenient mode only: told about everything skipped, with the reason.
    std::function<void(const std::string& message)> onSkipped;

    static JsonOptions Lenient(std::function<void(const std::string&)> onSkipped = {}) {
        JsonOptions options;
        options.lenient = true;
        options.onSkipped = std::move(onSkipped);
        return options;
    }

    // The options of the decode running on this thread (the defaults when none).
    static const JsonOptions& Current();
};

// Makes `options` current on this thread for its lifetime; scopes nest.
class JsonOptionsScope {
public:
    explicit JsonOptionsScope(const JsonOptions& options);
    ~JsonOptionsScope();
    JsonOptionsScope(const JsonOptionsScope&) = delete;
    JsonOptionsScope& operator=(const JsonOptionsScope&) = delete;

private:
    const JsonOptions* previous_;
};

}  // namespace engine
