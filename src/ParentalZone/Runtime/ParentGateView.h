#pragma once
// What a parental gate shows: the question "a+b=" and one label and one image
// per answer button.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PizzaGame::ParentalZone {

class ParentGateView : public engine::MonoBehaviour {
public:
    int AnswersAmount() const { return static_cast<int>(_answerTexts.size()); }
    int ImagesAmount() const { return static_cast<int>(_answerImages.size()); }

    virtual void SetQuestion(int number1, int number2);
    virtual void SetAnswer(int index, const std::string& text);
    virtual void SetAnswerColor(int index, const engine::Color& color);

    const std::string& QuestionText() const;

    // Scene data.
    std::vector<engine::Ref<engine::Image>> _answerImages;
    std::vector<engine::Ref<engine::Text>> _answerTexts;
    engine::Ref<engine::Text> _questionText;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::ParentGateView, "PizzaGame.ParentalZone", "ParentGateView");
