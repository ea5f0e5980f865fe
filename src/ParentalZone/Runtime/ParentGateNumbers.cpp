/*
 * Checks the limits, draws the two operands, then fills the answer slots one at a time with values
 * not offered yet, and plants the sum at a random slot when no draw produced it. The operands and
 * the sum stay in the object after GenerateValues returns, so IsRightAnswer judges against the
 * latest set; before the first call it compares with 0.
 */
#include "ParentalZone/Runtime/ParentGateNumbers.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

namespace PizzaGame::ParentalZone {

ParentGateNumbers::ParentGateNumbers(int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue,
                                     int secondNumberMaxValue)
    : _maxAnswerValue(firstNumberMaxValue + secondNumberMaxValue),
      _secondNumberMaxValue(secondNumberMaxValue),
      _secondNumberMinValue(secondNumberMinValue),
      _firstNumberMaxValue(firstNumberMaxValue),
      _firstNumberMinValue(firstNumberMinValue) {}

// With the defaults (1, 9, 1, 9) this is 18 - 1 + 1 = 18; with a first minimum of 0 the range
// 0..18 has 19 values, and leaving out 0 gives 18 again.
int ParentGateNumbers::AnswerRangeSize() const {
    const int size = _maxAnswerValue - _firstNumberMinValue + 1;
    if (size <= 0) return 0;
    // 0 marks a slot not filled yet, so it is never drawn.
    const bool holdsZero = _firstNumberMinValue <= 0 && _maxAnswerValue >= 0;
    return holdsZero ? size - 1 : size;
}

std::vector<int> ParentGateNumbers::GenerateValues(int arrayLength) {
    if (_firstNumberMinValue >= _firstNumberMaxValue || _secondNumberMinValue >= _secondNumberMaxValue)
        throw engine::ArgumentOutOfRangeException("Parental gate: an operand range is empty (its minimum is not below its maximum)");
    // This bound is what lets GetRandomValue end: while a slot is being filled, at most
    // arrayLength - 1 values are taken, so one is still free.
    if (arrayLength < 1 || arrayLength > AnswerRangeSize())
        throw engine::ArgumentOutOfRangeException("Parental gate: " + std::to_string(arrayLength) +
                                                  " answer slots, but between 1 and " +
                                                  std::to_string(AnswerRangeSize()) + " distinct answers can be drawn");

    std::vector<int> answers(static_cast<std::size_t>(arrayLength), 0);
    SecondNumber = engine::Random::Range(_secondNumberMinValue, _secondNumberMaxValue);
    FirstNumber = engine::Random::Range(_firstNumberMinValue, _firstNumberMaxValue);
    _rightAnswer = FirstNumber + SecondNumber;

    bool rightAnswerSet = false;
    for (int& slot : answers) {
        // The slot being filled still reads 0 during the draw, so even the last slot cannot
        // receive 0.
        slot = GetRandomValue(answers);
        if (slot == _rightAnswer) rightAnswerSet = true;
    }
    // Overwriting cannot create a duplicate, as this runs only when no slot holds the sum.
    if (!rightAnswerSet) answers[static_cast<std::size_t>(engine::Random::Range(0, arrayLength))] = _rightAnswer;
    return answers;
}

int ParentGateNumbers::GetRandomValue(const std::vector<int>& answers) const {
    while (true) {
        // The + 1 makes the sum of the maxima drawable, as Range leaves its upper bound out.
        const int value = engine::Random::Range(_firstNumberMinValue, _maxAnswerValue + 1);
        if (!IsAnswerSet(value, answers)) return value;
    }
}

bool ParentGateNumbers::IsAnswerSet(int value, const std::vector<int>& answers) {
    return std::find(answers.begin(), answers.end(), value) != answers.end();
}

}  // namespace PizzaGame::ParentalZone
