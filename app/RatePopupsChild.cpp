/*
 * Closes the menu's rating popups by touch and taps pizza icons through them. Popups are
 * recognised by their active content, and each is waited out after its button is pressed, before
 * the next look. TapPizzaIconAsync runs CloseRatePopupsAsync first, so that its own tap meets the
 * icon and not a popup left by a rate check.
 */
#include "RatePopupsChild.h"

#include <functional>
#include <string>

#include "Eyes.h"
#include "Touches.h"
#include "engine/input/SimulatedInput.h"
#include "engine/scene/Object.h"
#include "moreappsratebonus/Popups/RateBonusPopup.h"
#include "moreappsratebonus/RateUs/RateUs.h"
#include "moreappsratebonus/RateUs/StandartRateUsGate.h"

namespace runner {

using namespace engine;
using namespace Touches;
using MoreAppsRateBonus::BaseSimplePopup;
using MoreAppsRateBonus::RateBonusPopup;
using MoreAppsRateBonus::ReviewRateUsBonusPopup;
using MoreAppsRateBonus::StandartRateUsGate;

namespace {

constexpr int kFinger = 0;
// Longer than any rating popup takes to slide in or out.
constexpr int kSettleFrames = 40;
// A rate check asks the check server; it answers within a second of real time.
constexpr float kRateCheckSeconds = 60.0f;

// The popup object may exist while it is closed, so its content decides: it must be set and active
// in the hierarchy.
template <class T>
T* FirstUp() {
    for (T* popup : Object::FindObjectsOfType<T>())
        if (popup->_content && popup->_content->gameObject()->activeInHierarchy()) return popup;
    return nullptr;
}

StandartRateUsGate* GateUp() {
    for (StandartRateUsGate* gate : Object::FindObjectsOfType<StandartRateUsGate>())
        if (gate->_parentalGatePanel && gate->_parentalGatePanel->gameObject()->activeInHierarchy()) return gate;
    return nullptr;
}

bool RateCheckRunning() {
    // Only looks for an existing instance; with none, no check can be running.
    auto* rateUs = MoreAppsRateBonus::RateUs::FindExistingInstance();
    return rateUs && rateUs->IsRateCheckRunning();
}

Task<> TapAsync(Vector2 point, CancellationToken token) {
    // The finger stays down for 3 frames and 2 more pass after the release, so the game sees both
    // before the caller goes on.
    SimulatedInput::PressTouch(kFinger, point);
    co_await Frames(3, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await Frames(2, token);
}

template <class Popup>
Task<> WaitGoneAsync(std::string what, CancellationToken token) {
    std::function<bool()> gone = [] { return FirstUp<Popup>() == nullptr; };
    co_await WaitFor(gone, 3.0f, what + " to close", token);
}

}  // namespace

Task<> CloseRatePopupsAsync(Transcript& transcript, CancellationToken token) {
    std::function<bool()> settled = [] { return !RateCheckRunning(); };
    co_await WaitFor(settled, kRateCheckSeconds, "the rate check", token);
    // The check's end comes before its popup is in place; looking at once could miss it or press a
    // button still sliding.
    co_await Frames(kSettleFrames, token);
    if (auto* review = FirstUp<ReviewRateUsBonusPopup>()) {
        transcript.Say("the congratulations popup asks for a review");
        co_await Press(FindButton(*review->_content, "CloseButton"), "the congratulations popup's close button", token);
        transcript.Say("child closes the congratulations popup");
        co_await WaitGoneAsync<ReviewRateUsBonusPopup>("the congratulations popup", token);
    }
    // Looked for only after the congratulations popup has gone, so one call can close both, in
    // this order.
    if (StandartRateUsGate* gate = GateUp()) {
        transcript.Say("the rate-us gate asks " + gate->_equationText->text);
        co_await Press(FindButton(*gate->_parentalGatePanel, "CloseButton"), "the rate-us gate's close button", token);
        transcript.Say("child cannot do sums and closes the rate-us gate");
        std::function<bool()> closed = [] { return GateUp() == nullptr; };
        co_await WaitFor(closed, 3.0f, "the rate-us gate to close", token);
    }
}

Task<> TapPizzaIconAsync(Transcript& transcript, Ref<Button> icon, CancellationToken token) {
    co_await CloseRatePopupsAsync(transcript, token);
    // Tested after the wait above, during which the icon may have been destroyed.
    if (!icon) Fail("the pizza icon went away");
    const auto where = Eyes::ScreenPoint(*icon);
    if (!where) Fail("the pizza icon is not on the screen");
    // Measured only now that the popups are closed, and kept by value: the second tap goes to the
    // same point without looking the icon up again.
    const Vector2 point = *where;
    co_await TapAsync(point, token);
    co_await Frames(kSettleFrames, token);
    RateBonusPopup* gift = FirstUp<RateBonusPopup>();
    // Without a gift the first tap was the whole job; with one, the tap brought only the popup, so
    // the icon needs another once that has closed.
    if (!gift) co_return;
    transcript.Say("the gift popup offers a present");
    co_await Press(FindButton(*gift->_content, "AcceptButton"), "the gift popup's accept button", token);
    transcript.Say("child accepts the gift");
    co_await WaitGoneAsync<RateBonusPopup>("the gift popup", token);
    transcript.Say("child taps the pizza icon again");
    co_await TapAsync(point, token);
}

}  // namespace runner
