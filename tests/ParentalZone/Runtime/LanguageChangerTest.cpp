/*
 * Tests the language popup and the content that switches objects by language, both against the
 * engine's LocalizationManager. A tap on a row changes the manager's language, the popup then
 * recolours its rows and raises LanguageChanged, and an enabled LanguageContent turns its objects
 * on or off. The fixture begins in German with three rows. It keeps preferences in a folder of its
 * own, because the chosen language is stored there and read by the next run.
 */
#include "ParentalZone/Runtime/LanguageChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParentalZone/Runtime/LanguageContent.h"
#include "ParentalZoneFixtures.h"
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/FrameDriver.h"
#include "engine/storage/StorageTestSupport.h"

namespace PizzaGame::ParentalZone {
namespace {

using engine::LocalizationManager;

// The current row uses one colour for image and text, while the other rows use two different ones,
// so mixing up image and text shows in the checks.
const engine::Color Selected{1, 0.5f, 0, 1};
const engine::Color DeselectedImage{0.8f, 0.8f, 0.8f, 1};
const engine::Color DeselectedText{0.2f, 0.2f, 0.2f, 1};

// The preferences of a data folder of the fixture's own, from before the engine
// starts to the end.
struct OwnDataFolder {
    engine::testing::TempFolder folder;
    // The folder member is initialised before this body runs, so its path is ready to be handed
    // over.
    OwnDataFolder() { engine::Application::SetDataRoot(folder.path().string()); }
    ~OwnDataFolder() { engine::Application::SetDataRoot(""); }
};

// Bases are built before members: the data folder is in place before the driver starts the engine,
// and it is given up only after the driver is gone.
struct LanguageChangerTest : ::testing::Test, OwnDataFolder {
    engine::testing::FrameDriver driver;
    LanguageChanger* popup = Testing::MakeScreen<LanguageChanger>("Languages");
    int changes = 0;

