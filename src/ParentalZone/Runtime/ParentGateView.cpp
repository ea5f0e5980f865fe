/*
 * Writes the question and the answers into the scene's text and image components, and reads the
 * question back from its label, so the components hold the only copy.
 */
#include "ParentalZone/Runtime/ParentGateView.h"

namespace PizzaGame::ParentalZone {

void ParentGateView::SetQuestion(int number1, int number2) {
    _questionText->text = std::to_string(number1) + "+" + std::to_string(number2) + "=";
}

// An index outside the list throws std::out_of_range, negative ones included, because the cast
// makes them huge.
void ParentGateView::SetAnswer(int index, const std::string& text) {
    _answerTexts.at(static_cast<std::size_t>(index))->text = text;
}

void ParentGateView::SetAnswerColor(int index, const engine::Color& color) {
    _answerImages.at(static_cast<std::size_t>(index))->color = color;
}

const std::string& ParentGateView::QuestionText() const { return _questionText->text; }

}  // namespace PizzaGame::ParentalZone
