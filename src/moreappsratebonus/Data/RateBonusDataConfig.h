#pragma once
// Where the bonus description comes from: a remote address, or a text resource
// for tests. Settings of the content; nothing reads them at start.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"

namespace MoreAppsRateBonus {

class RateBonusDataConfig : public engine::Object {
public:
    const std::string& Url() const { return _url; }
    const std::string& TestFilePath() const { return _testFilePath; }
    bool IsTest() const { return _isTest; }

    std::string _url;
    std::string _testFilePath;
    bool _isTest = false;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateBonusDataConfig, "MoreAppsRateBonus", "RateBonusDataConfig");
