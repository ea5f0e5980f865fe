/*
 * Runs the stage manager through whole games made of fixture stages, which write their inject,
 * init, exit and dispose steps to a shared journal. Stages are added before the gameplay loads,
 * the first one starts on the next frame, and a stage's Finish sends the report that moves the
 * game on. The tests compare the journal, the played clips, the logs and the back button's state
 * after each move. Reading the clips also empties their list, so each comparison covers only what
 * was played since the last read.
 */
#include "Runtime/Controllers/StageManager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Controllers/GameplayFixture.h"
#include "engine/di/ContainerBuilder.h"

namespace PizzaGame::Controllers {
namespace {

using Testing::PlayedClips;

using Configs::PizzaKind;
using Testing::FixtureStage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture is inherited as protected, which still lets the test bodies use its journal, driver,
// menu and pizza directly.
class StageManagerTest : public ::testing::Test, protected Testing::GameplayFixture {
protected:
    // The button belongs to the menu, not to the gameplay scene, so it can still be examined after
    // UnloadGameplay.
    engine::Button& BackButton() { return *menu->back->Button; }
    // Loads the gameplay scene and lets the manager start the first stage.
    void Play() {
        LoadGameplay();
        driver.Step();
        // Drops the inject and init entries of the start, so the journals compared after Play
        // begin with the first report. Tests that need those entries load the scene themselves.
        journal.clear();
        (void)PlayedClips();
    }
};

TEST_F(StageManagerTest, AReportPlaysThePraiseAndSuccessExitsTheStageAndStartsTheNextUpToEndGame) {
    FixtureStage* dough = AddStage("dough");
    FixtureStage* final = AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    dough->exitSeconds = 0.5f;
    Play();

    dough->Finish();
    EXPECT_THAT(journal, ElementsAre("exit dough")) << "the exit begins inside the report";
    EXPECT_FALSE(BackButton().interactable) << "and the back button is off before the report returns";
    EXPECT_THAT(PlayedClips(), ElementsAre("praise", "success"));
    // The driver runs 60 frames a second, so the 0.5 second exit takes 30: after 29 the stage is
    // still leaving, and the next frame ends the exit and starts the final stage.
    driver.Step(29);
    EXPECT_THAT(journal, ElementsAre("exit dough"));
    driver.Step();
    EXPECT_THAT(journal, ElementsAre("exit dough", "exited dough", "init final"));
    EXPECT_TRUE(BackButton().interactable);

    // This stage has no exit time set, so its exit and End Game both happen inside the call,
    // without a frame in between.
    final->Finish();
    EXPECT_THAT(journal, ElementsAre("exit dough", "exited dough", "init final", "exit final", "exited final"));
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Log, "End Game"));
    EXPECT_TRUE(BackButton().interactable);
    EXPECT_FALSE(menu->back->_root->activeSelf()) << "it stays hidden";
}

TEST_F(StageManagerTest, TheRobotPizzaIsPraisedInTheRobotVoice) {
    struct Case {
        PizzaKind kind;
        std::vector<std::string> clips;
    };
    const std::vector<Case> cases = {{PizzaKind::Classic, {"praise", "success"}},
                                     {PizzaKind::Robot, {"robot praise", "success"}}};
    FixtureStage* dough = AddStage("dough");
    AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    // Both rounds use the same stage objects. The pizza type is set before the load, and the
    // unload at the end lets the next round start a fresh game.
    for (const Case& c : cases) {
        pizza->PizzaType = c.kind;
        Play();
        dough->Finish();
        EXPECT_EQ(PlayedClips(), c.clips) << engine::TypeRegistry::EnumName(c.kind);
        UnloadGameplay();
    }
}

TEST_F(StageManagerTest, AnEmptyStageListOnlyLogsEndGame) {
    // Play is not used here because it would throw away the very clips whose absence is checked.
    LoadGameplay();
    driver.Step();
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Log, "End Game"));
    EXPECT_THAT(PlayedClips(), IsEmpty());
}

TEST_F(StageManagerTest, ASecondReportWhileTheStageExitsIsIgnoredAndSoIsOneAfterTheLastStage) {
    FixtureStage* dough = AddStage("dough");
    FixtureStage* final = AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    dough->exitSeconds = 0.5f;
    Play();

    dough->Finish();
    dough->Finish();  // say, the skip button and the stirrer's release while the stage animates out
    // The count runs on through the test: one warning for dough's second report, then a total of
    // two after final's.
    EXPECT_EQ(driver.logs().Count(engine::LogType::Warning), 1);
    EXPECT_THAT(PlayedClips(), ElementsAre("praise", "success"));
    driver.RunFor(0.5f);
    EXPECT_THAT(journal, ElementsAre("exit dough", "exited dough", "init final"));

    final->Finish();
    final->Finish();
    EXPECT_EQ(driver.logs().Count(engine::LogType::Warning), 2);
    // Comparing the whole list also proves that End Game was logged once, not once per report.
    EXPECT_EQ(driver.logs().Messages(engine::LogType::Log), std::vector<std::string>{"End Game"});
}

