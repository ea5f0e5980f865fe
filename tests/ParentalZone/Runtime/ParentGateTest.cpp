/*
 * Covers the sum question that keeps children out, from its numbers up to two kinds of gate.
 * ParentGateNumbers draws two operands and a set of distinct answers, the view shows them in four
 * slots, and the gate judges the label that was tapped. A shared fixture builds either gate. The
 * first kind closes on any answer and opens the screen for parents on a right one. The second kind
 * needs a connection, counts a rating and stays open after a wrong answer. Both take no further
 * answer once one has settled the question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ParentalZone/Runtime/DefaultScreen.h"
#include "ParentalZone/Runtime/ForParentsParentGateScreen.h"
#include "ParentalZone/Runtime/ParentGateNumbers.h"
#include "ParentalZone/Runtime/RateParentGateScreen.h"
#include "ParentalZoneFixtures.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/scene/Application.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::ParentalZone {
namespace {

using Testing::MakeScreen;
using Testing::MakeText;

TEST(ParentGateNumbersTest, TheDefaultQuestionOffersDistinctAnswersWithTheSumExactlyOnce) {
    // The fixed seed makes the 500 rounds repeatable. That many draws are enough for each operand
    // to turn up.
    engine::Random::InitState(7);
    std::set<int> firsts, seconds;
    for (int round = 0; round < 500; ++round) {
        ParentGateNumbers numbers(1, 9, 1, 9);
        const std::vector<int> answers = numbers.GenerateValues(4);
        firsts.insert(numbers.FirstNumber);
        seconds.insert(numbers.SecondNumber);
        const int sum = numbers.FirstNumber + numbers.SecondNumber;
        ASSERT_EQ(answers.size(), 4u);
        EXPECT_EQ(std::count(answers.begin(), answers.end(), sum), 1);
        EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), 4u) << "never repeated";
        for (int answer : answers) {
            EXPECT_GE(answer, 1);
            // Answers reach up to 9 + 9 = 18 although the operands stop at 8, so the largest real
            // sum is 16.
            EXPECT_LE(answer, 18);
            EXPECT_EQ(numbers.IsRightAnswer(answer), answer == sum);
        }
    }
    EXPECT_EQ(firsts, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "operands 1..8, the maxima excluded";
    EXPECT_EQ(seconds, firsts);
}

TEST(ParentGateNumbersTest, EveryAnswerOfTheRangeCanBeOfferedAtOnce) {
    engine::Random::InitState(3);
    ParentGateNumbers numbers(1, 9, 1, 9);
    // Eighteen slots use up the whole range of 1 to 18, so after sorting, the value at index i is
    // i + 1. One slot more could not be filled without a repeat.
    std::vector<int> answers = numbers.GenerateValues(18);
    std::sort(answers.begin(), answers.end());
    for (int i = 0; i < 18; ++i) EXPECT_EQ(answers[static_cast<std::size_t>(i)], i + 1);
}

TEST(ParentGateNumbersTest, LimitsThatCouldNeverBeMetAreRefusedBeforeDrawing) {
    struct Case {
        const char* what;
        int firstMin, firstMax, secondMin, secondMax, slots;
    };
    // The upper limits are exclusive, so 5 to 5 is already empty. In the last case 0 to 4 are five
    // values for five slots, but 0 cannot be offered, which leaves four.
    const Case cases[] = {
        {"more slots than answers", 1, 9, 1, 9, 19},
        {"no slot", 1, 9, 1, 9, 0},
        {"an empty first range", 5, 5, 1, 9, 4},
        {"an empty second range", 1, 9, 3, 2, 4},
        {"zero, which marks free slots, counted as an answer", 0, 2, 0, 2, 5},
    };
    for (const Case& c : cases) {
        ParentGateNumbers numbers(c.firstMin, c.firstMax, c.secondMin, c.secondMax);
        // The constructor accepts the limits. They are checked when values are asked for, and a
        // throw there is what keeps the search for distinct answers from running without end.
        EXPECT_THROW(numbers.GenerateValues(c.slots), engine::ArgumentOutOfRangeException) << c.what;
    }
    ParentGateNumbers smallest(0, 2, 0, 2);  // answers 1..4 once 0 is left out
    EXPECT_NO_THROW(smallest.GenerateValues(4));
}

// A gate with four answer buttons whose labels are those of the view.
template <class Gate>
struct GateFixture : ::testing::Test {
    engine::testing::FrameDriver driver;
    Gate* gate = MakeScreen<Gate>("Gate");
    ParentGateView* view = nullptr;
    std::vector<bool> passes;

    GateFixture() {
        // The type of gate depends on the template parameter, so the compiler needs the extra word
        // template before AddComponent.
        view = gate->_content->gameObject()->template AddComponent<ParentGateView>();
        view->_questionText = MakeText("Question", gate->_content.get());
        // Text and image of a slot sit on the same object and at the same index in both lists.
        for (int i = 0; i < 4; ++i) {
            engine::Text* label = MakeText("Answer" + std::to_string(i), gate->_content.get());
            view->_answerTexts.emplace_back(label);
            view->_answerImages.emplace_back(label->gameObject()->template AddComponent<engine::Image>());
        }
        gate->_view = view;
        // The four colours all differ, which lets a test see that no colour was given to two
        // slots.
        gate->_answerColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
        gate->Passed.Add([this](bool passed) { passes.push_back(passed); });
    }
    // Needs a current question, so it is called only after Show. It follows the gate when a new
    // question is asked.
    int RightAnswer() const { return gate->CurrentQuestion()->FirstNumber + gate->CurrentQuestion()->SecondNumber; }
    // Returns the first label that holds the sum, or the first that does not. Answers never
    // repeat, so there is one right label and three wrong ones. The labels are compared with the
    // question of the moment, so a label fetched earlier may no longer be right after a new
    // question.
    engine::Text* Label(bool right) {
        for (const auto& label : view->_answerTexts)
            if ((label->text == std::to_string(RightAnswer())) == right) return label.get();
        return nullptr;
    }
    bool Open() const { return gate->gameObject()->activeSelf(); }
};

struct ForParentsGateTest : GateFixture<ForParentsParentGateScreen> {
    DefaultScreen* forParents = MakeScreen<DefaultScreen>("ForParents");
    int closes = 0;
    ForParentsGateTest() {
        gate->_forParentsScreen = forParents;
        gate->_closed.AddPersistentListener([this] { ++closes; });
    }
};

TEST_F(ForParentsGateTest, ShowingAsksAQuestionThatTheViewShows) {
    gate->Show();
    const std::string question =
        std::to_string(gate->CurrentQuestion()->FirstNumber) + "+" + std::to_string(gate->CurrentQuestion()->SecondNumber) + "=";
    EXPECT_EQ(view->QuestionText(), question);
    EXPECT_NE(Label(true), nullptr);
    for (std::size_t i = 0; i < 4; ++i) {
        // The gate shuffles its own list in place, so the list is read after Show and already has
        // the order of the slots.
        EXPECT_EQ(view->_answerImages[i]->color, gate->_answerColors[i]) << "slot i takes shuffled colour i";
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(view->_answerImages[i]->color, view->_answerImages[j]->color);
    }
}

TEST_F(ForParentsGateTest, ARightAnswerClosesTheGateAndOpensTheForParentsScreen) {
    gate->Show();
    gate->CheckAnswer(Label(true));
    // Event, callback and the next screen all happen within the call. Only the gate's own
    // deactivation waits for its slide, hence the half second before the last check.
    EXPECT_EQ(passes, std::vector<bool>{true});
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(forParents->IsOpen());
    driver.RunFor(0.5f);
    EXPECT_FALSE(Open());
}

TEST_F(ForParentsGateTest, AWrongAnswerClosesTheGateAndOpensNothing) {
    gate->Show();
    gate->CheckAnswer(Label(false));
    EXPECT_EQ(passes, std::vector<bool>{false});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(forParents->IsOpen());
    driver.RunFor(0.5f);
    EXPECT_FALSE(Open());
}

TEST_F(ForParentsGateTest, ASecondTapFiftyMillisecondsLaterIsIgnored) {
    gate->Show();
    // Both labels are fetched before the first tap. The question is not replaced on a failure
    // here, so the second tap would really be a right answer if it were taken.
    engine::Text* wrong = Label(false);
    engine::Text* right = Label(true);
    gate->CheckAnswer(wrong);
    driver.RunFor(0.05f);
    gate->CheckAnswer(right);
    EXPECT_EQ(passes, std::vector<bool>{false});
    EXPECT_FALSE(forParents->IsOpen());
}

TEST_F(ForParentsGateTest, WithUpdateOnFailAWrongAnswerAsksAgainCountsAndStillCloses) {
    gate->_mayUpdateOnFail = true;
    gate->Show();
    // Remembered to compare the question objects and not their numbers, since a new draw could
    // give the same sum again.
    const ParentGateNumbers* first = gate->CurrentQuestion();
    gate->CheckAnswer(Label(false));
    EXPECT_NE(gate->CurrentQuestion(), first) << "a new question";
    EXPECT_EQ(gate->FailTriesCount, 1);
    EXPECT_EQ(passes, std::vector<bool>{false});
    driver.RunFor(0.5f);
    EXPECT_FALSE(Open()) << "this gate closes on any answer";
    // Closing leaves the count alone. It goes back to 0 with the next Show, which enables the
    // object again.
    EXPECT_EQ(gate->FailTriesCount, 1);
    gate->Show();
    EXPECT_EQ(gate->FailTriesCount, 0) << "enabling resets the count";
}

// The answer buttons stay under the finger while the gate slides out (its
// backdrop blocks touches until the end); the gate refuses what they take then.
TEST_F(ForParentsGateTest, AnAnswerTappedWhileTheGateSlidesOutOpensNothing) {
    // The gate can be leaving for two reasons, by a plain hide or after a wrong answer that
    // already put up a new question. In the second case a fresh, unanswered question is on view,
    // so having one must not be enough to accept a tap.
    for (bool askedAgain : {false, true}) {
        SCOPED_TRACE(askedAgain ? "leaving after a wrong answer that asked again" : "closed unanswered");
        gate->_mayUpdateOnFail = askedAgain;
        passes.clear();
        gate->Show();
        // Lets the slide in finish, so that what follows is a complete slide out.
        driver.RunFor(0.5f);
        if (askedAgain)
            gate->CheckAnswer(Label(false));
        else
            gate->Hide();
        // The wrong answer has recorded a false by now. Clearing it leaves the list to the tap
        // below.
        passes.clear();
        driver.RunFor(0.2f);
        ASSERT_TRUE(Open()) << "still sliding out";
        // The label is looked up again here and is right for the question now showing, so only the
        // gate's leaving can be the reason for the refusal.
        gate->CheckAnswer(Label(true));
        EXPECT_TRUE(passes.empty());
        EXPECT_FALSE(forParents->IsOpen());
        driver.RunFor(0.5f);
        EXPECT_FALSE(Open());
    }
}

TEST_F(ForParentsGateTest, ALabelThatIsNotANumberIsLoggedAndTheGateWaits) {
    gate->Show();
    engine::Text* bogus = MakeText("Bogus", gate->_content.get());
    bogus->text = "seven";
    // Text that is no number counts neither as right nor as wrong: one log entry, no event, and
    // the gate remains ready for the real answer that follows.
    gate->CheckAnswer(bogus);
    EXPECT_EQ(driver.logs().Messages(engine::LogType::Log),
              std::vector<std::string>{"not right text in parent gate answer buttons"});
    EXPECT_TRUE(passes.empty());
    gate->CheckAnswer(Label(true));
    EXPECT_EQ(passes, std::vector<bool>{true});
}

TEST_F(ForParentsGateTest, AViewWithTooFewImagesOrColoursIsAConfigurationError) {
    view->_answerImages.pop_back();
    EXPECT_THROW(gate->RefreshParentGate(), engine::InvalidOperationException);
    // Restores the fourth image, so the next throw can come only from the two colours that are
    // left for four slots.
    view->_answerImages.emplace_back(MakeText("Extra", gate->_content.get())->gameObject()->AddComponent<engine::Image>());
    gate->_answerColors.resize(2);
    EXPECT_THROW(gate->RefreshParentGate(), engine::InvalidOperationException);
}

// Replaces the rating step with a counter, so a test can tell whether the gate got that far.
struct RatingGate : RateParentGateScreen {
    int ratings = 0;
    void RatedSuccessfully() override { ++ratings; }
};

struct RateGateTest : GateFixture<RatingGate> {
    DefaultScreen* connectionError = MakeScreen<DefaultScreen>("ConnectionError");
    RateGateTest() { gate->_connectionErrorScreen = connectionError; }
    // Decides what the gate finds when it looks for a connection after a right answer.
    static void Reachable(bool reachable) {
        engine::Application::SetReachabilityOverride([reachable] {
            return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                             : engine::NetworkReachability::NotReachable;
        });
    }
};

TEST_F(RateGateTest, ARightAnswerOfflineShowsTheConnectionErrorAndHides) {
    Reachable(false);
    gate->Show();
    gate->CheckAnswer(Label(true));
    // The answer was right, but without a connection no rating takes place. The error screen opens
    // at once and the gate slides out behind it.
    EXPECT_TRUE(connectionError->IsOpen());
    EXPECT_EQ(gate->ratings, 0);
    EXPECT_TRUE(passes.empty()) << "this gate does not raise Passed";
    driver.RunFor(0.5f);
    EXPECT_FALSE(Open());
}

TEST_F(RateGateTest, ARightAnswerOnlineRatesAndHides) {
    Reachable(true);
    gate->Show();
    gate->CheckAnswer(Label(true));
    EXPECT_EQ(gate->ratings, 1);
    EXPECT_FALSE(connectionError->IsOpen());
    driver.RunFor(0.5f);
    EXPECT_FALSE(Open());
}

TEST_F(RateGateTest, AWrongAnswerKeepsTheGateOpenAndRefusesAnswersUntilShownAgain) {
    Reachable(true);
    gate->Show();
    gate->CheckAnswer(Label(false));
    // The wrong answer used up this question, so even the right label is refused now. The gate
    // stays open and only another Show, with a new question, makes it take answers again.
    gate->CheckAnswer(Label(true));
    driver.RunFor(0.5f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(gate->ratings, 0);
    // Shown while still open: this must ask again although the object was never deactivated.
    gate->Show();
    gate->CheckAnswer(Label(true));
    EXPECT_EQ(gate->ratings, 1);
}

TEST_F(RateGateTest, WithUpdateOnFailAWrongAnswerAsksAgainAndTakesTheNextAnswer) {
    Reachable(true);
    gate->_mayUpdateOnFail = true;
    gate->Show();
    gate->CheckAnswer(Label(false));
    EXPECT_EQ(gate->FailTriesCount, 1);
    // The label is fetched after the failure and belongs to the new question. No Show is needed in
    // between, unlike in the test above.
    gate->CheckAnswer(Label(true));
    EXPECT_EQ(gate->ratings, 1);
}

}  // namespace
}  // namespace PizzaGame::ParentalZone
