/*
 * Holds the current term table and language and produces the texts shown in that language. Most
 * queries go through Loaded(), which reads the default term file on first use, while Raw() reaches
 * the state without loading. Install puts in a new table and chooses the language for it; SwitchTo
 * changes the language within a table and remembers the choice in PlayerPrefs. GetTranslation
 * looks up a cell, fills in its parameters and then, for right-to-left languages, prepares it for
 * display. Listeners of onLocalize are told after a switch or a new source.
 */
#include "engine/localization/LocalizationManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/localization/ArabicFixer.h"
#include "engine/localization/ILocalizationParamsManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "RtlText.h"

namespace engine {
namespace {

struct State {
    bool loaded = false;  // false until the content's terms were read (or a source was set)
    LanguageSource source;
    // -1 when there is no language. The index has a meaning only for the present source, so the
    // two must change together.
    int current = -1;     // index into source.Languages()
    std::map<std::string, std::string, std::less<>> globalParameters;
    Event<> onLocalize;
};

// The callback returns the state to unloaded, so the next call of Loaded() reads the terms again.
// Listeners are cleared too and have to subscribe anew.
State& Raw() {
    static State& state = RuntimeReset::Keep<State>([](State& s) {
        s.loaded = false;
        s.source = LanguageSource();
        s.current = -1;
        s.globalParameters.clear();
        s.onLocalize.Clear();
    });
    return state;
}

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Turkish: return "Turkish";
        // Parse keeps no language with an empty name, so this finds nothing and Install falls back
        // to the first column.
        case SystemLanguage::Unknown: return "";
    }
    return "";
}

// The language chosen in an earlier run, when these terms offer it. One they do
// not offer (the terms changed since) is forgotten with a warning.
int StoredLanguage(const LanguageSource& source) {
    // What is stored is the name and not the index, so a choice survives columns being added or
    // moved.
    const std::string stored = PlayerPrefs::GetString(LocalizationManager::LanguagePrefKey);
    if (stored.empty()) return -1;
    const int index = source.LanguageIndex(stored);
    if (index < 0) {
        Debug::LogWarningFormat("[Localization] the chosen language {0} is no longer offered; it is forgotten", stored);
        PlayerPrefs::DeleteKey(LocalizationManager::LanguagePrefKey);
    }
    return index;
}

// Keeps the current language when the new terms have it; otherwise the one
// chosen in an earlier run, the system language, the first column.
void Install(State& s, LanguageSource source) {
    // The name must be copied before the source is replaced, since the index refers to the old
    // table. If Arabic was column 1 and is column 0 in the new one, the name still finds it.
    std::string previous = s.current >= 0 ? s.source.Languages()[static_cast<std::size_t>(s.current)].name : "";
    s.source = std::move(source);
    s.loaded = true;
    // The stored choice is read only when no language was current. A current language that the new
    // terms lack gives -1 and goes on to the system language.
    s.current = previous.empty() ? StoredLanguage(s.source) : s.source.LanguageIndex(previous);
    if (s.current < 0) s.current = s.source.LanguageIndex(SystemLanguageName(Application::systemLanguage));
    if (s.current < 0 && !s.source.Languages().empty()) s.current = 0;
}

State& Loaded() {
    State& s = Raw();
    if (!s.loaded) {
        auto source = LanguageSource::LoadFile(LocalizationManager::DefaultTermsPath());
        // A file that could not be read installs an empty source, which also sets loaded, so the
        // read is not tried again on every query. No event is raised here.
        Install(s, source ? std::move(*source) : LanguageSource());
    }
    return s;
}

// Null when there are no languages. The pointer refers into the source, so Install makes it stale.
const Language* CurrentOf(const State& s) {
    return s.current >= 0 ? &s.source.Languages()[static_cast<std::size_t>(s.current)] : nullptr;
}

void SwitchTo(State& s, int index, std::string_view requested) {
    if (index < 0) {
        Debug::LogWarningFormat("[Localization] there is no language {0}; the language stays {1}", requested,
                                CurrentOf(s) ? CurrentOf(s)->name : std::string());
        return;
    }
    // Choosing the current language again neither stores it nor raises the event.
    if (index == s.current) return;
    // Stored first: a name the store refuses (not UTF-8) leaves the language as it was.
    PlayerPrefs::SetString(LocalizationManager::LanguagePrefKey, s.source.Languages()[static_cast<std::size_t>(index)].name);
    s.current = index;
    // Comes last, so that listeners asking for texts already get the new language.
    s.onLocalize.Invoke();
}

}  // namespace

// Uses Raw(), so subscribing does not make the term file load.
Event<>& LocalizationManager::OnLocalizeEvent() { return Raw().onLocalize; }

std::string LocalizationManager::CurrentLanguage() {
    const Language* language = CurrentOf(Loaded());
    return language ? language->name : std::string();
}

std::string LocalizationManager::CurrentLanguageCode() {
    const Language* language = CurrentOf(Loaded());
    return language ? language->code : std::string();
}

void LocalizationManager::SetCurrentLanguage(const std::string& name) {
    State& s = Loaded();
    SwitchTo(s, s.source.LanguageIndex(name), name);
}

void LocalizationManager::SetCurrentLanguageCode(const std::string& code) {
    State& s = Loaded();
    // An empty code would match the first language without a code, so it is turned into "not
    // found" here.
    SwitchTo(s, code.empty() ? -1 : s.source.LanguageIndexByCode(code), code);
}

