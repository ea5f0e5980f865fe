/*
 * Assembles a mailto address from localized texts, the application version and a shortened system
 * description. GetMailRequest escapes the subject and body as it joins them, so GetBody returns
 * plain text.
 */
#include "utility-library/Mail/MailConfiguration.h"

#include "engine/device/SystemInfo.h"
#include "engine/scene/Application.h"

namespace OstrelCore::Utils::Mail {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string MailConfiguration::EscapeDataString(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // In the worst case every byte grows to three characters.
    escaped.reserve(text.size() * 3);
    for (char ch : text) {
        // The unsigned value keeps the shift below within the 16 digits. Byte 0xC3 gives 12 and 3,
        // so "%C3"; an "é" in UTF-8 becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            escaped.push_back(ch);
        } else {
            escaped.push_back('%');
            escaped.push_back(Hex[c >> 4]);
            escaped.push_back(Hex[c & 0x0F]);
        }
    }
    return escaped;
}

std::string MailConfiguration::GetMailRequest() const {
    return "mailto:" + _email + "?subject=" + EscapeDataString(_nameApp.ToString()) +
           "&body=" + EscapeDataString(GetBody());
}

// An override must not escape its text, or GetMailRequest would escape it twice.
std::string MailConfiguration::GetBody() const {
    return _nameOfAppText.ToString() + ": " + _nameApp.ToString() + "\n" + _versionAppText.ToString() + ": " +
           engine::Application::version + " (" + VersionOperationSystem() + ")\n";
}

std::string MailConfiguration::VersionOperationSystem() {
    return ShortOperatingSystem(engine::SystemInfo::operatingSystem());
}

std::string MailConfiguration::ShortOperatingSystem(const std::string& description) {
    const std::size_t slash = description.find('/');
    // At position 0 the subtraction below would wrap around, and at 1 the result would be empty.
    // In "Android OS 11 / API-30" the slash is at 14, so the first 13 characters remain.
    if (slash == std::string::npos || slash < 2) return description;
    return description.substr(0, slash - 1);
}

}  // namespace OstrelCore::Utils::Mail
