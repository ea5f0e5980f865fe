/*
 * Two events drive this code: the services model's first-load event leads to the menu model, whose
 * own load event then runs HandleMenuLoaded. That handler collects the icons once, renews the
 * visit's cancellation source, runs the two popup checks and then wires each icon. The icon list
 * keeps each listener's handle, so that a later load or Dispose can take off exactly that
 * listener.
 */
#include "Runtime/Rate/RateController.h"

#include "Runtime/Rate/RateGiftProvider.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "moreappsratebonus/Data/RateUsBonusVersion.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"

namespace PizzaGame::Rate {

using MoreAppsRateBonus::RateBonusLockedGiftItem;
using MoreAppsRateBonus::RatePrefs;
using MoreAppsRateBonus::RateUs;
using MoreAppsRateBonus::RateUsBonusVersion;

// The pointer to the popup holder must not be null, as it is read here; the reference inside it
// may be empty.
RateController::RateController(std::shared_ptr<Menu::MenuLoadEventModel> servicesModel,
                               std::shared_ptr<CongratulationsPopup> congratulationsPopup)
    : _servicesModel(std::move(servicesModel)), _congratulationsPopup(congratulationsPopup->Value) {}

void RateController::Initialize() {
    _servicesModel->MenuLoadedFirstTime.Add(this, &RateController::HandleMenuLoadedFirstTime);
}

void RateController::Dispose() {
    _menuVisit.Cancel();
    _servicesModel->MenuLoadedFirstTime.Remove(this, &RateController::HandleMenuLoadedFirstTime);
    if (_menuModel) _menuModel->MenuLoaded.Remove(this, &RateController::HandleMenuLoaded);
    for (IconWiring& wiring : _menuIcons) {
        // Icons already destroyed are passed over. The game-entered listener goes by its handle,
        // which leaves other listeners on that button alone, while the gift button is cleared
        // whole.
        if (!wiring.icon) continue;
        if (wiring.icon->Button && wiring.subscribed) wiring.icon->Button->onClick.RemoveListener(wiring.gameEntered);
        auto* provider = wiring.icon->GetComponent<RateGiftProvider>();
        if (provider && provider->GiftButton) provider->GiftButton->onClick.RemoveAllListeners();
    }
}

void RateController::HandleMenuLoadedFirstTime() {
    _menuModel = engine::Object::FindObjectOfType<Menu::MenuModel>();
    if (_menuModel) _menuModel->MenuLoaded.Add(this, &RateController::HandleMenuLoaded);
}

void RateController::HandleMenuLoaded() {
    if (!_iconsFound) {
        for (Menu::MenuPizzaIconView* icon : engine::Object::FindObjectsOfType<Menu::MenuPizzaIconView>(true))
            _menuIcons.push_back({icon, {}, false});
        // Set even when the search found nothing, so later loads do not search again.
        _iconsFound = true;
    }
    // A check still pending holds a token of the old source, so that source is cancelled before it
    // is replaced; otherwise nothing could end the check any more.
    _menuVisit.Cancel();
    _menuVisit = engine::CancellationTokenSource();
    TryShowStandardRateUs();
    TryShowCongratulationsPopup();
    for (IconWiring& wiring : _menuIcons) {
        if (!wiring.icon || !wiring.icon->Button) continue;
        AddGiftsToMenuIcons(*wiring.icon);
        SubscribeMiniGameEntered(*wiring.icon);
    }
}

void RateController::TryShowStandardRateUs() {
    if (PizzaReviewRateUsBonusPopupView::IsShowCongratulationsPopup) return;
    if (RateUs* rateUs = RateUs::Instance()) rateUs->TryShowRateAsync(_menuVisit.Token()).Forget();
}

void RateController::TryShowCongratulationsPopup() {
    // The rule is a callable that may be unset; unset counts as not entered enough.
    const auto& enteredEnough = RateUsBonusVersion::MiniGameEnteredInSession;
    if (!enteredEnough || !enteredEnough() || RatePrefs::PrefsUserHaveSeenGiftKey()) return;
    if (_congratulationsPopup) _congratulationsPopup->Show();
}

void RateController::AddGiftsToMenuIcons(Menu::MenuPizzaIconView& icon) {
    auto* provider = icon.GetComponent<RateGiftProvider>();
    auto* giftItem = icon.GetComponent<RateBonusLockedGiftItem>();
    if (!provider) {
        engine::Debug::LogErrorFormat("The menu icon {0} has no RateGiftProvider; it gets no gift",
                                      icon.gameObject()->name);
        return;
    }
    if (giftItem) {
        giftItem->Refresh();
    } else {
        giftItem = icon.gameObject()->AddComponent<RateBonusLockedGiftItem>();
        // The gift picture is handed over only when the component is made; later loads just
        // refresh it.
        giftItem->SetMainGiftItem(provider->GiftItem.get());
    }
    icon.Button->interactable = RateUsBonusVersion::CanOpenFreeItem();
    if (!provider->GiftButton) return;
    // The listener can outlive the icon or its gift component, so it holds references it can test
    // at the click instead of raw pointers.
    engine::Ref<Menu::MenuPizzaIconView> iconRef(&icon);
    engine::Ref<RateBonusLockedGiftItem> giftRef(giftItem);
    // Without this, a third menu load would leave three listeners, and one click would run the
    // handler three times.
    provider->GiftButton->onClick.RemoveAllListeners();
    provider->GiftButton->onClick.AddListener([this, iconRef, giftRef] {
        if (iconRef && giftRef) HandleGiftButtonClicked(*iconRef, *giftRef);
    });
}

void RateController::HandleGiftButtonClicked(Menu::MenuPizzaIconView& iconView, RateBonusLockedGiftItem& giftItem) {
    if (RateUsBonusVersion::CanOpenFreeItem()) {
        // A free item forwards the click to the icon's own listeners, so the game-entered listener
        // runs as for a direct tap.
        iconView.Button->interactable = true;
        iconView.Button->onClick.Invoke();
        return;
    }
    giftItem.ShowRateBonusPopup();
    iconView.Button->interactable = false;
}

void RateController::SubscribeMiniGameEntered(Menu::MenuPizzaIconView& icon) {
    for (IconWiring& wiring : _menuIcons) {
        if (wiring.icon.get() != &icon) continue;
        // Taking off the old listener first keeps one tap at one game, however often the menu
        // loads.
        if (wiring.subscribed) icon.Button->onClick.RemoveListener(wiring.gameEntered);
        wiring.gameEntered = icon.Button->onClick.AddListener([this] {
            _menuVisit.Cancel();
            if (RateUs* rateUs = RateUs::Instance()) rateUs->MiniGameEntered.Invoke();
        });
        wiring.subscribed = true;
    }
}

}  // namespace PizzaGame::Rate