bool LocalizationManager::IsRightToLeft() {
    const Language* language = CurrentOf(Loaded());
    return language && language->rightToLeft;
}

std::optional<std::string> LocalizationManager::GetTranslation(const std::string& term, bool fixForRTL,
                                                               int maxLineLengthForRTL, bool ignoreRTLnumbers,
                                                               bool applyParameters, const GameObject* root,
                                                               const std::string& overrideLanguage) {
    State& s = Loaded();
    // An override is a language name, not a code. An unknown one gives -1, for which Find returns
    // null, so the result is nullopt and not the text in the current language.
    int index = overrideLanguage.empty() ? s.current : s.source.LanguageIndex(overrideLanguage);
    const std::string* found = s.source.Find(term, index);
    if (!found) return std::nullopt;
    // Works on a copy, so the stored cell keeps its placeholders for the next call.
    std::string text = *found;
    // Must come before the right-to-left step: the inserted values then count towards the line
    // length and are shaped and reordered with the rest of the text.
    if (applyParameters) ApplyLocalizationParams(text, root);
    if (fixForRTL && s.source.Languages()[static_cast<std::size_t>(index)].rightToLeft)
        text = ApplyRTLfix(text, maxLineLengthForRTL, ignoreRTLnumbers);
    return text;
}

std::string LocalizationManager::ApplyRTLfix(std::string_view text, int maxCharacters, bool ignoreNumbers) {
    std::string out;
    bool first = true;
    for (std::string_view paragraph : rtl::SplitLines(text)) {
        // Wrapping comes before Fix because Fix puts a line into visual order; breaking after that
        // would place the end of the sentence on the first line.
        for (const std::string& line : rtl::WrapWords(paragraph, maxCharacters)) {
            if (!first) out.push_back('\n');
            first = false;
            out += ArabicFixer::Fix(line);
        }
    }
    // Line breaks are not digits, so no run of digits is reversed across two lines.
    return ignoreNumbers ? out : rtl::ReverseDigitRuns(out);
}

// Replaces each "{[NAME]}" in one pass. Components on root are asked first, in order, then the
// global parameters; a name nobody knows stays in the text as written. In "Hi {[NAME]}!" open is 3
// and close is 9, so the name is the 4 characters from 5 and the scan goes on at 11. Inserted
// values are not searched for placeholders.
void LocalizationManager::ApplyLocalizationParams(std::string& text, const GameObject* root) {
    State& s = Raw();
    std::vector<ILocalizationParamsManager*> providers;
    if (root) providers = root->GetComponents<ILocalizationParamsManager>();

    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t open = text.find("{[", pos);
        std::size_t close = open == std::string::npos ? std::string::npos : text.find("]}", open + 2);
        // An opening mark without a closing one ends the scan, and the rest is copied unchanged
        // below.
        if (close == std::string::npos) break;
        std::string name = text.substr(open + 2, close - open - 2);
        std::optional<std::string> value;
        for (ILocalizationParamsManager* provider : providers)
            if ((value = provider->GetParameterValue(name))) break;
        if (!value)
            if (auto it = s.globalParameters.find(name); it != s.globalParameters.end()) value = it->second;
        out.append(text, pos, open - pos);
        out += value ? *value : text.substr(open, close + 2 - open);
        pos = close + 2;
    }
    // Each replacement moves pos past at least four characters, so 0 means there was no
    // placeholder and the text can stay as it is.
    if (pos == 0) return;
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// Raises no event, so texts already shown keep the old value until they are fetched again.
void LocalizationManager::SetGlobalParameter(const std::string& name, std::string value) {
    Raw().globalParameters[name] = std::move(value);
}

void LocalizationManager::RemoveGlobalParameter(const std::string& name) { Raw().globalParameters.erase(name); }

std::vector<std::string> LocalizationManager::GetAllLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Loaded().source.Languages()) names.push_back(language.name);
    return names;
}

std::vector<std::string> LocalizationManager::GetAllLanguagesCode() {
    std::vector<std::string> codes;
    for (const Language& language : Loaded().source.Languages()) codes.push_back(language.code);
    return codes;
}

std::optional<Language> LocalizationManager::GetLanguage(const std::string& name) {
    const State& s = Loaded();
    int index = s.source.LanguageIndex(name);
    if (index < 0) return std::nullopt;
    return s.source.Languages()[static_cast<std::size_t>(index)];
}

std::vector<std::string> LocalizationManager::GetTermsList() { return Loaded().source.Terms(); }

bool LocalizationManager::LoadTerms(const std::string& path) {
    auto source = LanguageSource::LoadFile(path);
    // A failed load leaves the present terms and language in place and raises no event.
    if (!source) return false;
    SetSource(std::move(*source));
    return true;
}

void LocalizationManager::SetSource(LanguageSource source) {
    // Raw() avoids reading the default file just to replace it.
    State& s = Raw();
    Install(s, std::move(source));
    // Raised even when the language stays the same, because the texts themselves may have changed.
    s.onLocalize.Invoke();
}

// Install assigns into this same object, so cells and languages taken from it by pointer or
// reference do not outlast a later SetSource.
const LanguageSource& LocalizationManager::Source() { return Loaded().source; }

std::string LocalizationManager::DefaultTermsPath() { return Application::dataPath() + "/localization/Terms.tsv"; }

}  // namespace engine
