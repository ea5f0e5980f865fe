#pragma once
// The in-game rating popup: the listener of RateUs::ShowCustomRatePopup. Each
// prompt slides in a panel with an addition whose result lies in 10..29 (both
// operands at least 5) and three answer buttons; a right answer opens the
// store address of the rating configuration, then the panel slides out; a wrong
// answer or a close button only closes it. There is no second try.
//
// A new prompt cancels the previous one's wait and asks a new question. A close
// button hides the panel but leaves that wait pending (no answer can arrive while
// the panel is off) until the next prompt or the gate's destruction ends it.
// Starting a show or a hide kills whatever animation ran. Main thread only.
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace MoreAppsRateBonus {

class StandartRateUsGate : public engine::MonoBehaviour {
public:
    // Starts one showing: show, wait for an answer, open the store when right, hide.
    virtual void ShowCustomRate();
    virtual engine::Task<> ShowAsync(engine::CancellationToken token);
    virtual engine::Task<> HideAsync(engine::CancellationToken token);
    // Waits, frame by frame, for an answer; true when it was right.
    virtual engine::Task<bool> IsPassedAsync(engine::CancellationToken token);
    virtual void CheckAnswer(int answer);
    static void OpenStore();
    // Awaits the tween; cancelling the token kills it where it stands.
    static engine::Task<> AwaitForCompleteWithKilling(engine::Tween tween, engine::CancellationToken token);

    int CorrectAnswer() const { return _correctAnswer; }

    // Scene data.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _parentalGatePanel;
    engine::Ref<engine::RichTextLabel> _equationText;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<engine::Ref<engine::Button>> _answerButtons;  // exactly three are used
    engine::Vector3 _hidePosition{0, -2048, 0};
    engine::Vector3 _showPosition{0, 0, 0};
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwakened() {}
    virtual void OnDestroyed() {}
    virtual engine::Tween FadeCanvasGroup(float to, float duration);
    // Draws a new question and binds the answers.
    virtual void CreateTask();
    virtual void SetEquation(int leftOperand, int rightOperand);
    virtual void SetAnswers(int correct, int incorrect1, int incorrect2);

private:
    static constexpr float FadeDuration = 0.2f;

    engine::Task<> RunShowingAsync(engine::CancellationToken token);
    void CreateShowRateToken();
    void BindAnswer(engine::Button& button, int value);

    int _isPassed = 0;  // -1 while unanswered, 0 after a wrong answer, 1 after the right one
    int _correctAnswer = 0;
    engine::Sequence _sequence;
    engine::CancellationToken _token;
    engine::CancellationTokenSource _showRateCts;
    bool _hasShowRateCts = false;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::StandartRateUsGate, "MoreAppsRateBonus", "StandartRateUsGate");
