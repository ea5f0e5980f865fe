/*
 * Decides which URLs may be opened, records them and passes them to a launcher if one is set.
 * Install connects Application's URL opening to Open. Open and IsAllowed share Judge, so they
 * agree on every URL, but only Open records, logs and launches.
 */
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

struct State {
    std::vector<std::string> opened;
    std::function<void(const std::string&)> launcher;
};

State& Current() {
    static State& state = RuntimeReset::Keep<State>();
    return state;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// RFC 3986: a letter, then letters, digits, "+", "-" or ".".
bool IsSchemeText(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

enum class Verdict { Allowed, Malformed, SchemeRefused };

// Fills scheme in lower case once the text before the colon is a well-formed scheme, which Open
// needs for its refusal message. If the text fails before that, scheme stays empty.
Verdict Judge(std::string_view url, std::string& scheme) {
    scheme.clear();
    if (std::any_of(url.begin(), url.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            // Space, control characters and DEL. Bytes from 0x80 up pass, so unescaped UTF-8 is
            // not refused here.
            return u <= 0x20 || u == 0x7F;
        }))
        return Verdict::Malformed;
    std::size_t colon = url.find(':');
    // A relative path without a colon ends here. "host:80" does not: "host" is a well-formed
    // scheme, so it is refused at the end as a scheme not in the list.
    if (colon == std::string_view::npos || !IsSchemeText(url.substr(0, colon))) return Verdict::Malformed;
    scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        // "//" and a host that is not empty.
        if (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
            return Verdict::Malformed;
        return Verdict::Allowed;
    }
    if (scheme == "market") return rest.empty() ? Verdict::Malformed : Verdict::Allowed;
    if (scheme == "mailto") return Verdict::Allowed;  // a request without recipient is still a mail request
    // The list is closed: a new scheme has to be added above, together with its own check of the
    // rest.
    return Verdict::SchemeRefused;
}

}  // namespace

void UrlOpener::Install() {
    // Open's result is dropped here, so a refusal shows only as a warning in the log.
    Application::SetUrlOpener([](const std::string& url) { Open(url); });
}

bool UrlOpener::Open(const std::string& url) {
    std::string scheme;
    switch (Judge(url, scheme)) {
        case Verdict::Malformed:
            Debug::LogWarning("OpenURL refused: the URL is malformed or holds spaces or control characters");
            return false;
        case Verdict::SchemeRefused:
            Debug::LogWarningFormat("OpenURL refused: the scheme \"{0}\" is not allowed", scheme);
            return false;
        case Verdict::Allowed:
            break;
    }
    State& s = Current();
    // Recorded before the launcher runs, so the URL is listed even if the launcher throws. Refused
    // URLs are not listed.
    s.opened.push_back(url);
    Debug::Log("OpenURL: " + url);
    if (s.launcher) {
        auto launcher = s.launcher;  // the launcher may replace itself
        launcher(url);
    }
    return true;
}

bool UrlOpener::IsAllowed(std::string_view url) {
    std::string scheme;
    return Judge(url, scheme) == Verdict::Allowed;
}

const std::vector<std::string>& UrlOpener::OpenedUrls() { return Current().opened; }

void UrlOpener::ClearOpenedUrls() { Current().opened.clear(); }

void UrlOpener::SetLauncher(std::function<void(const std::string&)> launcher) {
    Current().launcher = std::move(launcher);
}

}  // namespace engine
