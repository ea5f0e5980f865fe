/*
 * Checks how a config finds the visual bundle for a pizza kind and a stage, and what durations new
 * bundles start with. The lookup tests fill the config's list through Add, in the order that
 * decides ties, and then query it. The plain query returns the base type, while the templated one
 * also casts the match to the requested class.
 */
#include "Runtime/Configs/VisualPizzaConfig.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"

namespace PizzaGame::Configs {
namespace {

using Kind = PizzaKind;
using Stage = PizzaPreparationStages;

// A bundle list authored the way a config is: a few bundles, named by what they serve.
class VisualBundleLookup : public ::testing::Test {
protected:
    VisualPizzaConfig config;
    // Keeps the bundles alive for the length of the test, as the config's list is filled from raw
    // pointers.
    std::vector<std::unique_ptr<BasePizzaVisualBundle>> owned;

    // The class is chosen apart from the stage, so a test can file a bundle under a stage that
    // does not suit its class.
    template <class T>
    T* Add(const std::string& name, Kind kind, Stage stage) {
        auto bundle = std::make_unique<T>();
        bundle->name = name;
        bundle->PizzaType = kind;
        bundle->Stage = stage;
        T* raw = bundle.get();
        config.VisualBundles.emplace_back(raw);
        owned.push_back(std::move(bundle));
        return raw;
    }
};

TEST_F(VisualBundleLookup, TakesTheFirstBundleOfThePizzaKindAndStageKind) {
    Add<PizzaPrepareStageVisualBundle>("robot final, of the wrong kind", Kind::Robot, Stage::FinalStage);
    // Placed ahead of the classic bundles, so the lookup has to pass over it to reach them.
    config.VisualBundles.emplace_back();  // a slot left empty
    Add<PizzaFinalStageVisualBundle>("classic final", Kind::Classic, Stage::FinalStage);
    Add<PizzaFinalStageVisualBundle>("classic final, later", Kind::Classic, Stage::FinalStage);
    Add<PizzaPrepareStageVisualBundle>("classic preparing", Kind::Classic, Stage::PreparingStage);

    struct Case {
        Kind kind;
        Stage stage;
        const char* expected;
    };
    // For the classic final stage the robot bundle fails on kind, the empty slot is passed over
    // and "classic final" matches; the later one is not reached.
    const Case cases[] = {
        {Kind::Classic, Stage::FinalStage, "classic final"},        // a tie goes to the earlier bundle
        {Kind::Classic, Stage::PreparingStage, "classic preparing"},  // a bundle of another kind never matches
        {Kind::Robot, Stage::FinalStage, "robot final, of the wrong kind"},
    };
    for (const Case& c : cases) EXPECT_EQ(config.GetVisualBundle(c.kind, c.stage)->name, c.expected);
}

TEST_F(VisualBundleLookup, NoMatchRaisesTheSequenceErrorAndAWrongClassACastError) {
    Add<PizzaFinalStageVisualBundle>("sea final", Kind::Sea, Stage::FinalStage);
    Add<PizzaPrepareStageVisualBundle>("sea sauce, of the wrong class", Kind::Sea, Stage::SauceStage);
    // Caught by hand because the message is compared as well as the type.
    try {
        (void)config.GetVisualBundle(Kind::Sea, Stage::CutStage);
        FAIL() << "no bundle serves the cut stage";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Sequence contains no matching element");
    }
    // The final stage is present, but for another kind: both values have to match.
    EXPECT_THROW((void)config.GetVisualBundle(Kind::Classic, Stage::FinalStage), engine::InvalidOperationException);
    EXPECT_EQ(config.GetVisualBundle<PizzaFinalStageVisualBundle>(Kind::Sea, Stage::FinalStage)->name, "sea final");
    // The search goes by kind and stage and finds the sauce bundle; the cast then fails because
    // its class is the preparing one, and that raises an error instead of giving null.
    EXPECT_THROW((void)config.GetVisualBundle<PizzaVisualBundleSauceStage>(Kind::Sea, Stage::SauceStage),
                 engine::InvalidCastException);
}

TEST(VisualBundleDefaults, FreshBundlesCarryTheirDefaultDurations) {
    PizzaVisualBundleSauceStage sauce;
    EXPECT_FLOAT_EQ(sauce.DefaultAnimationDuration, 0.75f);
    EXPECT_FLOAT_EQ(sauce.ShovelMoveDuration, 0.75f);
    EXPECT_FLOAT_EQ(sauce.BackgroundMoveDuration, 3.5f);
    EXPECT_FLOAT_EQ(sauce.PizzaMoveToBakeDuration, 1.0f);
    EXPECT_FLOAT_EQ(sauce.MoveDuration, 1.0f);

    PizzaFinalStageVisualBundle final;
    EXPECT_FLOAT_EQ(final.WaitTiShowEndGamePanelDelay, 6.5f);
    // Zero is compared exactly. Defaults belong to the class: BackgroundMoveDuration is 3.5 in the
    // sauce bundle and 0 here.
    for (float duration : {final.PanelAppearDuration, final.PizzaMoveToBakeDuration, final.BakeDuration,
                           final.BackgroundMoveDuration, final.ShovelMoveDuration, final.CutDuration,
                           final.MoveDuration})
        EXPECT_EQ(duration, 0.0f);
}

}  // namespace
}  // namespace PizzaGame::Configs
