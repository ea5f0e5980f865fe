/*
 * Tests a storage that keeps values as JSON text in the player preferences, under a prefix, a dot
 * and the key. The tests write through the storage or put raw text into the preferences, then read
 * it back through the other side. Load has two forms: without a fallback it throws on text it
 * cannot decode, while with one it drops the entry, logs a warning and returns the fallback. The
 * preferences and the data root are global, so each test sets a fresh folder first and resets
 * everything afterwards.
 */
#include "utility-library/Storage/PrefsStorage.h"

#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/RuntimeReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/json/JsonTypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/LogCapture.h"

namespace StorageTests {

// The virtual destructor makes the type polymorphic, so a pointer to it can reveal the run-time
// type when saved and be cast down after loading.
struct Reward {
    virtual ~Reward() = default;
    int Stars = 0;
};
struct Sticker : Reward {
    std::string Picture;
};
// Sticker names the inherited Stars itself, and the fields are written in the order listed.
ENGINE_JSON_RECORD(Reward, Stars)
ENGINE_JSON_RECORD(Sticker, Stars, Picture)

}  // namespace StorageTests

namespace OstrelCore::Utils::Storage {
namespace {

using StorageTests::Reward;
using StorageTests::Sticker;

class PrefsStorageTest : public ::testing::Test {
protected:
    // Registered once for the whole suite, so the name has to outlast the reset after each test.
    static void SetUpTestSuite() {
        engine::JsonTypeRegistry::Register<Sticker, Reward>("StorageTests.Sticker");
    }
    // Comes before any use of the preferences, so they are read from and written to this test's
    // own folder.
    void SetUp() override { engine::Application::SetDataRoot(folder.path().string()); }
    // Drops the values held in memory, which would otherwise be visible to the next test.
    void TearDown() override { engine::RuntimeReset::ResetAll(); }

