/*
 * Runs the rating popup as a chain of coroutines. A prompt makes a new cancellation source, then
 * RunShowingAsync shows the panel, polls for an answer, opens the store if it was right and hides
 * the panel. The answer buttons reach that chain only through _isPassed, which CheckAnswer writes
 * and IsPassedAsync reads. Show and hide share one _sequence, so each kills the other's animation
 * before building its own. Awake must come first, because it stores the destroy token to which
 * every showing is linked.
 */
#include "moreappsratebonus/RateUs/StandartRateUsGate.h"

#include <functional>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/core/Random.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "moreappsratebonus/RateUs/RateUs.h"
#include "utility-library/Extensions/ExtensionMethods.h"

namespace MoreAppsRateBonus {
namespace {

constexpr int MinResult = 10;
constexpr int MaxResult = 29;
// MinResult is exactly twice this, so the operand range 5..result-5 always holds a value: for 10
// it is 5..5. Raising this or lowering MinResult alone would turn that range upside down.
constexpr int MinOperand = 5;

// Uniform in [min, max], both ends included.
int RandomIn(int min, int max) { return engine::Random::Range(min, max + 1); }

int DrawWrongAnswer(int correct) {
    int value = correct;
    while (value == correct) value = RandomIn(MinResult, MaxResult);
    return value;
}

}  // namespace

void StandartRateUsGate::Awake() {
    if (RateUs* rateUs = RateUs::Instance()) rateUs->ShowCustomRatePopup.Add(this, &StandartRateUsGate::ShowCustomRate);
    _token = GetCancellationTokenOnDestroy();
    _canvasGroup->blocksRaycasts = false;
    _canvasGroup->alpha = 0.0f;
    _parentalGatePanel->gameObject()->SetActive(false);
    _parentalGatePanel->SetAnchoredPosition({_hidePosition.x, _hidePosition.y});
    // Uses the gate's own token, not the showing's, so cancelling a showing does not cancel a hide
    // begun by a close button.
    for (const engine::Ref<engine::Button>& button : _closeButtons)
        button->onClick.AddListener([this] { HideAsync(_token).Forget(); });
    OnAwakened();
}

void StandartRateUsGate::OnDestroy() {
    for (const engine::Ref<engine::Button>& button : _closeButtons)
        if (button) button->onClick.RemoveAllListeners();
    // Looks only for an existing instance, because Instance() could create a new rate-us object
    // during teardown.
    if (!RateUs::IsDestroyed())
        if (RateUs* rateUs = RateUs::FindExistingInstance())
            rateUs->ShowCustomRatePopup.Remove(this, &StandartRateUsGate::ShowCustomRate);
    _sequence.Kill();
    if (_hasShowRateCts) _showRateCts.Dispose();
    OnDestroyed();
}

void StandartRateUsGate::ShowCustomRate() {
    // Must come before the new run: two live chains would poll the same _isPassed, and one right
    // answer could open the store twice.
    CreateShowRateToken();
    RunShowingAsync(_showRateCts.Token()).Forget();
}

void StandartRateUsGate::CreateShowRateToken() {
    if (_hasShowRateCts) {
        _showRateCts.Cancel();
        _showRateCts.Dispose();
    }
    _showRateCts = engine::CancellationTokenSource::CreateLinkedTokenSource(_token);
    _hasShowRateCts = true;
}

engine::Task<> StandartRateUsGate::RunShowingAsync(engine::CancellationToken token) {
    co_await ShowAsync(token);
    const bool passed = co_await IsPassedAsync(token);
    if (passed) OpenStore();
    co_await HideAsync(token);
}

engine::Task<> StandartRateUsGate::ShowAsync(engine::CancellationToken token) {
    // Without this reset the previous verdict, or the field's initial 0, would end the new wait at
    // once.
    _isPassed = -1;
    _canvasGroup->blocksRaycasts = true;
    CreateTask();
    // Kills a running hide before the panel is activated; otherwise its last callbacks would
    // switch the new panel and its raycasts off again.
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence();
    _parentalGatePanel->gameObject()->SetActive(true);
    _sequence.Append(FadeCanvasGroup(1.0f, FadeDuration))
        .Append(engine::DOLocalMove(_parentalGatePanel.get(), _showPosition, _showDuration));
    co_await AwaitForCompleteWithKilling(_sequence, token);
}

engine::Task<> StandartRateUsGate::HideAsync(engine::CancellationToken token) {
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence();
    // The callbacks hold copies of these refs instead of the gate, and test them because the
    // objects may be gone by then.
    engine::Ref<engine::RectTransform> panel = _parentalGatePanel;
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    // FadeCanvasGroup turns raycasts off while the sequence is being built, so taps stop before
    // the fade begins. With the default times the panel is deactivated after 0.2 + 0.3 = 0.5 s.
    _sequence.Append(FadeCanvasGroup(0.0f, FadeDuration))
        .Append(engine::DOLocalMove(panel.get(), _hidePosition, _hideDuration))
        .AppendCallback([panel] {
            if (panel) panel->gameObject()->SetActive(false);
        })
        .AppendCallback([group] {
            if (group) group->blocksRaycasts = false;
        });
    co_await AwaitForCompleteWithKilling(_sequence, token);
}

engine::Task<bool> StandartRateUsGate::IsPassedAsync(engine::CancellationToken token) {
    std::function<bool()> answered = [this] { return _isPassed >= 0; };
    co_await engine::WaitUntil(answered, token);
    co_return _isPassed != 0;
}

engine::Tween StandartRateUsGate::FadeCanvasGroup(float to, float duration) {
    _canvasGroup->blocksRaycasts = to > 0.0f;
    return engine::DOFade(_canvasGroup.get(), to, duration);
}

engine::Task<> StandartRateUsGate::AwaitForCompleteWithKilling(engine::Tween tween, engine::CancellationToken token) {
    co_await tween.AwaitForComplete(token);
}

void StandartRateUsGate::CreateTask() {
    const int correct = RandomIn(MinResult, MaxResult);
    _correctAnswer = correct;
    // Keeps both operands at 5 or more: for 17, left is drawn from 5..12, and a left of 8 gives
    // "8+9=".
    const int left = RandomIn(MinOperand, correct - MinOperand);
    SetEquation(left, correct - left);
    const int first = DrawWrongAnswer(correct);
    const int second = DrawWrongAnswer(correct);
    SetAnswers(correct, first, second);
}

void StandartRateUsGate::SetEquation(int leftOperand, int rightOperand) {
    _equationText->text = std::to_string(leftOperand) + "+" + std::to_string(rightOperand) + "=";
}

void StandartRateUsGate::SetAnswers(int correct, int incorrect1, int incorrect2) {
    // Shuffles the buttons, not the values: the right answer is always values[0] and lands on
    // whichever button comes first.
    OstrelCore::Utils::Extensions::ExtensionMethods::Shuffle(_answerButtons);
    const int values[] = {correct, incorrect1, incorrect2};
    for (std::size_t i = 0; i < 3 && i < _answerButtons.size(); ++i) BindAnswer(*_answerButtons[i], values[i]);
}

void StandartRateUsGate::BindAnswer(engine::Button& button, int value) {
    // The buttons are reused for every question, so listeners left from earlier ones would also
    // report their old numbers.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this, value] { CheckAnswer(value); });
    if (auto* rich = button.GetComponentInChildren<engine::RichTextLabel>(true))
        rich->text = std::to_string(value);
    else if (auto* plain = button.GetComponentInChildren<engine::Text>(true))
        plain->text = std::to_string(value);
}

// Only records the verdict; the wait in IsPassedAsync picks it up and the chain goes on from
// there.
void StandartRateUsGate::CheckAnswer(int answer) { _isPassed = answer == _correctAnswer ? 1 : 0; }

void StandartRateUsGate::OpenStore() {
    RateUs* rateUs = RateUs::Instance();
    // With no instance or no configuration no store opens, yet the panel still slides out.
    if (!rateUs || !rateUs->Configuration) return;
    engine::Application::OpenURL(rateUs->Configuration->StoreUrl());
}

}  // namespace MoreAppsRateBonus
