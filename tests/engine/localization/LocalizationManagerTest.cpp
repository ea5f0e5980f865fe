/*
 * Tests the global localization state: the term source, the current language, the event raised
 * when texts must be refreshed, and the parameters filled into translations. The fixture gives
 * each test a temporary data folder and a small three-language table, then resets the application,
 * because the manager and the preferences are static. Several tests simulate a restart with a
 * reset followed by setting the terms again. A language is then picked from the saved choice, the
 * system language or the first column, in that order, and translations pass through parameter
 * filling, wrapping and right-to-left fixing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/localization/ArabicFixer.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/ILocalizationParamsManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/storage/StorageTestSupport.h"
#include "TextDump.h"

namespace engine {
namespace {

// beit ("house") and its display form.
const std::string kBeit = "\u0628\u064A\u062A";
// The letters stand in reverse, because the display form lists them from left to right as drawn:
// final teh, medial yeh, initial beh.
const std::string kBeitShown = "\uFE96\uFEF4\uFE91";

class LocalizationManagerTest : public ::testing::Test {
protected:
    // A data folder of its own: the chosen language is kept in the preferences.
    void SetUp() override {
        // The order matters: the reset starts a run on the temporary folder, and the terms come
        // after it because a reset drops them. Without them the first use would load the shipped
        // term file.
        Application::SetDataRoot(folder_.path().string());
        Application::Reset();
        LocalizationManager::SetSource(Terms());
    }
    void TearDown() override {
        // The system language is static too. Left at Arabic or German by a test, it would decide
        // the starting language of the next one.
        Application::systemLanguage = SystemLanguage::English;
        Application::Reset();
        Application::SetDataRoot("");
    }
    // Menu/EnglishOnly has a single cell, so French and Arabic have no translation for it.
    // Menu/Age carries a parameter in each language.
    static LanguageSource Terms() {
        return LanguageSource::Parse(
            "Term\tEnglish (en)\tFrench (fr)\tArabic (ar)\n"
            "Menu/Play\tPlay\tJouer\t" + kBeit + "\n"
            "Menu/Age\tAge {[AGE]}\tÂge {[AGE]}\t" + kBeit + " {[AGE]}\n"
            "Menu/Long\tOne two three\tUn deux trois\t" + kBeit + " " + kBeit + "1 " + kBeit + "2\n"
            "Menu/EnglishOnly\tOnly\n");
    }
    // The start of the next run on this data folder.
    static void NextRun(LanguageSource terms = Terms()) {
        // The reset discards preferences that were not saved, along with the terms and the current
        // language, so the terms have to be set again before the language is asked for.
        Application::Reset();
        LocalizationManager::SetSource(std::move(terms));
    }

private:
    ::engine::testing::TempFolder folder_;
};

// The choice lasts as the preferences do: a saved store brings it back (ahead
// of the system language), an unsaved one loses it as a killed process would.
TEST_F(LocalizationManagerTest, AChosenLanguageIsTheNextRunsLanguage) {
    LocalizationManager::SetCurrentLanguage("French");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Arabic is among the terms and would be picked from the system language, so a French result
    // can only come from the saved choice.
    Application::systemLanguage = SystemLanguage::Arabic;
    NextRun();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    EXPECT_EQ(PlayerPrefs::GetString(LocalizationManager::LanguagePrefKey), "French");

    // This changes the language in memory only. The store still says French, and that is what the
    // next run finds.
    LocalizationManager::SetCurrentLanguageCode("en");
    NextRun();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French") << "the change was never saved";
    LocalizationManager::SetCurrentLanguageCode("en");
    ASSERT_TRUE(PlayerPrefs::Save());
    NextRun();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English") << "a choice by code is kept too";
}

TEST_F(LocalizationManagerTest, AChosenLanguageTheTermsNoLongerOfferIsForgottenWithAWarning) {
    LocalizationManager::SetCurrentLanguage("Arabic");
    ASSERT_TRUE(PlayerPrefs::Save());
    ::engine::testing::LogCapture log;
    // English stands in the second column, which tells the system language apart from a fallback
    // to the first column, German.
    NextRun(LanguageSource::Parse("Term\tGerman (de)\tEnglish (en)\n"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English") << "the system language";
    const auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Arabic"), std::string::npos) << warnings[0];
    // The stale choice is removed from the preferences, not just passed over, so it cannot be
    // looked up again.
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalizationManager::LanguagePrefKey));
}

// After the term, GetTranslation takes the switch for right-to-left fixing, the line length, the
// switch that keeps numbers in order, the switch for filling parameters, a root object and the
// language to use instead of the current one.
TEST_F(LocalizationManagerTest, TranslatesIntoTheCurrentLanguageOrAnOverride) {
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Play"), "Play");
    // Another language than the current one, as the language list names each
    // language in itself; the current language does not move.
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Play", true, 0, true, false, nullptr, "French"), "Jouer");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Play"), "Jouer");
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Play", true, 0, true, false, nullptr, "English"), "Play");
}

TEST_F(LocalizationManagerTest, MissingTermsLanguagesAndCellsAreNullopt) {
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Missing"), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Play", true, 0, true, false, nullptr, "Klingon"),
              std::nullopt);
    // A missing cell does not fall back to the English text; the caller gets nullopt and has to
    // decide what to show.
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/EnglishOnly", true, 0, true, false, nullptr, "French"),
              std::nullopt);
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/EnglishOnly"), "Only");
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageRaisesTheLocalizeEventOncePerChange) {
    std::vector<std::string> seen;
    // The handler reads the manager itself, so the entries also show that name and code have both
    // changed by the time the event is raised.
    auto handle = LocalizationManager::OnLocalizeEvent().Add(
        [&] { seen.push_back(LocalizationManager::CurrentLanguage() + "/" + LocalizationManager::CurrentLanguageCode()); });
    LocalizationManager::SetCurrentLanguage("French");
    // Setting the language that is already current adds no entry, so three calls give two events.
    LocalizationManager::SetCurrentLanguage("French");
    LocalizationManager::SetCurrentLanguageCode("AR");
    EXPECT_EQ(seen, (std::vector<std::string>{"French/fr", "Arabic/ar"}));
    EXPECT_TRUE(LocalizationManager::IsRightToLeft());
    // The handler captures seen by reference, so it is removed before seen goes out of scope.
    LocalizationManager::OnLocalizeEvent().Remove(handle);
}

TEST_F(LocalizationManagerTest, AnUnknownLanguageIsRefusedAndTheCurrentOneStays) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    int raised = 0;
    LocalizationManager::OnLocalizeEvent().Add([&] { ++raised; });
    LocalizationManager::SetCurrentLanguage("Klingon");
    LocalizationManager::SetCurrentLanguageCode("");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(raised, 0);
    // Each refused call logs one warning, one for the unknown name and one for the empty code.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u);
}

TEST_F(LocalizationManagerTest, NewTermsKeepTheLanguageOrStartFromTheSystemLanguage) {
    LocalizationManager::SetCurrentLanguage("French");
    int raised = 0;
    LocalizationManager::OnLocalizeEvent().Add([&] { ++raised; });
    LocalizationManager::SetSource(LanguageSource::Parse("Term\tGerman (de)\tFrench (fr)\n"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    // The event is raised although the language is still French, because new terms can change the
    // texts shown.
    EXPECT_EQ(raised, 1);

    Application::Reset();
    Application::systemLanguage = SystemLanguage::German;
    // The reset cleared the current language, so the system language decides, and German is found
    // in the second column.
    LocalizationManager::SetSource(LanguageSource::Parse("Term\tEnglish (en)\tGerman (de)\n"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "German");
    // Neither the current language nor the system language is offered here, as both are German, so
    // the first column is taken.
    LocalizationManager::SetSource(LanguageSource::Parse("Term\tSwedish (sv)\tDutch (nl)\n"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Swedish");
}

TEST_F(LocalizationManagerTest, RightToLeftTranslationsAreFixedOnlyWhenAsked) {
    LocalizationManager::SetCurrentLanguage("Arabic");
    EXPECT_EQ(Dump(*LocalizationManager::GetTranslation("Menu/Play")), Dump(kBeitShown));
    EXPECT_EQ(Dump(*LocalizationManager::GetTranslation("Menu/Play", false)), Dump(kBeit));
    // Left-to-right languages are never touched.
    LocalizationManager::SetCurrentLanguage("French");
    // The length of 5 would break this text if it applied; wrapping belongs to the right-to-left
    // path only.
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Long", true, 5), "Un deux trois");
}

TEST_F(LocalizationManagerTest, ALineLengthWrapsInReadingOrderBeforeReordering) {
    // Each beit has three letters, so "beit beit1" takes 3 + 1 + 4 = 8 characters and fits, while
    // " beit2" would make 13. Each line is then reversed on its own. Reversing before wrapping
    // would put the last word on the first line.
    LocalizationManager::SetCurrentLanguage("Arabic");
    // "beit beit1 beit2" at 10 characters: the first two words on the first line.
    EXPECT_EQ(Dump(*LocalizationManager::GetTranslation("Menu/Long", true, 10)),
              Dump("1" + kBeitShown + " " + kBeitShown + "\n2" + kBeitShown));
}

TEST_F(LocalizationManagerTest, DigitsKeepTheirOrderUnlessNumbersAreNotIgnored) {
    LocalizationManager::SetGlobalParameter("AGE", "25");
    LocalizationManager::SetCurrentLanguage("Arabic");
    EXPECT_EQ(Dump(*LocalizationManager::GetTranslation("Menu/Age", true, 0, true, true)),
              Dump("25 " + kBeitShown));
    // With numbers not ignored, 25 is reversed with the rest of the line and comes out as 52. This
    // also shows that parameters are filled in before the text is reordered; a value inserted
    // later would still read 25.
    EXPECT_EQ(Dump(*LocalizationManager::GetTranslation("Menu/Age", true, 0, false, true)),
              Dump("52 " + kBeitShown));
}

TEST_F(LocalizationManagerTest, ParametersAreAppliedOnlyWhenAskedAndUnknownOnesStay) {
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Age"), "Age {[AGE]}");
    // Filling is switched on here, but AGE has no value yet, so the placeholder stays visible
    // instead of turning into an empty string.
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Age", true, 0, true, true), "Age {[AGE]}");
    LocalizationManager::SetGlobalParameter("AGE", "5");
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Age", true, 0, true, true), "Age 5");
    LocalizationManager::RemoveGlobalParameter("AGE");

    // A occurs twice, B has no value and the last placeholder is never closed. Both places of A
    // are filled and the rest is copied unchanged.
    std::string text = "{[A]}-{[B]}-{[A]} {[unclosed";
    LocalizationManager::SetGlobalParameter("A", "x{[B]}");
    LocalizationManager::ApplyLocalizationParams(text);
    // Values are not expanded again.
    EXPECT_EQ(text, "x{[B]}-{[B]}-x{[B]} {[unclosed");
}

// Uses no fixture, so no terms are set and the shipped file is read. The system language has to be
// set before the first call, because that call loads the terms and picks the language.
TEST(LocalizationManager, ReadsTheContentTermsOnFirstUse) {
    Application::Reset();
    Application::systemLanguage = SystemLanguage::Russian;
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_EQ(LocalizationManager::GetAllLanguages().size(), 9u);
    EXPECT_EQ(LocalizationManager::GetTranslation("Languages/German", true, 0, true, false, nullptr, "German"),
              "Deutsch");
    // There is no TearDown here, so the shared state is put back by hand.
    Application::systemLanguage = SystemLanguage::English;
    Application::Reset();
}

// A component that supplies a value for NAME alone. It answers nullopt for other parameters, and
// for NAME too when built without a value, which lets the search go on to the next source.
class NameParams : public Component, public ILocalizationParamsManager {
public:
    explicit NameParams(std::optional<std::string> name) : name_(std::move(name)) {}
    std::optional<std::string> GetParameterValue(const std::string& parameter) override {
        return parameter == "NAME" ? name_ : std::nullopt;
    }

private:
    std::optional<std::string> name_;
};

TEST_F(LocalizationManagerTest, ParametersOfTheRootComeBeforeTheGlobalOnes) {
    LocalizationManager::SetGlobalParameter("NAME", "global");
    LocalizationManager::SetGlobalParameter("AGE", "7");
    GameObject* root = GameObject::Create("Label");
    root->AddComponent<NameParams>(std::nullopt);
    std::string text = "{[NAME]} {[AGE]}";
    LocalizationManager::ApplyLocalizationParams(text, root);
    // The component on the root has no value for NAME, so the global one is used.
    EXPECT_EQ(text, "global 7");

    // The first component stays on the object and still answers nullopt, so the search has to go
    // on to this second one. AGE is unknown to both and comes from the global parameters.
    root->AddComponent<NameParams>("Mia");
    text = "{[NAME]} {[AGE]}";
    LocalizationManager::ApplyLocalizationParams(text, root);
    EXPECT_EQ(text, "Mia 7");
}

}  // namespace
}  // namespace engine