    engine::testing::TempFolder folder;
    engine::testing::LogCapture logs;
};

TEST_F(PrefsStorageTest, AValueIsStoredAsJsonUnderThePrefixADotAndTheKey) {
    PrefsStorage storage("user-prefs-rates");
    EXPECT_EQ(storage.CreateKeyWithPrefix("rated"), "user-prefs-rates.rated");
    storage.Save("rated", true);
    EXPECT_EQ(engine::PlayerPrefs::GetString("user-prefs-rates.rated"), "true");
    EXPECT_TRUE(storage.IsExists("rated"));
    EXPECT_TRUE(storage.Load<bool>("rated"));
    EXPECT_TRUE(PrefsStorage("user-prefs-rates").Load<bool>("rated")) << "instances on one prefix share entries";
    // The same key under another prefix is a different entry.
    EXPECT_FALSE(PrefsStorage("analytics").IsExists("rated"));
}

TEST_F(PrefsStorageTest, EverySaveIsOnDiskAtOnce) {
    PrefsStorage("analytics").Save("sessions", 3);
    engine::RuntimeReset::ResetAll();  // unsaved changes would be lost here
    // The reset has cleared the data root as well; it must point at the same folder again for the
    // file to be found.
    engine::Application::SetDataRoot(folder.path().string());
    EXPECT_EQ(PrefsStorage("analytics").Load<int>("sessions"), 3);
}

TEST_F(PrefsStorageTest, ANullValueDeletesTheKey) {
    PrefsStorage storage("RateBonusData");
    storage.Save("reward", std::make_shared<Reward>());
    storage.Save("count", std::optional<int>(2));
    // Confirms that there is something to delete before the null values are saved.
    ASSERT_TRUE(storage.IsExists("reward"));
    storage.Save("reward", std::shared_ptr<Reward>());
    // An empty optional counts as null in the same way as an empty pointer.
    storage.Save("count", std::optional<int>());
    EXPECT_FALSE(storage.IsExists("reward"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RateBonusData.reward"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RateBonusData.count"));
}

TEST_F(PrefsStorageTest, EmptyOrBlankTextCountsAsAbsent) {
    PrefsStorage storage("userService");
    EXPECT_FALSE(storage.IsExists("missing"));
    struct Case {
        const char* text;
        bool exists;
    };
    // Existence is judged from the text alone, without decoding: an x between no-break spaces is
    // not JSON and still counts. The blanks include white space outside ASCII, which a plain
    // isspace over bytes would miss.
    const Case cases[] = {
        {"", false},
        {" \t\r\n\v\f ", false},
        {"\u00a0", false},              // no-break space
        {"\u2028\u3000\u0085", false},  // line separator, ideographic space, next line
        {"\u00a0x\u00a0", true},
        {"\u200b", true},  // zero-width space is a format character, not white space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "\"" << c.text << "\"");
        engine::PlayerPrefs::SetString("userService.value", c.text);
        EXPECT_EQ(storage.IsExists("value"), c.exists);
    }
}

TEST_F(PrefsStorageTest, AnAbsentKeyDecodesAsNullWhichOnlyANullableTypeAccepts) {
    PrefsStorage storage("userService");
    EXPECT_EQ(storage.Load<std::shared_ptr<Reward>>("missing"), nullptr);
    EXPECT_EQ(storage.Load<std::optional<int>>("missing"), std::nullopt);
    // A bool has no null state, so the missing entry cannot be turned into one and no default is
    // made up.
    EXPECT_THROW(storage.Load<bool>("missing"), engine::SerializationException);
    engine::PlayerPrefs::SetString("userService.broken", "{\"Stars\":");
    // A pointer accepts null but not damaged text, so cut-off JSON throws even for a nullable
    // type.
    EXPECT_THROW(storage.Load<std::shared_ptr<Reward>>("broken"), engine::SerializationException);
}

TEST_F(PrefsStorageTest, ARunTimeTypeIsNamedAndOnlyRegisteredNamesAreCreated) {
    PrefsStorage storage("RateBonusData");
    auto sticker = std::make_shared<Sticker>();
    sticker->Stars = 3;
    sticker->Picture = "cat";
    // The explicit template argument makes the declared type Reward while the object is a Sticker.
    // That difference is what puts "$type" into the text, and the loader needs it to rebuild a
    // Sticker.
    storage.Save<std::shared_ptr<Reward>>("gift", sticker);
    EXPECT_EQ(engine::PlayerPrefs::GetString("RateBonusData.gift"),
              R"({"$type":"StorageTests.Sticker","Stars":3,"Picture":"cat"})");
    auto loaded = std::dynamic_pointer_cast<Sticker>(storage.Load<std::shared_ptr<Reward>>("gift"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Picture, "cat");

    storage.Save("plain", std::make_shared<Reward>());
    // Here the declared and the run-time type agree, so no type name is written.
    EXPECT_EQ(engine::PlayerPrefs::GetString("RateBonusData.plain"), R"({"Stars":0})");

    engine::PlayerPrefs::SetString("RateBonusData.forged", R"({"$type":"System.Diagnostics.Process","Stars":1})");
    // The name is not in the registry, so the load throws and does not fall back to a plain
    // Reward, although Stars alone would fit one.
    EXPECT_THROW(storage.Load<std::shared_ptr<Reward>>("forged"), engine::SerializationException);
}

TEST_F(PrefsStorageTest, AFailedSavePrintsStorageExceptionAndRaisesTheErrorAgain) {
    PrefsStorage storage("analytics");
    storage.Save("name", std::string("Mia"));
    ::testing::internal::CaptureStdout();
    // These two bytes are not valid UTF-8, so the text cannot be encoded as JSON. The failure
    // comes before anything is stored, which is why the earlier name survives.
    EXPECT_THROW(storage.Save("name", std::string("\xff\xfe")), engine::SerializationException);
    std::string printed = ::testing::internal::GetCapturedStdout();
    // rfind with position 0 matches only at the very start, so this checks how the output begins.
    EXPECT_EQ(printed.rfind("Storage exception: ", 0), 0u) << printed;
    EXPECT_NE(printed.find("SerializationException"), std::string::npos) << printed;
    EXPECT_EQ(storage.Load<std::string>("name"), "Mia") << "the earlier value stays";
    EXPECT_TRUE(logs.entries().empty()) << "the report goes to standard output, not the engine log";
}

// The disk refusing a flush is not the caller's fault: the store says so once
// and the game plays on with the value in memory.
TEST_F(PrefsStorageTest, AFlushTheDiskRefusesIsReportedOnceAndTheValueStaysInMemory) {
    logs.ExpectErrors();
    // A plain file takes the name of the folder the preferences are written to, so every flush
    // fails.
    std::ofstream(folder / "persistent") << "a file where the folder should be";
    PrefsStorage storage("analytics");
    ::testing::internal::CaptureStdout();
    EXPECT_NO_THROW(storage.Save("sessions", 1));
    EXPECT_NO_THROW(storage.Save("sessions", 2));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // Two saves have failed to reach the disk, but only the first is reported.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "PlayerPrefs.json' could not be written"));
    EXPECT_EQ(storage.Load<int>("sessions"), 2) << "the value stays stored in memory for a later flush";
}

// A text that is not what its reader takes costs that entry alone.
TEST_F(PrefsStorageTest, AStoredTextItsReaderCannotTakeIsDroppedAndGivesTheFallback) {
    // `why` is a part of the reason the warning has to give for this text.
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c : {Case{"abc", "JSON text is not valid"}, Case{"\"yes\"", "type must be boolean"},
                          Case{"null", "type must be boolean, but is null"}, Case{"2", "type must be boolean"}}) {
        SCOPED_TRACE(c.text);
        engine::PlayerPrefs::SetString("user-prefs-rates.flag", c.text);
        // A healthy neighbour under the same prefix, to show that dropping one entry leaves the
        // others readable.
        engine::PlayerPrefs::SetString("user-prefs-rates.other", "true");
        // The log gathers over the whole test, so it is emptied to make the count of one hold for
        // each case.
        logs.Clear();
        PrefsStorage storage("user-prefs-rates");
        // The 2 is not taken as true: a number is not converted to a boolean, and the caller's
        // fallback comes back.
        EXPECT_FALSE(storage.Load("flag", false));
        EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
        EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "the entry 'user-prefs-rates.flag' is damaged"));
        EXPECT_TRUE(logs.Contains(engine::LogType::Warning, c.why));
        EXPECT_FALSE(storage.IsExists("flag")) << "dropped, not kept to fail the next start";
        EXPECT_TRUE(storage.Load("other", false));
    }
    PrefsStorage storage("user-prefs-rates");
    EXPECT_EQ(storage.Load("absent", std::optional<bool>()), std::nullopt);
    // The one warning is left from the last case of the loop, so the absent key has added none.
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1) << "an absent key is no damage";
}

