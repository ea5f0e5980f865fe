#pragma once
// The rating thresholds asset. Of its values only the store address is read (by
// the rate gate); the others are kept for the rating rules.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"

namespace PizzaGame::ParentalZone {

class BrenvikRateConfiguration : public engine::Object {
public:
    int SessionMinGameEnter() const { return _minGameEnterForSession; }
    int ForPopupMinGameEnterCount() const { return _forPopupMinGameEnterAmount; }
    int MinSessionForStar() const { return _forStarMinSession; }
    const std::vector<int>& PopupMinimumSessions() const { return _forPopupMinSession; }
    int MaxShowCountForNativeRate() const { return _maxNativeRateShowCount; }
    int MinGameEnterForStar() const { return _forStarMinGameEnterAmount; }
    int NativeRateShowSessionInSettings() const { return _inSettingNativeRateShowSession; }
    const std::string& StoreURL() const { return _storeUrl; }
    void SetStoreURL(std::string url) { _storeUrl = std::move(url); }

    // Asset data.
    int _minGameEnterForSession = 1;
    int _forPopupMinGameEnterAmount = 2;
    int _forStarMinSession = 2;
    std::vector<int> _forPopupMinSession{2, 8, 16};
    int _maxNativeRateShowCount = 3;
    int _forStarMinGameEnterAmount = 1;
    int _inSettingNativeRateShowSession = 3;

private:
    std::string _storeUrl;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::BrenvikRateConfiguration, "PizzaGame.ParentalZone", "BrenvikRateConfiguration");
