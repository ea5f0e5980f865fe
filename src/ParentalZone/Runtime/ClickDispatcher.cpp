/*
 * Gathers buttons depth-first into a list and, while enabled, keeps a click listener on each one
 * that still exists. OnEnable and OnDisable walk the same list, so it should not change in
 * between, or a dropped button would keep its listener.
 */
#include "ParentalZone/Runtime/ClickDispatcher.h"

#include <algorithm>

#include "ParentalZone/Runtime/AudioPlayer.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::ParentalZone {

void ClickDispatcher::FindButtonsInChildren() {
    _buttons.clear();
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) FindInChildren(*self->GetChild(i)->gameObject());
}

// For an object with button p whose child has button q, the recursion appends q first, then p.
void ClickDispatcher::FindInChildren(engine::GameObject& object) {
    // The object's own buttons go after those of its children.
    std::vector<engine::Button*> own;
    for (engine::Button* button : object.GetComponents<engine::Button>())
        if (std::find(own.begin(), own.end(), button) == own.end()) own.push_back(button);
    engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) FindInChildren(*transform->GetChild(i)->gameObject());
    for (engine::Button* button : own) _buttons.emplace_back(button);
}

void ClickDispatcher::OnEnable() {
    for (const engine::Ref<engine::Button>& button : _buttons)
        if (button) button->onClick.AddListener(this, &ClickDispatcher::PlayClickSound);
}

void ClickDispatcher::OnDisable() {
    for (const engine::Ref<engine::Button>& button : _buttons)
        if (button) button->onClick.RemoveListener(this, &ClickDispatcher::PlayClickSound);
}

void ClickDispatcher::PlayClickSound() {
    // Looked up at each click, so a player that wakes later is used without wiring the buttons
    // again.
    if (AudioPlayer* player = AudioPlayer::Instance()) player->PlayDefaultTap();
}

}  // namespace PizzaGame::ParentalZone
