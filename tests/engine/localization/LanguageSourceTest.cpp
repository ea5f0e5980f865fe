/*
 * Tests the parser for tab-separated term tables, where the header row names the languages and
 * each further row holds one term with a cell per language. Lookups go by term and language index,
 * and a null result means there is no translation. Faulty rows cost a warning and the file goes
 * on, while a file that cannot be opened gives no source at all. The last test applies the same
 * parser to the term file the game ships.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/localization/LanguageSource.h"
#include "engine/scene/Application.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

TEST(LanguageSource, ReadsLanguagesFromTheHeaderWithTheirDirection) {
    // The text starts with a UTF-8 byte order mark and ends in a carriage return; neither may end
    // up in a header cell. Direction follows the language part of the code, so he-IL counts as
    // right to left.
    auto source = LanguageSource::Parse("\xEF\xBB\xBFTerm\tEnglish (en)\tArabic (ar)\tHebrew (he-IL)\r\n");
    EXPECT_EQ(source.Languages(), (std::vector<Language>{{"English", "en", false},
                                                         {"Arabic", "ar", true},
                                                         {"Hebrew", "he-IL", true}}));
    EXPECT_EQ(source.LanguageIndex("Arabic"), 1);
    // Names must match exactly, while codes ignore case, as the next line shows.
    EXPECT_EQ(source.LanguageIndex("arabic"), -1);
    EXPECT_EQ(source.LanguageIndexByCode("HE-il"), 2);
}

TEST(LanguageSource, CellsUnescapeAndEmptyOrMissingCellsAreNoTranslation) {
    // A comment and a blank line come before the header, so the header is the first row with
    // content and not simply the first line.
    auto source = LanguageSource::Parse(
        "# a comment\n"
        "\n"
        "Term\tEnglish (en)\tFrench (fr)\tGerman (de)\n"
        "Two/Lines\tOne\\nTwo\tUn\\tdeux \\\\ \\x\r\n"
        "Only/English\tYes\n"
        "Empty/French\tHello\t\tHallo\n");
    EXPECT_EQ(*source.Find("Two/Lines", 0), "One\nTwo");
    // In the file a doubled backslash stands for one, and an unknown escape such as \x stays as
    // written, backslash included.
    EXPECT_EQ(*source.Find("Two/Lines", 1), "Un\tdeux \\ \\x");
    EXPECT_EQ(source.Find("Only/English", 1), nullptr);
    EXPECT_EQ(source.Find("Empty/French", 1), nullptr);
    EXPECT_EQ(*source.Find("Empty/French", 2), "Hallo");
    // There are three languages, so index 3 is out of range and gives null like a missing cell.
    EXPECT_EQ(source.Find("Empty/French", 3), nullptr);
    EXPECT_EQ(source.Find("Unknown", 0), nullptr);
    EXPECT_EQ(source.Terms(), (std::vector<std::string>{"Two/Lines", "Only/English", "Empty/French"}));
}

TEST(LanguageSource, BadRowsAreLoggedAndSkippedWithoutLosingTheRest) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // The second English column is dropped with all its cells, which moves French from the third
    // column to index 1. For Extra that makes B ignored, C the French text and D one cell too
    // many.
    auto source = LanguageSource::Parse(
        "Term\tEnglish (en)\tEnglish (xx)\tFrench (fr)\n"
        "Greeting\tHello\tIgnored\tBonjour\n"
        "Greeting\tHi\t\tSalut\n"
        "\tNo name\n"
        "Extra\tA\tB\tC\tD\n"
        "Last\tEnd\n",
        "test.tsv");
    ASSERT_EQ(source.Languages().size(), 2u);
    EXPECT_EQ(source.Languages()[1].name, "French");
    // The first row of a repeated term wins; the later "Hi" and "Salut" are discarded.
    EXPECT_EQ(*source.Find("Greeting", 0), "Hello");
    EXPECT_EQ(*source.Find("Greeting", 1), "Bonjour");
    EXPECT_EQ(*source.Find("Extra", 1), "C");
    EXPECT_EQ(*source.Find("Last", 0), "End");
    EXPECT_EQ(source.Terms(), (std::vector<std::string>{"Greeting", "Extra", "Last"}));
    auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("test.tsv:1"), std::string::npos);
    EXPECT_NE(warnings[1].find("Greeting is repeated"), std::string::npos);
    EXPECT_NE(warnings[2].find("test.tsv:4"), std::string::npos);
    EXPECT_NE(warnings[3].find("Extra has more cells"), std::string::npos);
}

TEST(LanguageSource, AMissingFileIsAnErrorAndNoSource) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    EXPECT_FALSE(LanguageSource::LoadFile("/nonexistent/Terms.tsv").has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, "/nonexistent/Terms.tsv"));
}

// The shipped term file: the nine languages the game offers, under the names it
// compares, and every term translated into each of them.
TEST(LanguageSource, ContentTermsCoverTheNineLanguagesOfTheGame) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    auto source = LanguageSource::LoadFile(Application::dataPath() + "/localization/Terms.tsv");
    ASSERT_TRUE(source.has_value());
    // The log must be empty, so even a row that is merely warned about and skipped fails the test.
    EXPECT_TRUE(log.entries().empty());
    // Order counts in this comparison, and the loop below relies on it having nine entries, using
    // 0 to 8 as language indexes.
    EXPECT_EQ(source->Languages(), (std::vector<Language>{{"English", "en", false},
                                                          {"Russian", "ru", false},
                                                          {"German", "de", false},
                                                          {"Spanish", "es", false},
                                                          {"Italian", "it", false},
                                                          {"Portuguese", "pt", false},
                                                          {"French", "fr", false},
                                                          {"Dutch", "nl", false},
                                                          {"Swedish", "sv", false}}));
    for (const std::string& term : source->Terms())
        for (int language = 0; language < 9; ++language)
            EXPECT_NE(source->Find(term, language), nullptr) << term << " in " << language;
    // Each language needs its own name in its own column, for example Languages/German in German.
    for (const Language& language : source->Languages())
        EXPECT_NE(source->Find("Languages/" + language.name, source->LanguageIndex(language.name)), nullptr);
}

}  // namespace
}  // namespace engine
