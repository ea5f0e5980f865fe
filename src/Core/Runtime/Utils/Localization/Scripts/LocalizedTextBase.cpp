/*
 * Turns a term and its arguments into shown text. SetAlias, SetArguments, Awake and the language
 * event all end in Localize, which fetches the translation, formats it if there are arguments, and
 * hands the result to the subclass through SetLocalizedText.
 */
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedTextBase.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"

namespace Core::Utils::Localization::Scripts {

void LocalizedTextBase::SetAlias(std::string alias, std::vector<Argument> arguments) {
    _alias = std::move(alias);
    Localize(arguments);
}

void LocalizedTextBase::SetArguments(std::vector<Argument> arguments) { Localize(arguments); }

void LocalizedTextBase::Awake() {
    _localizeHandler = engine::LocalizationManager::OnLocalizeEvent().Add(this, &LocalizedTextBase::OnLocalize);
    _subscribed = true;
    Localize(_lastArguments);
}

void LocalizedTextBase::OnDestroy() {
    if (_subscribed) engine::LocalizationManager::OnLocalizeEvent().Remove(_localizeHandler);
    _subscribed = false;
}

void LocalizedTextBase::Localize(const std::vector<Argument>& arguments) {
    const auto translation = engine::LocalizationManager::GetTranslation(_alias, true, 0, true, false, nullptr);
    if (arguments.empty()) {
        SetLocalizedText(translation.value_or(""));
        return;
    }
    // Awake and OnLocalize pass _lastArguments itself, so the address test skips a self-copy.
    // Storing comes before the translation check, so a later refresh can still use arguments given
    // while the term had no translation.
    if (&arguments != &_lastArguments) _lastArguments = arguments;
    if (!translation) return;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Each value is pushed as its own type: "Gold" and 3 turn "{0}: {1}" into "Gold: 3".
    for (const auto& argument : _lastArguments) std::visit([&store](const auto& value) { store.push_back(value); }, argument);
    std::string text;
    try {
        text = fmt::vformat(*translation, store);
    } catch (const fmt::format_error& error) {
        engine::Debug::LogWarningFormat("[LocalizedText] {0}: the translation of \"{1}\" cannot be formatted: {2}",
                                        gameObject()->name, _alias, error.what());
        text = *translation;
    }
    SetLocalizedText(text);
}

}  // namespace Core::Utils::Localization::Scripts
