// The authored content of the shell: the pizza list, its templates and the sounds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Content.h"
#include "ContentAssets.h"
#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Views/Background.h"
#include "Runtime/Views/BackgroundAddition.h"
#include "audio/PizzaAudio.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Testing {
namespace {

using Configs::PizzaKind;

// Registration is tested in both directions: a repeated call must change nothing, while a call
// after an engine reset must build the content again, because the assets do not survive the reset.
TEST(ShellContentTest, RegisterAllAuthorsOncePerEngineRunAndAfreshAfterAReset) {
    engine::testing::FrameDriver driver;
    EXPECT_FALSE(Content::IsRegistered());
    Content::RegisterAll();
    // Both the count and the address of the first pizza are noted. Authoring twice would add
    // assets or put new objects in place of the old ones, and other code may already refer to the
    // first set.
    const int assets = Content::Assets::Count();
    const engine::Object* first = Content::PizzaConfigs::All().front().get();
    Content::RegisterAll();

    EXPECT_EQ(Content::Assets::Count(), assets);
    EXPECT_EQ(Content::PizzaConfigs::All().front().get(), first);
    for (const char* scene : {Content::ServicesSceneName, Menu::SceneNames::PizzaMenu})
        EXPECT_TRUE(engine::SceneManager::IsRegistered(scene)) << scene;

    // A Ref turns false when its object is gone, so it can be tested after the reset. The raw
    // pointer taken above must not be followed from there on.
    engine::Ref<Configs::PizzaGameConfig> kept = Content::PizzaConfigs::All().front();
    engine::Application::Reset();
    EXPECT_FALSE(Content::IsRegistered());
    EXPECT_FALSE(kept) << "the reset drops the assets";
    Content::RegisterAll();
    EXPECT_EQ(Content::PizzaConfigs::All().size(), 9u);
}

TEST(ShellContentTest, TheNinePizzasComeInMenuOrderWithAnIconAndABackgroundEach) {
    engine::testing::FrameDriver driver;
    Content::RegisterAll();
    const auto& configs = Content::PizzaConfigs::All();
    const auto kinds = engine::TypeRegistry::EnumValues<PizzaKind>();
    // The order of the PizzaKind values is the yardstick: pizza i must be of kind i. A kind added
    // without a config fails here, before the loop pairs the lists by index.
    ASSERT_EQ(configs.size(), kinds.size());
    const auto& menuList = Content::PizzaConfigs::MenuConfig().GameplayConfigs;
    ASSERT_EQ(menuList.size(), configs.size());

    for (std::size_t i = 0; i < configs.size(); ++i) {
        const auto& config = *configs[i];
        // Adds the config's name to a failure in this turn of the loop, which would otherwise not
        // tell the pizza.
        SCOPED_TRACE(config.name);
        EXPECT_EQ(config.PizzaType, kinds[i]);
        // Compares the references, so the menu list must hold the same config objects and not
        // equal copies.
        EXPECT_EQ(menuList[i], configs[i]);
        // The parts are checked on a copy, which is what the menu shows too. A null result means
        // that the template did not yield the expected view type.
        auto* icon = engine::Instantiate<Menu::MenuPizzaIconView>(config.MenuIcon);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->Button);
        auto* background = engine::Instantiate<Views::Background>(config.BackgroundView);
        ASSERT_NE(background, nullptr);
        // The links are joined in one check, so a failure says that at least one is unset and the
        // trace above says for which pizza.
        EXPECT_TRUE(background->_frontStageBackground && background->_topDownStageBackground &&
                    background->_targetToMove && background->_bakingAnimator && background->_bakingClip &&
                    background->_endGameParicle);
        // The ice cream's final stage needs the plate view.
        EXPECT_EQ(dynamic_cast<Views::BackgroundAddition*>(background) != nullptr, kinds[i] == PizzaKind::Arctic);
    }
}

TEST(ShellContentTest, EverySoundHasClipsAndEveryPizzaKindHasATheme) {
    engine::testing::FrameDriver driver;
    Content::RegisterAll();
    auto& sounds = Content::PizzaAudio::Config();

    std::set<std::string> themes;
    // The Ids are gathered for the comparison with the pizza kinds. Themes must loop, since a
    // gameplay can last longer than its clip, and must belong to the Music group.
    for (auto& theme : sounds.GameplayMusicThemes) {
        themes.insert(theme.Id);
        EXPECT_TRUE(theme.AudioContainer.Loop) << theme.Id;
        EXPECT_EQ(theme.AudioContainer.SoundGroup, Sound::AudioGroup::Music) << theme.Id;
    }
    // Themes are picked by Id text, so the name of each kind has to appear among the Ids letter
    // for letter. For example, the kind Sea needs a theme with the Id "Sea". Extra themes would
    // pass.
    for (PizzaKind kind : engine::TypeRegistry::EnumValues<PizzaKind>())
        EXPECT_TRUE(themes.count(engine::TypeRegistry::EnumName(kind))) << engine::TypeRegistry::EnumName(kind);
    EXPECT_TRUE(sounds.MusicMenuTheme.Loop);

    using Holder = Sound::AudioHolder Sound::PizzaAudioConfig::*;
    using S = Sound::PizzaAudioConfig;
    // Pointers to members let one loop visit these fields of the config. The list is kept by hand,
    // so a new holder has to be added here to be checked.
    const Holder holders[] = {
        &S::MusicMenuTheme, &S::ButtonClick, &S::ObjectAppearance, &S::StageSuccess, &S::ObjectDisappearance,
        &S::OnStageCompletePraise, &S::OnStageCompletePraiseRobot, &S::TurningOffMixer, &S::TurningOnMixer,
        &S::PreparingAnyAction, &S::PreparingAnyActionRobot, &S::Roll, &S::DoughFalling, &S::WaffleIron,
        &S::BasePreparingAnyAction, &S::BasePreparingAnyActionRobot, &S::CutAnyAction, &S::CutAnyActionRobot,
        &S::LeafPut, &S::LeafTornOff, &S::PanHissingLiquid, &S::SauceDipper, &S::SauceMixing, &S::SaucePouring,
        &S::SauceLayOutAnyAction, &S::SauceAnyAction, &S::SauceAnyActionRobot, &S::SauceLayOutAnyActionRobot,
        &S::PizzaFreezing, &S::IceCreamPouring, &S::IceCreamDipper, &S::PizzaBaking, &S::DecorPlacing,
        &S::PizzaEating, &S::PizzaCutting, &S::FinalAnyAction, &S::FinalAnyActionRobot, &S::TakingPhoto};
    int index = 0;
    for (Holder holder : holders) {
        const auto& clips = (sounds.*holder).AudioClips();
        // A pointer to member carries no name, so a failure prints the position in the list above,
        // counted from 0: holder 1 is ButtonClick.
        EXPECT_FALSE(clips.empty()) << "holder " << index;
        // Having a clip is not enough: one of 0.1 s or less fails as well.
        for (const auto& clip : clips) EXPECT_GT(clip->length(), 0.1f) << clip->name();
        ++index;
    }

    std::set<std::string> groups;
    // A set makes the order of the groups irrelevant, but the comparison below is exact, so an
    // extra group fails just as a missing one does.
    for (auto* group : Content::PizzaAudio::Mixer()->FindMatchingGroups("")) groups.insert(group->name());
    EXPECT_EQ(groups, (std::set<std::string>{"Voiceover", "Sfx", "Music"}));
}

}  // namespace
}  // namespace PizzaGame::Testing