TEST_F(StageManagerTest, AStageThatFinishesInsideItsOwnInitialisationStillCounts) {
    // The report arrives while the manager is still starting the stage. It must be kept until init
    // is over and not be taken for a repeated one, so both stages pass in a single frame without a
    // warning.
    AddStage("dough")->reportDuringInit = true;
    AddStage("sauce")->reportDuringInit = true;
    LoadGameplay();
    driver.Step();
    EXPECT_THAT(journal, ElementsAre("inject dough", "inject sauce", "init dough", "exit dough", "exited dough",
                                     "init sauce", "exit sauce", "exited sauce"));
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Log, "End Game"));
    EXPECT_EQ(driver.logs().Count(engine::LogType::Warning), 0);
}

TEST_F(StageManagerTest, TheBackButtonRestartsThePreviousStageWithThePlainPraise) {
    pizza->PizzaType = PizzaKind::Robot;
    FixtureStage* dough = AddStage("dough");
    // Going back exits the current stage, so the delay is set on this one to make the disabled
    // button observable.
    AddStage("final", Configs::PizzaPreparationStages::FinalStage)->exitSeconds = 0.5f;
    Play();

    // On the first stage there is no previous one, so the click must leave the journal empty.
    BackButton().onClick.Invoke();
    EXPECT_THAT(journal, IsEmpty()) << "nothing before the first stage";
    EXPECT_EQ(BackButton().onClick.GetRuntimeListenerCount(), 1u) << "the manager's is its only listener";

    dough->Finish();
    (void)PlayedClips();
    journal.clear();
    BackButton().onClick.Invoke();
    EXPECT_FALSE(BackButton().interactable);
    EXPECT_THAT(PlayedClips(), ElementsAre("praise", "success")) << "the plain praise, even for the robot";
    driver.RunFor(0.5f);
    EXPECT_THAT(journal, ElementsAre("exit final", "exited final", "init dough"));
    EXPECT_TRUE(BackButton().interactable);
}

TEST_F(StageManagerTest, AStageWithoutABundleFaultsTheTransitionAndNothingStartsAfterIt) {
    FixtureStage* dough = AddStage("dough");
    AddStage("cut", Configs::PizzaPreparationStages::CutStage);  // no bundle serves it
    AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    Play();
    driver.logs().ExpectErrors();
    dough->Finish();
    // Dough leaves at once; the extra frames give a later stage the chance to start. Neither cut
    // nor final appears in the journal, and the back button stays off.
    driver.Step(5);
    EXPECT_TRUE(driver.logs().Contains("Sequence contains no matching element"));
    EXPECT_THAT(journal, ElementsAre("exit dough", "exited dough"));
    EXPECT_FALSE(BackButton().interactable);
}

TEST_F(StageManagerTest, AStageReachedInAnEarlierGameButNotInThisOneIsNotDisposed) {
    FixtureStage* dough = AddStage("dough");
    AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    Play();
    dough->Finish();
    UnloadGameplay();

    // Starts a second game with the same stages and clears the first game's entries. Final was
    // reached before but not now, so its entry must say not reached; a mark left from the first
    // game would change it.
    Play();
    UnloadGameplay();
    EXPECT_THAT(journal, ElementsAre("dispose dough", "dispose (not reached) final"));
}

TEST_F(StageManagerTest, DisposingAgainDoesNothing) {
    AddStage("dough");
    // The container is built by hand under the menu's, so the test can call Dispose on the manager
    // itself. Pizza and visual are passed as plain pointers and stay owned by the fixture.
    engine::ContainerBuilder builder(menu->Container());
    builder.RegisterInstance(pizza.get());
    builder.RegisterInstance(visual.get());
    builder.Register<Models::GameModel>(engine::Lifetime::Singleton);
    builder.Register<StageManager>(engine::Lifetime::Singleton).AsSelf();
    auto container = builder.Build();
    auto manager = container->Resolve<StageManager>();
    // No frame is run after this, so dough is injected but not started, and three disposals leave
    // one entry for it.
    manager->Initialize();
    manager->Dispose();
    EXPECT_NO_THROW(manager->Dispose());
    container->Dispose();  // the container disposes what it made once more
    EXPECT_THAT(journal, ElementsAre("inject dough", "dispose (not reached) dough"));
}

TEST_F(StageManagerTest, AfterTheScopeIsGoneTheModelAndTheBackButtonNoLongerReachTheManager) {
    FixtureStage* dough = AddStage("dough");
    AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    Play();
    UnloadGameplay();
    EXPECT_EQ(BackButton().onClick.GetRuntimeListenerCount(), 0u);
    // Removes the entries written by the unload, so anything found afterwards could come only from
    // the late report.
    journal.clear();
    dough->Finish();  // the stage asset still holds the model of the finished game
    EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace PizzaGame::Controllers
