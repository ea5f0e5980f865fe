/*
 * Maps each key to a prefixed entry of PlayerPrefs and moves plain text in and out; the typed
 * templates in the header build on these calls. Blank text stands for "no value" throughout, so
 * IsExists and the fallback form of Load share IsBlank.
 */
#include "utility-library/Storage/PrefsStorage.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"

namespace OstrelCore::Utils::Storage {
// Empty, or only Unicode white space (a no-break space or an ideographic space
// counts as much as a plain one). Invalid UTF-8 is not blank.
bool PrefsStorage::IsBlank(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c;
        // U8_NEXT moves `at` past one whole code point, three bytes for an ideographic space, and
        // gives a negative c for ill-formed bytes.
        U8_NEXT(bytes, at, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) return false;
    }
    return true;
}

PrefsStorage::PrefsStorage(std::string prefsPrefix) : _prefsPrefix(std::move(prefsPrefix)) {}

std::string PrefsStorage::CreateKeyWithPrefix(const std::string& key) {
    // The member is a scratch buffer that each call overwrites; the key is returned as a copy, so
    // earlier keys stay valid.
    _builder.clear();
    _builder.append(_prefsPrefix).append(".").append(key);
    return _builder;
}

bool PrefsStorage::IsExists(const std::string& key) { return !IsBlank(ReadText(key)); }

std::string PrefsStorage::ReadText(const std::string& key) {
    return engine::PlayerPrefs::GetString(CreateKeyWithPrefix(key), "");
}

void PrefsStorage::WriteText(const std::string& key, const std::string& json) {
    engine::PlayerPrefs::SetString(CreateKeyWithPrefix(key), json);
}

void PrefsStorage::DeleteText(const std::string& key) { engine::PlayerPrefs::DeleteKey(CreateKeyWithPrefix(key)); }

void PrefsStorage::Flush() { engine::PlayerPrefs::Save(); }

void PrefsStorage::DropDamaged(const std::string& key, const std::string& why) {
    engine::PlayerPrefs::DropDamaged(CreateKeyWithPrefix(key), "its text is not what its reader takes: " + why);
}

void PrefsStorage::Report(std::exception_ptr error) {
    std::string text;
    // An exception_ptr can be examined only by rethrowing it; typeid on the caught reference then
    // gives the run-time type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        text = engine::TypeRegistry::CppName(typeid(caught)) + ": " + caught.what();
    } catch (...) {
        text = "unknown error";
    }
    std::fprintf(stdout, "Storage exception: %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace OstrelCore::Utils::Storage
