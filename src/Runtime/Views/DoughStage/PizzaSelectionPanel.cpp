/*
 * Shows and hides one root object with tween sequences and wires the clicks of three buttons. The
 * root's active flag is the shown state: the callback that opens ShowAsync sets it, and the one
 * that closes HideAsync clears it. Button order comes from Buttons() alone, so changing it there
 * changes the number each click reports.
 */
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"

#include "Core/Runtime/Utils/Extensions/EnumerableExtensions.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace PizzaGame::Views::DoughStage {

// Read before ShowAsync sets the scale to zero; read later, it could store 0 and the panel would
// grow to nothing.
void PizzaSelectionPanel::Awake() { _initScale = _root->transform()->localScale(); }

void PizzaSelectionPanel::Start() { _root->SetActive(false); }

void PizzaSelectionPanel::OnApplicationFocus(bool hasFocus) {
    for (const auto& button : Buttons())
        if (button) button->SetEnabled(hasFocus);
}

engine::Task<> PizzaSelectionPanel::ShowAsync(engine::CancellationToken token) {
    engine::Ref<engine::GameObject> root = _root;
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .AppendCallback([root] {
                                        // The callback runs when the sequence plays, not when it
                                        // is built, so it holds its own reference and checks it
                                        // again. Scaling to zero before activating keeps the root
                                        // from appearing at full size for a moment.
                                        if (!root) return;
                                        root->transform()->SetLocalScale(engine::Vector3::zero);
                                        root->SetActive(true);
                                    })
                                    .Append(engine::DOFade(_fade.get(), 1.0f, _fadeDuration))
                                    .Append(engine::DOScale(_root->transform(), _initScale, _showScaleDuration));
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

engine::Task<> PizzaSelectionPanel::HideAsync(engine::CancellationToken token) {
    engine::Ref<engine::GameObject> root = _root;
    // Join starts the fade together with the scale. With the default values the fade ends at 0.3 s
    // and the scale at 0.5 s, and only then is the root deactivated.
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .Append(engine::DOScale(_root->transform(), 0.0f, 2.0f * _hideScaleDuration))
                                    .Join(engine::DOFade(_fade.get(), 0.0f, _fadeDuration))
                                    .AppendCallback([root] {
                                        if (root) root->SetActive(false);
                                    });
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

void PizzaSelectionPanel::AddButtonListeners(const std::function<void(int)>& choose) {
    auto buttons = Buttons();
    // The index is captured by value, so each listener keeps its own number after the loop ends.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->onClick.AddListener([choose, choice = static_cast<int>(i)] { choose(choice); });
}

void PizzaSelectionPanel::RemoveButtonListeners() {
    for (const auto& button : Buttons())
        if (button) button->onClick.RemoveAllListeners();
}

void PizzaSelectionPanel::AddTapHint(HInt::ProxyPizzaHintService& hints) const {
    auto buttons = Buttons();
    engine::Ref<engine::Button> button = Core::Utils::Extensions::EnumerableExtensions::GetRandomElement(buttons);
    hints.AddTapHintAction(gameObject()->name, button->transform());
}

}  // namespace PizzaGame::Views::DoughStage
