/*
 * Checks the components that show a translated term as text, in three kinds that behave alike. A
 * small tab-separated table stands in for the language source, with English as the starting
 * language. Each text is set up while inactive, then refreshes itself when the language changes,
 * filling in the arguments it was last given.
 */
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedText.h"

#include <gtest/gtest.h>

#include "Core/Runtime/Utils/Localization/Scripts/LocalizedText3D.h"
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedTextUI.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"

namespace Core::Utils::Localization::Scripts {
namespace {

using engine::LocalizationManager;

class LocalizedTexts : public ::testing::Test {
protected:
    LocalizedTexts() {
        // Each row is tested for something: French reverses the placeholders of Menu/Score, the
        // English Menu/Broken is no valid format while the French one is, and Menu/EnglishOnly has
        // no French column.
        LocalizationManager::SetSource(engine::LanguageSource::Parse(
            "Term\tEnglish (en)\tFrench (fr)\n"
            "Menu/Play\tPlay\tJouer\n"
            "Menu/Score\t{0} of {1} stars\t{1} étoiles, {0} gagnées\n"
            "Menu/Broken\tWin {2} {\tGagne {0}\n"
            "Menu/EnglishOnly\tOnly\n"));
    }

    // A localized text of type T on a new UI object, woken with `alias`.
    template <class T>
    T* Make(const std::string& alias) {
        auto* object = engine::GameObject::Create<engine::RectTransform>("Label");
        object->SetActive(false);
        auto* text = object->AddComponent<T>();
        // Set while the object is inactive, so the text already has its term when activation wakes
        // it.
        text->SetAlias(alias);
        object->SetActive(true);
        return text;
    }

    engine::testing::FrameDriver driver;
};

TEST_F(LocalizedTexts, EachKindShowsItsTermAndFollowsALanguageChange) {
    auto* plain = Make<LocalizedText>("Menu/Play");
    auto* ui = Make<LocalizedTextUI>("Menu/Play");
    auto* world = Make<LocalizedText3D>("Menu/Play");
    EXPECT_EQ(plain->TextComponent()->text, "Play");
    EXPECT_EQ(ui->TextComponent()->text, "Play");
    EXPECT_EQ(world->TextComponent()->text, "Play");
    LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(plain->TextComponent()->text, "Jouer");
    EXPECT_EQ(ui->TextComponent()->text, "Jouer");
    EXPECT_EQ(world->TextComponent()->text, "Jouer");
}

TEST_F(LocalizedTexts, ArgumentsFillTheNumberedPlaceholdersAndAreKeptForLaterRefreshes) {
    auto* text = Make<LocalizedText>("Menu/Score");
    text->SetArguments(3, 5);
    EXPECT_EQ(text->TextComponent()->text, "3 of 5 stars");
    LocalizationManager::SetCurrentLanguage("French");
    // Placeholders go by number, not by position: {1} comes first in French and still takes the
    // second argument, 5.
    EXPECT_EQ(text->TextComponent()->text, "5 étoiles, 3 gagnées");
    text->SetAlias("Menu/Score");  // no arguments: the plain translation, the kept ones stay
    EXPECT_EQ(text->TextComponent()->text, "{1} étoiles, {0} gagnées");
    LocalizationManager::SetCurrentLanguage("English");
    // The arguments 3 and 5 survived the SetAlias call without arguments, and the refresh on a
    // language change uses them again.
    EXPECT_EQ(text->TextComponent()->text, "3 of 5 stars");
}

TEST_F(LocalizedTexts, AMissingTranslationClearsWithoutArgumentsAndKeepsTheTextWithThem) {
    auto* text = Make<LocalizedText>("Menu/EnglishOnly");
    LocalizationManager::SetCurrentLanguage("French");
    // There is no French translation and no arguments were given, so the text is emptied; it does
    // not fall back to English.
    EXPECT_EQ(text->TextComponent()->text, "");
    text->SetAlias("Menu/Play");
    // With an argument, an unknown term leaves the text as it was, here the translation of
    // Menu/Play.
    text->SetAlias("Menu/Unknown", "x");
    EXPECT_EQ(text->TextComponent()->text, "Jouer");
    text->SetAlias("Menu/Unknown");
    EXPECT_EQ(text->TextComponent()->text, "");
}

TEST_F(LocalizedTexts, ATranslationThatCannotBeFormattedIsShownAsItIsWithAWarning) {
    auto* text = Make<LocalizedText>("Menu/Broken");
    text->SetArguments("gold");
    // One argument fills only {0}, so {2} has no value, and the last brace is never closed. The
    // raw translation is shown and no exception escapes.
    EXPECT_EQ(text->TextComponent()->text, "Win {2} {");
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Warning, "cannot be formatted"));
    LocalizationManager::SetCurrentLanguage("French");
    // The argument was kept despite the failure, and the French format can use it.
    EXPECT_EQ(text->TextComponent()->text, "Gagne gold");
}

TEST_F(LocalizedTexts, ADestroyedTextNoLongerListens) {
    auto* text = Make<LocalizedText>("Menu/Play");
    // Taken after the text has subscribed, so the count includes its listener.
    const auto before = LocalizationManager::OnLocalizeEvent().Count();
    engine::Object::Destroy(text->gameObject());
    // The listener count is read after a frame step, which gives the destruction time to finish.
    driver.Step();
    EXPECT_EQ(LocalizationManager::OnLocalizeEvent().Count(), before - 1);
    // Raises the event once more with the text gone; it must pass without reaching the destroyed
    // object.
    LocalizationManager::SetCurrentLanguage("French");
}

}  // namespace
}  // namespace Core::Utils::Localization::Scripts
