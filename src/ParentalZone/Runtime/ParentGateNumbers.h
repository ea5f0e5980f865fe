#pragma once
// One question of a parental gate: "a+b=" with a and b drawn from their ranges
// (the maxima exclusive), and the answers offered on the gate's buttons.
//
// GenerateValues(n) draws n answers, pairwise different, from the first
// operand's minimum up to the sum of the two maxima (both ends included; 1..18
// with the defaults), and makes sure the right answer is among them exactly once
// (if no draw hit it, it replaces one answer at a random slot). Slots not filled
// yet hold 0, so 0 is never drawn. Draws use the engine's shared generator.
//
// Limits are checked before anything is drawn: an empty operand range, or more
// answer slots than there are distinct values to draw, raises
// ArgumentOutOfRangeException with a message naming the limit, instead of
// drawing forever.
#include <vector>

namespace PizzaGame::ParentalZone {

class ParentGateNumbers {
public:
    ParentGateNumbers(int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue,
                      int secondNumberMaxValue);

    std::vector<int> GenerateValues(int arrayLength);
    // A value of the answer range that `answers` does not hold yet.
    int GetRandomValue(const std::vector<int>& answers) const;
    static bool IsAnswerSet(int value, const std::vector<int>& answers);
    bool IsRightAnswer(int answer) const { return answer == _rightAnswer; }

    // How many distinct answers can be drawn.
    int AnswerRangeSize() const;

    int FirstNumber = 0;
    int SecondNumber = 0;

private:
    int _maxAnswerValue;
    int _secondNumberMaxValue;
    int _secondNumberMinValue;
    int _firstNumberMaxValue;
    int _firstNumberMinValue;
    int _rightAnswer = 0;
};

}  // namespace PizzaGame::ParentalZone
