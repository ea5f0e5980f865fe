/*
 * Keeps a list of conditions that the home click must pass, and ties the button's interactable
 * flag to a scroll view between OnEnable and OnDisable.
 */
#include "Runtime/Views/HomeButton.h"

#include <algorithm>

namespace Views {

void HomeButton::AddCondition(Condition condition) {
    // Identities are compared because std::function objects cannot be compared with each other;
    // this also lets RemoveCondition match a freshly built Condition.
    for (const Condition& listed : _conditionsToClick)
        if (listed.identity == condition.identity) return;
    _conditionsToClick.push_back(std::move(condition));
}

void HomeButton::RemoveCondition(const Condition& condition) {
    auto found = std::find_if(_conditionsToClick.begin(), _conditionsToClick.end(),
                              [&](const Condition& listed) { return listed.identity == condition.identity; });
    if (found != _conditionsToClick.end()) _conditionsToClick.erase(found);
}

bool HomeButton::CheckConditions() const {
    // Over a copy: a condition may add or remove conditions.
    std::vector<Condition> conditions = _conditionsToClick;
    for (const Condition& condition : conditions)
        if (!condition.function()) return false;
    return true;
}

void HomeButton::EnableButton(bool isScrolling) { Button->interactable = isScrolling; }

void HomeButton::OnEnable() {
    // The subscribed view is remembered, so OnDisable unsubscribes from that same one even if
    // _multiTouchScrollView has been reassigned meanwhile.
    _subscribedTo = _multiTouchScrollView;
    if (_subscribedTo) _subscribedTo->Scrolling.Add(this, &HomeButton::EnableButton);
}

void HomeButton::OnDisable() {
    if (_subscribedTo) _subscribedTo->Scrolling.Remove(this, &HomeButton::EnableButton);
    _subscribedTo = nullptr;
    if (Button) Button->interactable = true;
}

}  // namespace Views
