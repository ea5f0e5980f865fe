#pragma once
// The rating thresholds: the interface the rules read and the asset that
// carries them. ForPopupMinSession must hold three run counts (first, second
// and third prompt); MaxNativeRateShowCount is carried but read by no rule.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"

namespace MoreAppsRateBonus {

class IRateConfiguration {
public:
    virtual ~IRateConfiguration() = default;
    virtual const std::string& StoreUrl() const = 0;
    virtual int ForStarMinSession() const = 0;
    virtual const std::vector<int>& ForPopupMinSession() const = 0;
    virtual int MaxNativeRateShowCount() const = 0;
    virtual int MinGameEnterForSession() const = 0;
    virtual int ForPopupMinGameEnterAmount() const = 0;
    virtual int ForStarMinGameEnterAmount() const = 0;
};

class RateConfiguration : public engine::Object, public IRateConfiguration {
public:
    // The Android address on Android, the other one everywhere else.
    const std::string& StoreUrl() const override {
        return engine::Application::platform == engine::RuntimePlatform::Android ? _rateUrlAndroid : _rateUrlIOS;
    }
    int ForStarMinSession() const override { return _forStarMinSession; }
    const std::vector<int>& ForPopupMinSession() const override { return _forPopupMinSession; }
    int MaxNativeRateShowCount() const override { return _maxNativeRateShowCount; }
    int MinGameEnterForSession() const override { return _minGameEnterForSession; }
    int ForPopupMinGameEnterAmount() const override { return _forPopupMinGameEnterAmount; }
    int ForStarMinGameEnterAmount() const override { return _forStarMinGameEnterAmount; }

    // Asset data (the addresses are settings of the content).
    std::string _rateUrlIOS;
    std::string _rateUrlAndroid;
    int _forStarMinSession = 2;
    int _forStarMinGameEnterAmount = 1;
    std::vector<int> _forPopupMinSession{2, 8, 16};
    int _maxNativeRateShowCount = 4;
    int _minGameEnterForSession = 1;
    int _forPopupMinGameEnterAmount = 2;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateConfiguration, "MoreAppsRateBonus", "RateConfiguration");