// A counter beyond the range of its type is damage, never wrapped or cast out of range.
TEST_F(PrefsStorageTest, ACountOutOfTheRangeOfItsTypeIsDroppedNotWrapped) {
    PrefsStorage storage("user-prefs-rates");
    // The first two lie just one beyond the limits of a 32-bit int. 18446744073709551615 is 2^64 −
    // 1, which would turn into −1 if its low bits were kept, and 1e20 does not fit even 64 bits.
    // NaN is no number an int can hold.
    for (const char* text : {"2147483648", "-2147483649", "1e10", "1e20", "-1e20", "18446744073709551615", "NaN"}) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::SetString("user-prefs-rates.count", text);
        // 5 occurs in none of the texts, so getting it back means the fallback was used.
        EXPECT_EQ(storage.Load("count", 5), 5);
        EXPECT_FALSE(storage.IsExists("count"));
    }
    // The limits themselves are accepted. The last text is written as a real number but has no
    // fraction and lies in range, so it counts as a whole number.
    const std::pair<const char*, int> edges[] = {{"2147483647", std::numeric_limits<int>::max()},
                                                 {"-2147483648", std::numeric_limits<int>::min()},
                                                 {"2147483647.0", std::numeric_limits<int>::max()}};
    for (const auto& [text, count] : edges) {
        engine::PlayerPrefs::SetString("user-prefs-rates.count", text);
        EXPECT_EQ(storage.Load("count", 5), count) << text;
    }
}

}  // namespace
}  // namespace OstrelCore::Utils::Storage
