#pragma once
// The gift state of one menu icon: shows or hides the icon's gift picture from
// the stored bonus state when it starts (or is refreshed), and follows the bonus
// events and the gift popup afterwards. Once an active gift was seen it stays
// visible, even if the bonus goes off, until it is accepted. Without a stored
// bonus flag it leaves the picture as authored.
#include <optional>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "utility-library/Storage/PrefsStorage.h"

namespace MoreAppsRateBonus {

class RateBonusLockedGiftItem : public engine::MonoBehaviour {
public:
    // Asks the gift popup to show.
    static engine::Event<>& RateBonusPopupShow();

    // Give it before the component starts.
    void SetMainGiftItem(engine::GameObject* giftItem) { _mainGiftItem = giftItem; }
    void ShowRateBonusPopup() { RateBonusPopupShow().Invoke(); }
    // Applies the stored state again, as a start does.
    void Refresh();

    engine::Ref<engine::GameObject> _mainGiftItem;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnAnimationOfHide();

private:
    void ApplyBonus(bool active);
    void OnPopupClosing(bool accepted);

    std::optional<OstrelCore::Utils::Storage::PrefsStorage> _prefsStorage;
    engine::EventHandle _bonusHandle;
    engine::EventHandle _closingHandle;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateBonusLockedGiftItem, "MoreAppsRateBonus", "RateBonusLockedGiftItem");
