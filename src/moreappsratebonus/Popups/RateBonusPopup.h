#pragma once
// The gift popup: shows on RateBonusLockedGiftItem::RateBonusPopupShow; its
// accept and close buttons act only while it is fully shown. Either stores the
// accepted flag (true or false), raises RateBonusPopupClosing with it and hides.
#include <memory>
#include <optional>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "moreappsratebonus/Popups/BaseSimplePopup.h"
#include "utility-library/InternetConnection/InternetChecker.h"
#include "utility-library/Storage/PrefsStorage.h"

namespace MoreAppsRateBonus {

class RateBonusPopup : public BaseSimplePopup {
public:
    // Raised with true when the gift was accepted, false when declined.
    static engine::Event<bool>& RateBonusPopupClosing();

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _acceptButton;

protected:
    void OnAwakened() override;
    void OnDestroyed() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;

private:
    void Accept();
    void Close();
    void Answer(bool accepted);
    void RemoveButtonListeners();

    std::optional<OstrelCore::Utils::Storage::PrefsStorage> _prefsStorage;
};

// The popup that asks for a review: its rate button checks the connection and,
// online, asks the rate-us rules for a prompt in the custom form (leading to the
// rate-us gate); offline it shows the connection-error popup. Either way it
// hides; the rate button is usable again when the hide has ended.
class ReviewRateUsBonusPopup : public BaseSimplePopup {
public:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _showRateButton;
    engine::Ref<ConnectionErrorPopup> _connectionErrorPopup;

protected:
    void OnAwakened() override;
    void OnDestroyed() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void RateClicked();
    engine::Task<> RateAsync();
    void RemoveButtonListeners();

    std::unique_ptr<OstrelCore::Utils::InternetConnection::InternetChecker> _internetChecker;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateBonusPopup, "MoreAppsRateBonus", "RateBonusPopup");
ENGINE_TYPE(MoreAppsRateBonus::ReviewRateUsBonusPopup, "MoreAppsRateBonus", "ReviewRateUsBonusPopup");
