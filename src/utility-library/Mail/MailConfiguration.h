#pragma once
// The support-mail request of the parents' area: a "mailto:" address that starts
// a message to the support mailbox with the application's name as subject and a
// body naming the application, its version and the operating system, written in
// the current language.
//
//   mailto:<mailbox>?subject=<escaped name>&body=<escaped body>
//
// Subject and body are percent-escaped as URI data (every byte of their UTF-8
// form except letters, digits and "-._~" becomes %XX), so a blank, an "&" or a
// line break in them cannot end the subject or add header fields. The mailbox is
// a setting and is written as it is.
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Object.h"

namespace OstrelCore::Utils::Mail {

class MailConfiguration : public engine::Object {
public:
    std::string GetMail() const { return _email; }
    std::string GetMailRequest() const;
    // "<name label>: <name>\n<version label>: <version> (<operating system>)\n"
    virtual std::string GetBody() const;

    // The operating system's description up to the blank before its first "/"
    // ("Android OS 11 / API-30 (...)" gives "Android OS 11"); the whole
    // description when there is no "/" or it comes first or second.
    static std::string VersionOperationSystem();
    static std::string ShortOperatingSystem(const std::string& description);
    // RFC 3986 data escaping of UTF-8 text, upper-case hexadecimal.
    static std::string EscapeDataString(std::string_view text);

    // Asset data.
    std::string _email;
    engine::LocalizedString _nameApp;
    engine::LocalizedString _nameOfAppText;
    engine::LocalizedString _versionAppText;
};

}  // namespace OstrelCore::Utils::Mail

ENGINE_TYPE(OstrelCore::Utils::Mail::MailConfiguration, "OstrelCore.Utils.Mail", "MailConfiguration");
