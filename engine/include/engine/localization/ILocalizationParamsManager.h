#pragma once
// A provider of values for the "{[NAME]}" parameters of translations. A
// component that implements it supplies the parameters of the texts under its
// game object (the `root` given to LocalizationManager::GetTranslation).
#include <optional>
#include <string>

namespace engine {

class ILocalizationParamsManager {
public:
    virtual ~ILocalizationParamsManager() = default;
    // The value of parameter `name`, or nullopt when this provider does not know it.
    virtual std::optional<std::string> GetParameterValue(const std::string& name) = 0;
};

}  // namespace engine
