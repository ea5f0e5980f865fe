/*
 * Runs a round of the gate: RefreshParentGate draws a question and puts it on the view,
 * CheckAnswer turns a tapped label back into a number, and CompleteQuiz judges it against the
 * stored question. isClickToAnswer is the lock between these steps: OnShow opens it, a judged
 * answer or OnHide closes it.
 */
#include "ParentalZone/Runtime/ParentScreen.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "utility-library/Extensions/ExtensionMethods.h"

namespace PizzaGame::ParentalZone {
namespace {

// A whole label as an integer (blanks around it allowed), as a parent sees it.
std::optional<int> ParseAnswer(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped here: " +12 "
    // gives 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is compared as well;
    // "12a" and a number too big for int both give no value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void ParentScreen::OnEnable() {
    RefreshParentGate();
    FailTriesCount = 0;
}

void ParentScreen::RefreshParentGate() {
    if (!_view) throw engine::InvalidOperationException("Parental gate \"" + gameObject()->name + "\" has no view");
    const int slots = _view->AnswersAmount();
    if (_view->ImagesAmount() < slots || static_cast<int>(_answerColors.size()) < slots)
        throw engine::InvalidOperationException(
            "Parental gate \"" + gameObject()->name + "\": " + std::to_string(slots) + " answer labels need as many images (" +
            std::to_string(_view->ImagesAmount()) + ") and colours (" + std::to_string(_answerColors.size()) + ")");
    // The new question is held locally until its answers exist; if GenerateValues throws, the
    // previous question stays in force.
    auto numbers = std::make_unique<ParentGateNumbers>(_firstNumberMinValue, _firstNumberMaxValue,
                                                       _secondNumberMinValue, _secondNumberMaxValue);
    const std::vector<int> answers = numbers->GenerateValues(slots);
    _parentGateNumbers = std::move(numbers);
    _view->SetQuestion(_parentGateNumbers->FirstNumber, _parentGateNumbers->SecondNumber);
    SetAnswersColor(answers);
}

void ParentScreen::SetAnswersColor(const std::vector<int>& answers) {
    // The shuffle reorders the member itself and does not look at the answers; with more colours
    // than slots, the surplus ones take part too.
    OstrelCore::Utils::Extensions::ExtensionMethods::Shuffle(_answerColors);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        _view->SetAnswer(static_cast<int>(i), std::to_string(answers[i]));
        // The colour index is not checked here: RefreshParentGate has made sure there are enough,
        // and a direct caller must do the same.
        _view->SetAnswerColor(static_cast<int>(i), _answerColors[i]);
    }
}

void ParentScreen::OnShow() { isClickToAnswer = false; }

void ParentScreen::OnHide() { isClickToAnswer = true; }

void ParentScreen::CheckAnswer(engine::Text* textAtButton) {
    // A null label is treated like an unreadable one: it is logged and the lock is left as it was.
    const std::optional<int> value = textAtButton ? ParseAnswer(textAtButton->text) : std::nullopt;
    if (!value) {
        engine::Debug::Log("not right text in parent gate answer buttons");
        return;
    }
    CompleteQuiz(*value);
}

void ParentScreen::CompleteQuiz(int answer) {
    if (isClickToAnswer || !_parentGateNumbers) return;
    isClickToAnswer = true;
    // Judged before any refresh, because the refresh replaces the question the answer belongs to.
    const bool passed = _parentGateNumbers->IsRightAnswer(answer);
    if (!passed && _mayUpdateOnFail) {
        RefreshParentGate();
        isClickToAnswer = false;
        ++FailTriesCount;
    }
    // Comes last, so whoever receives the result already finds the new question, the raised
    // FailTriesCount and the reopened lock.
    OnQuizComplete(passed);
}

void ParentScreen::OnQuizComplete(bool passed) { Passed.Invoke(passed); }

}  // namespace PizzaGame::ParentalZone
