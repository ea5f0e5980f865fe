#pragma once
// The URL opener behind Application::OpenURL.
//
// Only the schemes the game opens are accepted: http and https (with a host),
// mailto and market (store pages). Anything else (file:, javascript:, content:,
// intent:, ...) and any URL holding spaces or control characters is refused with
// a warning that names the scheme but not the URL, and nothing is opened.
// Accepted URLs are recorded in order (tests and the runner read them), logged as
// "OpenURL: <url>" and handed to the launcher, if a front end set one; the
// headless desktop has none. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Makes Application::OpenURL go through Open. Idempotent.
    static void Install();

    // Opens `url` when it is allowed; false when it was refused.
    static bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);

    // Accepted URLs since the start or the last Clear, in order.
    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();

    // Receives every accepted URL (a front end hands it to the machine).
    static void SetLauncher(std::function<void(const std::string&)> launcher);
};

}  // namespace engine
