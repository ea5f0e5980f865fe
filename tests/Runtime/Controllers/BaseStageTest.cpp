// The skip button lives in the menu scene and outlives every gameplay run. A
// finger holds it down while a stage is in, another finger leaves the gameplay
// by home, and the first lifts over skip in the menu: its click must reach no
// stage of the run that is over (their cancellation sources are gone).
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Controllers/CuttingStageScene.h"
#include "Runtime/Controllers/DoughStageScene.h"
#include "Runtime/Controllers/FaceStageScene.h"
#include "Runtime/Controllers/SauceStageScene.h"
#include "engine/audio/AudioLog.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchDriver.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using engine::testing::TouchDriver;
using Testing::StageScene;

struct SkipCase {
    const char* name;
    // Loads the gameplay and waits until the stage has wired the skip button.
    std::function<std::shared_ptr<StageScene>(TouchDriver&)> reach;
};

std::shared_ptr<StageScene> Sauce(TouchDriver& fingers, PizzaKind kind) {
    auto scene = std::make_shared<Testing::SauceStageScene>(fingers, kind);
    scene->Load();
    return scene;
}

std::shared_ptr<StageScene> Cutting(TouchDriver& fingers) {
    auto scene = std::make_shared<Testing::CuttingStageScene>(fingers);
    scene->ReachCuttingStage();
    return scene;
}

std::shared_ptr<StageScene> Dough(TouchDriver& fingers) {
    auto scene = std::make_shared<Testing::DoughStageScene>(fingers);
    scene->ReachDoughStage();
    return scene;
}

std::shared_ptr<StageScene> Preparation(TouchDriver& fingers) {
    auto scene = std::make_shared<Testing::PreparationStageScene>(fingers);
    scene->RunUntilSettled();
    return scene;
}

std::shared_ptr<StageScene> Face(TouchDriver& fingers) {
    auto scene = std::make_shared<Testing::FaceStageScene>(fingers);
    scene->Load();
    return std::shared_ptr<StageScene>(scene, &scene->world);
}

class BaseStageSkipTest : public ::testing::TestWithParam<SkipCase> {
protected:
    engine::testing::FrameDriver driver;
    TouchDriver fingers{driver};
};

TEST_P(BaseStageSkipTest, ASkipHeldAcrossTheEndOfTheGameplayReachesNoStageOfThatRun) {
    std::shared_ptr<StageScene> scene = GetParam().reach(fingers);
    fingers.Press(0, {StageScene::SkipButtonX, StageScene::SkipButtonY});
    fingers.Step();
    scene->UnloadGameplay();
    // However the menu shows the button, the click comes through.
    scene->Skip().SetActive(true);
    scene->Skip().Value->interactable = true;
    engine::AudioLog::Clear();
    engine::testing::LogCapture logs;
    fingers.Release(0);
    fingers.Step(3);
    EXPECT_EQ(logs.Count(engine::LogType::Exception), 0);
    EXPECT_EQ(Testing::DoughStageScene::Played("ButtonClick"), 0) << "no stage's skip handler ran";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BaseStageSkipTest,
    ::testing::Values(SkipCase{"Sauce", [](TouchDriver& f) { return Sauce(f, PizzaKind::Classic); }},
                      SkipCase{"IceCreamSauce", [](TouchDriver& f) { return Sauce(f, PizzaKind::Arctic); }},
                      SkipCase{"Cutting", Cutting}, SkipCase{"Dough", Dough},
                      SkipCase{"Preparation", Preparation}, SkipCase{"Face", Face}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PizzaGame::Controllers
