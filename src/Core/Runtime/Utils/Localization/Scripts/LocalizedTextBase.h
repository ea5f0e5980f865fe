#pragma once
// A text component that shows the translation of a localization term and
// refreshes it whenever the language changes.
//
// Localizing a term with arguments: the translation (right-to-left fixed, digits
// kept as they are, no line limit, without the localization's own "{[NAME]}"
// parameters) is formatted with the arguments as numbered placeholders, {0} for
// the first. Non-empty arguments are kept and used again at every refresh;
// giving none shows the plain translation and keeps the last ones. A missing
// translation with arguments leaves the shown text as it is; without arguments
// it clears the text. A translation that cannot be formatted with the arguments
// (a stray brace, a placeholder beyond them) is shown unformatted, with a warning.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Core/Runtime/Utils/Localization/Attributes/LocalizationAliasDropdownAttribute.h"
#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace Core::Utils::Localization::Scripts {

class LocalizedTextBase : public engine::MonoBehaviour {
public:
    // A format argument: text, a whole number or a floating-point number.
    using Argument = std::variant<std::string, std::int64_t, double>;

    // The localization term (Attributes::LocalizationAliasDropdownAttribute in the editor).
    const std::string& Alias() const { return _alias; }

    // Stores the term and localizes it with the arguments.
    void SetAlias(std::string alias, std::vector<Argument> arguments = {});
    template <class... Args>
        requires(sizeof...(Args) > 0)
    void SetAlias(std::string alias, Args&&... arguments) {
        SetAlias(std::move(alias), std::vector<Argument>{ToArgument(std::forward<Args>(arguments))...});
    }
    // Localizes the stored term again with these arguments.
    void SetArguments(std::vector<Argument> arguments);
    template <class... Args>
    void SetArguments(Args&&... arguments) {
        SetArguments(std::vector<Argument>{ToArgument(std::forward<Args>(arguments))...});
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Writes the text into the component's text field.
    virtual void SetLocalizedText(const std::string& text) = 0;

private:
    template <class T>
    static Argument ToArgument(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, bool>) return std::string(value ? "True" : "False");
        else if constexpr (std::is_integral_v<V>) return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<V>) return static_cast<double>(value);
        else return std::string(std::forward<T>(value));
    }

    void Localize(const std::vector<Argument>& arguments);
    void OnLocalize() { Localize(_lastArguments); }

    std::string _alias;
    std::vector<Argument> _lastArguments;
    engine::EventHandle _localizeHandler;
    bool _subscribed = false;
};

}  // namespace Core::Utils::Localization::Scripts
