/*
 * Drives the parental gate the way the game does: the fixture builds its object tree by hand, and
 * each test raises ShowCustomRatePopup, lets time run, presses a button and then reads the opened
 * URLs and the panel. Two random sources are kept apart: tests reseed engine::Random to vary the
 * question, while the fixture fixes the generator that orders the answers. Tests find a button by
 * its label, since the position of the right answer is not known beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "RateFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "moreappsratebonus/RateUs/StandartRateUsGate.h"

namespace MoreAppsRateBonus {
namespace {

struct GateTest : ::testing::Test, RateFixture {
    StandartRateUsGate* gate = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Button* close = nullptr;

    GateTest() {
        StartRun();
        // The answers' order comes from a new per-call generator: seeded, so every
        // run of a test presses the same buttons.
        engine::SystemRandom::SetDefaultSeedSource([] { return 17; });
        engine::UrlOpener::Install();
        // The list of opened URLs is static and outlives a test, so it is emptied here for the
        // counts to start from zero.
        engine::UrlOpener::ClearOpenedUrls();
        configuration._rateUrlIOS = "https://store.example/pizza";
        rate->Configuration = &configuration;

        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Gate");
        // The object stays inactive until the end of the constructor, so the gate is not switched
        // on before its group, panel, text and buttons are assigned.
        root->SetActive(false);
        auto* group = root->AddComponent<engine::CanvasGroup>();
        panel = engine::GameObject::Create<engine::RectTransform>("Panel", root->transform());
        engine::GameObject* equation = engine::GameObject::Create<engine::RectTransform>("Equation", panel->transform());
        gate = root->AddComponent<StandartRateUsGate>();
        gate->_canvasGroup = group;
        gate->_parentalGatePanel = static_cast<engine::RectTransform*>(panel->transform());
        gate->_equationText = equation->AddComponent<engine::RichTextLabel>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* answer = engine::GameObject::Create<engine::RectTransform>("Answer", panel->transform());
            // The label sits on a child of the button, which is why the helpers below read it with
            // GetComponentInChildren.
            engine::GameObject::Create<engine::RectTransform>("Label", answer->transform())
                ->AddComponent<engine::RichTextLabel>();
            gate->_answerButtons.emplace_back(answer->AddComponent<engine::Button>());
        }
        close = engine::GameObject::Create<engine::RectTransform>("Close", panel->transform())
                    ->AddComponent<engine::Button>();
        gate->_closeButtons.emplace_back(close);
        root->SetActive(true);
    }

    std::vector<int> Answers() const {
        std::vector<int> values;
        for (const auto& button : gate->_answerButtons)
            values.push_back(std::stoi(button->GetComponentInChildren<engine::RichTextLabel>()->text));
        return values;
    }
    // Compares label text and gives null when no button offers the value, so a caller that is not
    // sure of the value has to check before pressing.
    engine::Button* ButtonOf(int value) const {
        for (const auto& button : gate->_answerButtons)
            if (button->GetComponentInChildren<engine::RichTextLabel>()->text == std::to_string(value))
                return button.get();
        return nullptr;
    }
    // As the right value stands on one button only, the search ends at the second button at the
    // latest.
    engine::Button* AWrongButton() const {
        for (const auto& button : gate->_answerButtons)
            if (button->GetComponentInChildren<engine::RichTextLabel>()->text != std::to_string(gate->CorrectAnswer()))
                return button.get();
        return nullptr;
    }

    RateConfiguration configuration;
};

TEST_F(GateTest, EveryQuestionIsASumOfTwoOperandsOfAtLeastFiveWithTheRightValueOnOneButton) {
    std::set<int> results;
    // The sums 10 to 29 give 20 possible results, so 300 seeds leave ample room for both ends to
    // come up, and fixed seeds make the outcome repeat.
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random::InitState(seed);
        // No frame runs inside this loop: the question, its text and the labels must be ready when
        // Invoke returns, even though the previous prompt is still open.
        rate->ShowCustomRatePopup.Invoke();
        const int correct = gate->CorrectAnswer();
        results.insert(correct);
        const std::string& text = gate->_equationText->text;
        const std::size_t plus = text.find('+');
        ASSERT_NE(plus, std::string::npos);
        ASSERT_EQ(text.back(), '=');
        const int left = std::stoi(text.substr(0, plus));
        // For "12+7=" plus is 2: the left part is "12" and the rest is "7=", where stoi stops at
        // the equals sign and gives 7.
        const int right = std::stoi(text.substr(plus + 1));
        EXPECT_EQ(left + right, correct);
        EXPECT_GE(left, 5);
        EXPECT_GE(right, 5);
        // With both operands at least 5, a sum of 10 has a single split.
        if (correct == 10) {
            EXPECT_EQ(text, "5+5=");
        }
        // The right operand needs at least 5, which leaves 29 - 5 = 24 as the largest left one.
        if (correct == 29) {
            EXPECT_LE(left, 24);
        }
        const std::vector<int> answers = Answers();
        EXPECT_EQ(std::count(answers.begin(), answers.end(), correct), 1) << text;
        for (int value : answers) {
            // Wrong answers keep to the range of the right ones, so none can be ruled out by its
            // size.
            EXPECT_GE(value, 10);
            EXPECT_LE(value, 29);
        }
    }
    EXPECT_TRUE(results.count(10) && results.count(29)) << "both ends of 10..29 are drawn";
}

TEST_F(GateTest, ARightAnswerOpensTheStoreOnceThenTheGateSlidesOut) {
    rate->ShowCustomRatePopup.Invoke();
    driver->RunFor(0.6f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(gate->_canvasGroup->blocksRaycasts);
    ButtonOf(gate->CorrectAnswer())->Press();
    driver->Step(2);
    EXPECT_EQ(engine::UrlOpener::OpenedUrls(), (std::vector<std::string>{"https://store.example/pizza"}));
    // The two frames above and these 0.45 s stay just short of the 0.5 s that closing takes; the
    // next 0.1 s goes past it.
    driver->RunFor(0.45f);
    EXPECT_TRUE(panel->activeSelf()) << "still sliding out";
    driver->RunFor(0.1f);
    EXPECT_FALSE(panel->activeSelf()) << "off 0.2 + 0.3 s after the answer";
    EXPECT_FALSE(gate->_canvasGroup->blocksRaycasts);
    EXPECT_EQ(engine::UrlOpener::OpenedUrls().size(), 1u);
}

TEST_F(GateTest, AWrongAnswerOrTheCloseButtonOnlyClosesTheGate) {
    // Both rounds use the same gate, so the second also shows that a closed gate can be opened
    // again. The URL list is checked after both.
    for (bool useClose : {false, true}) {
        rate->ShowCustomRatePopup.Invoke();
        driver->RunFor(0.6f);
        (useClose ? close : AWrongButton())->Press();
        driver->RunFor(0.6f);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FLOAT_EQ(gate->_canvasGroup->alpha, 0.0f);
    }
    EXPECT_TRUE(engine::UrlOpener::OpenedUrls().empty());
}

TEST_F(GateTest, AnAnswerGivenWhileTheGateSlidesInIsTakenWhenTheWaitStarts) {
    rate->ShowCustomRatePopup.Invoke();
    driver->RunFor(0.1f);
    // The press comes before the gate has finished sliding in and must be remembered, not dropped:
    // by 0.6 s after the prompt the store has been opened.
    ButtonOf(gate->CorrectAnswer())->Press();
    driver->RunFor(0.5f);
    EXPECT_EQ(engine::UrlOpener::OpenedUrls().size(), 1u);
    driver->RunFor(0.6f);
    EXPECT_FALSE(panel->activeSelf());
}

// Whichever button the new right answer landed on, pressing it opens the store
// once: the first showing's wait ended, so only the second one answers.
TEST_F(GateTest, ASecondPromptReplacesTheQuestionAndEndsTheFirstWait) {
    engine::Random::InitState(3);
    rate->ShowCustomRatePopup.Invoke();
    driver->RunFor(0.6f);
    const int first = gate->CorrectAnswer();
    int second = first;
    // Two seeds can draw the same sum, so seeds are tried from 4 upwards until the result differs
    // from the first; otherwise an unchanged question would go unnoticed. Each try is a further
    // prompt over the one still open.
    for (int seed = 4; second == first; ++seed) {
        engine::Random::InitState(seed);
        rate->ShowCustomRatePopup.Invoke();
        second = gate->CorrectAnswer();
    }
    driver->RunFor(0.6f);
    ASSERT_TRUE(panel->activeSelf());
    ASSERT_NE(ButtonOf(second), nullptr) << "the buttons offer the new question's answers";
    ButtonOf(second)->Press();
    driver->RunFor(0.6f);
    EXPECT_EQ(engine::UrlOpener::OpenedUrls().size(), 1u) << "one showing answers, not two";
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace MoreAppsRateBonus