    LanguageChangerTest() {
        LocalizationManager::SetSource(Terms());
        // German is row 1, neither the first row nor the first column of the terms, so a popup
        // that simply took the first entry would be noticed.
        LocalizationManager::SetCurrentLanguage("German");
        popup->_selectedColor = Selected;
        popup->_deSelectedColor = DeselectedImage;
        popup->_deSelectedTextColor = DeselectedText;
        // The rows are English, German and French at 0, 1 and 2, and the tests address them by
        // these numbers.
        for (LanguageEnum language : {LanguageEnum::English, LanguageEnum::German, LanguageEnum::French}) {
            LanguageParam row;
            row._languageCode = language;
            row._languageTerm = "Languages/" + engine::TypeRegistry::EnumName(language);
            engine::Button* button = Testing::MakeButton(engine::TypeRegistry::EnumName(language), popup->_content.get());
            row._languageButton = button;
            row._languageImage = button->GetComponent<engine::Image>();
            row._languageText = Testing::MakeText("Label", button->transform());
            popup->_languageParameters.push_back(row);
        }
        popup->LanguageChanged.Add([this] { ++changes; });
    }
    // Kept as a function because the test of the next run has to load the same terms again after
    // the engine's reset.
    static engine::LanguageSource Terms() {
        return engine::LanguageSource::Parse(
            "Term\tEnglish (en)\tGerman (de)\tFrench (fr)\n"
            "Languages/English\tEnglish\tEnglisch\tAnglais\n"
            "Languages/German\tGerman\tDeutsch\tAllemand\n"
            "Languages/French\tFrench\tFranzösisch\tFrançais\n");
    }
    const LanguageParam& Row(int i) const { return popup->_languageParameters[static_cast<std::size_t>(i)]; }
    // Checks the other rows as well as the selected one, so a row that kept its old highlight
    // fails.
    void ExpectSelected(int selected) const {
        for (int i = 0; i < 3; ++i) {
            const bool on = i == selected;
            EXPECT_EQ(Row(i).LanguageImage()->color, on ? Selected : DeselectedImage) << Row(i).LanguageName();
            EXPECT_EQ(Row(i).LanguageText()->color, on ? Selected : DeselectedText) << Row(i).LanguageName();
        }
    }
};

TEST_F(LanguageChangerTest, ShowingColoursTheCurrentLanguageAndNamesEachLanguageInItself) {
    popup->Show();
    ExpectSelected(1);
    // With German current, a plain lookup would give "Englisch" and "Französisch". Each row
    // instead takes its name from the column of its own language.
    EXPECT_EQ(Row(0).LanguageText()->text, "English");
    EXPECT_EQ(Row(1).LanguageText()->text, "Deutsch");
    EXPECT_EQ(Row(2).LanguageText()->text, "Français");
}

TEST_F(LanguageChangerTest, TappingAnotherLanguageSwitchesOnceAndRecolours) {
    engine::GameObject* holder = engine::GameObject::Create("Flags");
    holder->SetActive(false);
    auto* content = holder->AddComponent<LanguageContent>();
    std::vector<engine::GameObject*> flags;
    // Two entries share French, to show that a switch goes through the whole list and does not
    // stop at the first match.
    for (LanguageEnum language : {LanguageEnum::German, LanguageEnum::French, LanguageEnum::French}) {
        flags.push_back(engine::GameObject::Create("Flag", content->transform()));
        content->_languageSettings.push_back({language, flags.back()});
    }
    holder->SetActive(true);  // an enabled content follows the language
    // Enabling applies the current language at once: the German flag is on and the French one is
    // off before anything was tapped.
    EXPECT_TRUE(flags[0]->activeSelf());
    EXPECT_FALSE(flags[1]->activeSelf());

    popup->Show();
    Row(2).LanguageButton()->Press();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    EXPECT_EQ(changes, 1);
    ExpectSelected(2);
    EXPECT_FALSE(flags[0]->activeSelf());
    EXPECT_TRUE(flags[1]->activeSelf());
    EXPECT_TRUE(flags[2]->activeSelf()) << "every entry of the language follows";

    // French is already current, so this tap must not raise the event a second time.
    Row(2).LanguageButton()->Press();
    EXPECT_EQ(changes, 1) << "the current language's row changes nothing";
}

// The runner saves the preferences when a run ends; the next run on the same
// data folder speaks what the parent chose.
TEST_F(LanguageChangerTest, TheLanguageAParentTapsIsTheNextRunsLanguage) {
    popup->Show();
    Row(2).LanguageButton()->Press();
    // Saving comes before the reset, which stands for the end of the run. Without it the choice
    // would not be in the data folder.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::Application::Reset();
    // No language is set after the reset, so French can only come from the stored preference. The
    // fixture itself started in German.
    LocalizationManager::SetSource(Terms());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
}

TEST_F(LanguageChangerTest, AHiddenPopupIsNotRecolouredUntilItShowsAgain) {
    popup->Show();
    // The language changes past the popup, without a tap on a row. Its colours still mark German,
    // row 1, and the next Show moves them to English, row 0.
    LocalizationManager::SetCurrentLanguage("English");
    ExpectSelected(1);
    popup->Show();
    ExpectSelected(0);
}

TEST_F(LanguageChangerTest, ADisabledContentStopsFollowing) {
    engine::GameObject* holder = engine::GameObject::Create("Flags");
    holder->SetActive(false);
    auto* content = holder->AddComponent<LanguageContent>();
    engine::GameObject* english = engine::GameObject::Create("English", holder->transform());
    content->_languageSettings.push_back({LanguageEnum::English, english});
    holder->SetActive(true);
    // Enabling switched the English object off, since German is current. Once disabled, the
    // content misses the change to English. The check reads the object's own flag, which the
    // inactive parent does not affect.
    holder->SetActive(false);
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_FALSE(english->activeSelf());
}

TEST_F(LanguageChangerTest, APopupWithoutRowsRaisesNothing) {
    auto* empty = Testing::MakeScreen<LanguageChanger>("Empty");
    int raised = 0;
    empty->LanguageChanged.Add([&] { ++raised; });
    // With an empty list Show has no row to colour or name, and it must get through without
    // raising the event.
    empty->Show();
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace PizzaGame::ParentalZone
