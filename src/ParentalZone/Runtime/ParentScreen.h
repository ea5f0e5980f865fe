#pragma once
// The arithmetic gate screen: asks "a+b=" and offers numbered answer buttons,
// one of them right. Each enabling asks a new question (a Show of a hidden gate
// enables it) and resets FailTriesCount.
//
// Answers are taken from the end of Show until the first answer is judged or
// the gate is hidden; later taps are ignored, so a double tap cannot judge
// twice. With _mayUpdateOnFail a wrong answer asks a new question and takes
// answers again (FailTriesCount counts those). The judged result goes to
// OnQuizComplete, which raises Passed here; the two gates built on this screen
// decide what opens.
//
// The editor limits are checked on every new question: the view needs between
// 1 and as many answer slots as there are distinct answers to draw, and at least
// as many images and colours as slots; otherwise InvalidOperationException or
// ArgumentOutOfRangeException names the limit.
#include <memory>
#include <vector>

#include "ParentalZone/Runtime/BaseView.h"
#include "ParentalZone/Runtime/ParentGateNumbers.h"
#include "ParentalZone/Runtime/ParentGateView.h"
#include "engine/async/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace PizzaGame::ParentalZone {

class ParentScreen : public BaseView {
public:
    // The click handler of every answer button, bound with that button's label.
    void CheckAnswer(engine::Text* textAtButton);
    void CompleteQuiz(int answer);
    void RefreshParentGate();
    void SetAnswersColor(const std::vector<int>& answers);

    engine::Event<bool> Passed;
    void InvokePassed(bool passed) { Passed.Invoke(passed); }

    int FailTriesCount = 0;
    // Whether answers are refused now (one was taken, or the gate is hidden).
    bool IsClickToAnswer() const { return isClickToAnswer; }
    const ParentGateNumbers* CurrentQuestion() const { return _parentGateNumbers.get(); }

    void OnEnable() override;

    // Scene data.
    std::vector<engine::Color> _answerColors{{251.0f / 255.0f, 181.0f / 255.0f, 0.0f, 1.0f},
                                             {1.0f, 126.0f / 255.0f, 0.0f, 1.0f}};
    engine::Ref<ParentGateView> _view;
    int _firstNumberMinValue = 1;
    int _firstNumberMaxValue = 9;
    bool _mayUpdateOnFail = false;
    int _secondNumberMinValue = 1;
    int _secondNumberMaxValue = 9;

protected:
    void OnHide() override;
    void OnShow() override;
    virtual void OnQuizComplete(bool passed);

    bool isClickToAnswer = false;

private:
    std::unique_ptr<ParentGateNumbers> _parentGateNumbers;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::ParentScreen, "PizzaGame.ParentalZone", "ParentScreen");
