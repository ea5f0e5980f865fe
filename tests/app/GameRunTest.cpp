/*
 * Plays whole games through RunGame and judges them by the transcript, the returned result and the
 * files left in the data folder. The fixture gives each test a temporary data folder and a
 * temporary output file; Run plays a game into that file and copies it into a string, which small
 * helpers search for lines, their order, their count and their times. Two parameterised fixtures
 * build on it: one damages the stored data before a game, the other plays seeds that give the
 * child a certain mood. A test that plays twice must change the output file and clear the string
 * in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/json/Json.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/LogCapture.h"
#include "utility-library/DeviceData/DeviceProperties.h"

namespace runner {
namespace {

// The game as pizza-game plays it, on a fresh engine, with the transcript kept.
class GameRun : public ::testing::Test {
protected:
    // A data folder of its own: a folder is used by one game at a time, and the
    // tests run side by side.
    void SetUp() override {
        // The data root is set before the reset, so that the engine starts afresh on the new
        // folder and not on the one of the test before.
        engine::Application::SetDataRoot(folder_.path().string());
        engine::Application::Reset();
    }
    void TearDown() override {
        // Closing a file made by tmpfile also deletes it. The engine is reset here, while folder_
        // still exists, since members are destroyed after TearDown.
        std::fclose(out_);
        engine::Application::Reset();
    }

    // Appends the whole output file to the transcript, from its start. A second call on the same
    // file would append the first game's lines again, which is why tests that play twice open a
    // new file.
    RunResult Run(RunnerOptions options) {
        RunResult result = RunGame(options, out_);
        // A stream that was written to must be flushed or repositioned before it is read; the
        // rewind also makes the reading start at the first line.
        std::fflush(out_);
        std::rewind(out_);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, out_)) > 0) transcript_.append(buffer, n);
        return result;
    }
    bool Said(const std::string& line) const { return transcript_.find(line) != std::string::npos; }
    // The first of `lines` that the transcript does not say after the ones before
    // it, or none when it says them all in this order.
    std::optional<std::string> MissingInOrder(const std::vector<std::string>& lines) const {
        std::size_t at = 0;
        for (const std::string& line : lines) {
            // The next search starts where this match begins, so a later entry may be found
            // further along the same line, as "(wrong)" may be after "the gate asks ". To demand a
            // second occurrence of a text, a list needs another text between the two.
            at = transcript_.find(line, at);
            if (at == std::string::npos) return line;
        }
        return std::nullopt;
    }
    std::size_t Count(const std::string& text) const {
        std::size_t count = 0;
        // Moves on by one character after a match, so overlapping matches count too: "aa" is found
        // twice in "aaa".
        for (std::size_t at = transcript_.find(text); at != std::string::npos; at = transcript_.find(text, at + 1))
            ++count;
        return count;
    }
    // What the transcript says from the start of `stage` to its completion.
    std::string Within(const std::string& stage) const {
        // Takes the first start of the stage and the first completion after it. If the stage never
        // started, the second search begins past the end and fails as well, and the result is
        // empty.
        const std::size_t from = transcript_.find(stage + " started");
        const std::size_t to = transcript_.find(stage + " completed", from);
        if (from == std::string::npos || to == std::string::npos) return {};
        return transcript_.substr(from, to - from);
    }
    // The first line stamped earlier than the line before it, or none.
    std::optional<std::string> FirstOutOfTimeOrder() const {
        // Starts below zero so that a first line stamped 0 passes. Equal times pass too, because
        // several things can happen in one frame.
        double last = -1.0;
        std::string previous;
        for (std::size_t at = 0; at < transcript_.size();) {
            // A last line without a line break ends at the transcript's end; the position then
            // moves past the size and the loop stops.
            const std::size_t end = std::min(transcript_.find('\n', at), transcript_.size());
            const std::string line = transcript_.substr(at, end - at);
            at = end + 1;
            // Lines without a time stamp are passed over and do not become the previous line.
            if (line.empty() || line[0] != '[') continue;
            // Reading starts behind the bracket, and stod stops at the first character that is not
            // part of the number: "[12.5] child" gives 12.5.
            const double time = std::stod(line.substr(1));
            if (time < last) return previous + "\n" + line;
            last = time;
            previous = line;
        }
        return std::nullopt;
    }
    // The game time printed before the first line that contains `text`, or -1.
    double TimeOf(const std::string& text) const {
        const std::size_t at = transcript_.find(text);
        if (at == std::string::npos) return -1.0;
        // Searches backwards for the nearest opening bracket, which is the line's own stamp as
        // long as no other bracket stands between the stamp and the text.
        const std::size_t start = transcript_.rfind('[', at);
        return std::stod(transcript_.substr(start + 1));
    }

    engine::testing::TempFolder folder_;
    std::FILE* out_ = std::tmpfile();
    std::string transcript_;
};

// Robot is the fourth kind in the menu, so its icon is number 3, counted from 0. The loop checks
// that each line is there but not in which order; a failure prints the missing line and then the
// transcript.
TEST_F(GameRun, TheChildPlaysOnePizzaFromTheMenuToTheEndPanelAndBack) {
    RunnerOptions options;
    options.pizza = "Robot";
    RunResult result = Run(options);
    EXPECT_TRUE(result.ok) << transcript_;
    EXPECT_EQ(result.gamesPlayed, 1);
    for (const char* line : {"scene loaded: Services", "app_start", "scene loaded: PizzaMenu", "the child is busy",
                             "child taps pizza icon 3",
                             "preparation stage started", "child stirs the dough", "preparation stage completed",
                             "dough stage started", " shape\n", "child rolls the dough", "dough stage completed",
                             "final stage started", "child presses bake", "PizzaCutting", "End Game",
                             "child bites the pizza", "child presses back to the menu on the end panel",
                             "scene unloaded: PizzaGameplay", "done: 1 of 1 games played, 0 errors"})
        EXPECT_TRUE(Said(line)) << line << "\n" << transcript_;
}

// A stage ends when it reports, not when its views have gone; a fade is one line
// at the time it began; the bites vibrate.
TEST_F(GameRun, TheTranscriptSaysWhenThingsHappen) {
    RunnerOptions options;
    options.pizza = "Robot";
    options.verbose = true;
    RunResult result = Run(options);
    ASSERT_TRUE(result.ok) << transcript_;
    // The end panel comes in the same moment as the stage's report, so the two stamps must be
    // equal and not merely close.
    EXPECT_DOUBLE_EQ(TimeOf("final stage completed"), TimeOf("End Game")) << transcript_;
    EXPECT_LT(TimeOf("preparation stage completed"), TimeOf("dough stage started"));
    EXPECT_FALSE(Said(" stage left")) << "every stage reported its end";
    EXPECT_FALSE(Said("sound volume")) << "no line per volume step";
    EXPECT_TRUE(Said("fade PanHissingLiquid to 0 over 0.5 s")) << transcript_;
    // A line that is missing has the time -1, which is not greater than any stamp, so this also
    // fails when the fade was not said.
    EXPECT_GT(TimeOf("fade PanHissingLiquid to 0"), TimeOf("sauce stage started"));
    EXPECT_TRUE(Said("the device vibrates for 0.2 s"));
    EXPECT_GT(TimeOf("the device vibrates"), TimeOf("child bites the pizza"));
    EXPECT_EQ(FirstOutOfTimeOrder(), std::nullopt);
}

// A single game leaves the end panel by one button, so all three can be seen only in a run of
// several games. The newline in " flavour" ties the text to the end of a line.
TEST_F(GameRun, EveryPizzaInMenuOrderUsesEachEndPanelButton) {
    RunnerOptions options;
    options.all = true;
    RunResult result = Run(options);
    EXPECT_TRUE(result.ok) << transcript_;
    EXPECT_EQ(result.gamesPlayed, result.gamesPlanned);
    EXPECT_TRUE(Said(" flavour\n")) << "the ice cream asks for a flavour";
    EXPECT_TRUE(Said("child presses next on the end panel"));
    EXPECT_TRUE(Said("child presses repeat on the end panel"));
    EXPECT_TRUE(Said("child presses back to the menu on the end panel"));
}

// The child knows no game state: what a stage does not let it take yet it tries,
// leaves, and takes later; the game is over when the end panel is drawn.
TEST_F(GameRun, TheChildTriesWhatItCannotTellAndTakesItOnceTheStageLetsIt) {
    RunnerOptions options;
    options.pizza = "Robot";
    RunResult result = Run(options);
    ASSERT_TRUE(result.ok) << transcript_;
    const std::string tries = "child tries the ";
    const std::size_t at = transcript_.find(tries);
    ASSERT_NE(at, std::string::npos) << "the cutting board takes one ingredient at a time\n" << transcript_;
    // Cuts out the word after "child tries the ", up to the next space: from "child tries the Egg
    // " it takes "Egg". The name is read from the transcript because the test does not fix which
    // ingredient is tried first.
    const std::string what = transcript_.substr(at + tries.size(), transcript_.find(' ', at + tries.size()) - at - tries.size());
    // The first drag of the same thing must come later than the first try. If it was never
    // dragged, its time is -1 and the check fails.
    EXPECT_GT(TimeOf("child drags the " + what + " onto"), TimeOf(tries + what)) << what << "\n" << transcript_;
    EXPECT_TRUE(Said("cutting stage completed"));
    EXPECT_GT(TimeOf("child presses back to the menu on the end panel"), TimeOf("final stage completed"));
}

TEST_F(GameRun, AnUnknownPizzaIsRefusedBeforeAnythingRuns) {
    RunnerOptions options;
    options.pizza = "Calzone";
    RunResult result = Run(options);
    EXPECT_FALSE(result.ok);
    // The whole message is compared, so a new pizza kind, or a change in their order, must be
    // entered here too.
    EXPECT_EQ(result.problem,
              "unknown pizza kind 'Calzone'; the kinds are Classic, Sea, Candy, Robot, Hawaii, Fantasy, Arctic, "
              "Halloween, Animals");
}

TEST_F(GameRun, AGameThatDoesNotFinishInTimeFails) {
    RunnerOptions options;
    // Five seconds are too few for a game, which has to stop at the limit and report a failure
    // instead of running on.
    options.maxSeconds = 5.0f;
    RunResult result = Run(options);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Said("did not finish within 5 s")) << transcript_;
}

// Plays twice on the same data folder: first every pizza, with the parent's visit, then a single
// game that has to remember the accepted terms.
TEST_F(GameRun, OnAFirstRunTheParentAcceptsTheTermsThenVisitsTheParentsAreaBeforeTheChildPlays) {
    RunnerOptions options;
    options.all = true;
    RunResult result = Run(options);
    EXPECT_TRUE(result.ok) << transcript_;
    // The parent gets the gate wrong once and has to tap the button again before the right answer
    // opens the area. The bytes \xC3\xB3 are the UTF-8 form of ó. The child's first tap comes last
    // in the list, so the whole visit must be over before play starts.
    EXPECT_EQ(MissingInOrder({"the privacy alert asks the parent", "parent accepts the terms of use",
                              "parent taps the parents' button", "the gate asks ", "(wrong)", "the gate closes",
                              "parent taps the parents' button", "the gate asks ", "(right)",
                              "the for-parents screen shows \"Version 1.0.0\"", "parent taps contact us",
                              "OpenURL: mailto:support@pizza-kitchen.example?subject=Pizza%20Game&body=",
                              "the game speaks Spanish; the version line reads \"Versi\xC3\xB3n 1.0.0\"",
                              "the game speaks English; the version line reads \"Version 1.0.0\"",
                              "parent closes the parents' area", "child taps pizza icon 0"}),
              std::nullopt)
        << transcript_;
    EXPECT_FALSE(Said("warning:")) << "a first run of every pizza has nothing to warn about\n" << transcript_;

    // Starts an empty transcript and a new output file, because the old file still holds the first
    // run and would be read again. The data folder stays the same, which is the point of the
    // second run.
    transcript_.clear();
    std::fclose(out_);
    out_ = std::tmpfile();
    options.all = false;
    EXPECT_TRUE(Run(options).ok) << transcript_;
    EXPECT_FALSE(Said("privacy alert")) << "accepted once, never asked again";
    EXPECT_FALSE(Said("parents' button")) << "only a run of every pizza visits the area";
    EXPECT_FALSE(Said("warning:")) << "nor has a later one\n" << transcript_;
}

// Each installation is a device of its own; apart from the identifiers (which
// the transcript never shows) the runs are the same game.
TEST_F(GameRun, TwoFreshDataFoldersGetTheirOwnIdentifiersAndPlayTheSameGame) {
    struct Installation {
        std::string transcript, analyticsId, deviceId;
    };
    // Plays one game as a new installation and returns what it left behind. The folder is local to
    // the call, so the second installation finds nothing of the first.
    auto install = [this] {
        engine::testing::TempFolder folder;
        engine::Application::SetDataRoot(folder.path().string());
        engine::Application::Reset();
        transcript_.clear();
        std::fclose(out_);
        out_ = std::tmpfile();
        RunnerOptions options;
        options.pizza = "Robot";
        options.seed = 5;
        EXPECT_TRUE(Run(options).ok) << transcript_;
        // The analytics identifier is read before the reset, while the engine still uses this
        // installation's folder.
        Installation made{transcript_, engine::PlayerPrefs::GetString("userService.device_id"), {}};
        OstrelCore::Utils::DeviceData::DeviceProperties::SetDeviceID();  // reads the stored one back
        made.deviceId = OstrelCore::Utils::DeviceData::DeviceProperties::DeviceId;
        // The first launch is stamped with the wall clock, which may tick between the runs.
        made.transcript = std::regex_replace(made.transcript, std::regex(R"("first_launch_date":"[^"]*")"), "");
        // Resets the engine before the temporary folder is removed on return, so that it does not
        // go on with a folder that is gone.
        engine::Application::Reset();
        return made;
    };
    // Both games use seed 5, so identifiers drawn from the seeded sources would come out equal.
    // That they differ while the transcripts agree shows that they come from elsewhere and do not
    // influence the game.
    const Installation first = install(), second = install();
    EXPECT_FALSE(first.analyticsId.empty());
    EXPECT_FALSE(first.deviceId.empty());
    EXPECT_NE(first.analyticsId, second.analyticsId);
    EXPECT_NE(first.deviceId, second.deviceId);
    EXPECT_EQ(first.transcript, second.transcript);
}

// Damaged stores are moved aside and reported as warnings; the game goes on with
// empty ones, and a run that plays to the end passes.
TEST_F(GameRun, DamagedStoresAreWarningsAndTheRunStillPasses) {
    const auto persistent = folder_.path() / "persistent";
    // One store is filled with zero bytes and the other is JSON cut off in the middle of a key:
    // two kinds of damage, for two stores that are read separately.
    const std::vector<std::uint8_t> zeros(64, 0);
    ASSERT_TRUE(engine::FileWriter::WriteAllBytes(persistent / "prefs-user-prefs.txt", zeros));
    ASSERT_TRUE(engine::FileWriter::WriteAllText(persistent / "PlayerPrefs.json", "{\"format\":1,\"entr"));
    RunnerOptions options;
    options.pizza = "Robot";
    RunResult result = Run(options);
    EXPECT_TRUE(result.ok) << transcript_;
    EXPECT_TRUE(Said("warning: [Prefs] The store 'user-prefs' is damaged")) << transcript_;
    EXPECT_TRUE(Said("warning: PlayerPrefs: '")) << transcript_;
    EXPECT_TRUE(Said("done: 1 of 1 games played, 0 errors, ")) << transcript_;
    // The two stores mark the file they move aside with different endings.
    EXPECT_TRUE(engine::File::Exists(persistent / "prefs-user-prefs.txt.corrupt"));
    EXPECT_TRUE(engine::File::Exists(persistent / "PlayerPrefs.json.damaged"));
}

// One fault of the data folder, met by the real start-up: a bad value costs its
// entry (a warning; every sound entry is kept and the next start is clean), a
// store that cannot be read or written is reported once and the game plays to
// its end with what it has in memory, and counters stay at their highest.
struct StoreFault {
    // Names the test in the output and also selects the data root:
    // TheGamePlaysToItsEndAndLosesNothingSound compares it with the two DataRoot names, so
    // renaming those rows changes what they test.
    const char* name;
    const char* key;      // the PlayerPrefs entry replaced, or null
    const char* entry;    // its stored JSON
    void (*prepare)(const std::filesystem::path& persistent);  // or null
    int errors;           // one per store that cannot be written
    const char* said;     // what the transcript says about it
};

// The entry is JSON whose string holds JSON again, hence the escaped quotes. The session count of
// 5 is what the tests start from: one more start makes it 6.
constexpr const char* kSoundRecord =
    R"({"string":"{\"_session\":5,\"_launchFirstTime\":1798419473,\"_isSendAttributions\":false,\"_appAllVersion\":[\"1.0.0\"]}"})";

class StoreFaultRun : public GameRun, public ::testing::WithParamInterface<StoreFault> {
protected:
    // A data folder of a player who accepted the terms and has played before.
    static engine::JsonValue SoundEntries() {
        // Gives the stored entries of a healthy player; a test replaces or adds a single one, so
        // that whatever else changes in the file is a loss.
        return engine::Json::Parse(std::string(R"({"termsOfUseAccepted":{"int":1},)") +
                                   R"("userService.device_id":{"string":"\"Desktop-kept\""},)" +
                                   R"("user-prefs-rates.rate_session_count":{"string":"3"},)" +
                                   R"("analytics.user_pref":)" + kSoundRecord + "}");
    }
    // Reads the file itself and not the engine's memory, so the checks see what was really saved.
    static engine::JsonValue Entries(const std::filesystem::path& persistent) {
        return engine::Json::Parse(engine::File::ReadAllText(persistent / "PlayerPrefs.json"))["entries"];
    }
};

// Writes a sound store, puts one fault into it, plays, and compares the file with what was there
// before. For a fault that costs an entry it then plays again on the repaired store.
TEST_P(StoreFaultRun, TheGamePlaysToItsEndAndLosesNothingSound) {
    const StoreFault& fault = GetParam();
    engine::testing::TempFolder root;
    const auto persistent = root.path() / "persistent";
    engine::JsonValue entries = SoundEntries();
    // Some keys, such as the one of the rate bonus, are not among the sound entries; for those
    // this adds an entry instead of replacing one.
    if (fault.key) entries[fault.key] = engine::Json::Parse(fault.entry);
    const std::string file = engine::Json::Dump(engine::JsonValue{{"format", 1}, {"entries", entries}});
    ASSERT_TRUE(engine::FileWriter::WriteAllText(persistent / "PlayerPrefs.json", file));
    // Comes after the write, since the functions that prepare a fault take the finished file away
    // and put something else in its place.
    if (fault.prepare) fault.prepare(persistent);
    const std::string name = fault.name, key = fault.key ? fault.key : "";
    // These two faults lie in the path and not in the store: the root is a file, or a folder below
    // a file, and no folder can be made there.
    if (name == "DataRootAFile") engine::Application::SetDataRoot((persistent / "PlayerPrefs.json").string());
    else if (name == "DataRootUnderAFile")
        engine::Application::SetDataRoot((persistent / "PlayerPrefs.json" / "deeper").string());
    else engine::Application::SetDataRoot(root.path().string());

    RunnerOptions options;
    options.pizza = "Robot";
    RunResult result = Run(options);
    EXPECT_EQ(result.gamesPlayed, 1) << transcript_;
    // The game is played to its end in every case; an error changes the verdict of the run but
    // does not stop it.
    EXPECT_EQ(result.errors, fault.errors) << transcript_;
    EXPECT_EQ(result.ok, fault.errors == 0);
    // Exactly once: a fault that is repeated at each access would fill the transcript, and one
    // that is not reported would go unnoticed.
    EXPECT_EQ(Count(fault.said), 1u) << fault.said << "\n" << transcript_;
    EXPECT_FALSE(Said("exception")) << transcript_;
    // The store may now be a folder, a pipe or an endless device, so it must not be read back:
    // opening the pipe could block, and the device has no end.
    if (fault.errors > 0) return;
    // When the terms entry is the bad one it is dropped, and the alert has to come again. The
    // parent then accepts, so the stored value is 1 in either case.
    if (key != "termsOfUseAccepted") {
        EXPECT_FALSE(Said("privacy alert")) << "the terms stay accepted";
    }

    const engine::JsonValue after = Entries(persistent);
    EXPECT_EQ(after["termsOfUseAccepted"], engine::Json::Parse(R"({"int":1})"));
    // A damaged identifier cannot be kept, so its own cases are left out; in the others the player
    // must remain the same device.
    if (key != "userService.device_id") {
        EXPECT_EQ(after["userService.device_id"], engine::Json::Parse(R"({"string":"\"Desktop-kept\""})"));
    }
    if (key != "analytics.user_pref") {
        const std::string record = after["analytics.user_pref"]["string"];
        // Counts the run just played: the sound record said 5. The comma after the 6 keeps a
        // number such as 60 from matching.
        EXPECT_NE(record.find("\"_session\":6,"), std::string::npos) << record;
    }
    // Reached only with a key and an entry, because the rows that have none expect errors and have
    // returned above.
    EXPECT_NE(after[key], engine::Json::Parse(fault.entry)) << "the bad value is not kept";
    EXPECT_TRUE(engine::File::Exists(persistent / "PlayerPrefs.json.damaged"));

    // The second game runs on the folder that the first one repaired, with a new output file as
    // Run requires.
    transcript_.clear();
    std::fclose(out_);
    out_ = std::tmpfile();
    EXPECT_TRUE(Run(options).ok) << transcript_;
    EXPECT_FALSE(Said("is damaged")) << "the bad value was not kept\n" << transcript_;
}

// A TEST_F on the parameterised fixture, for its helpers alone; it has no parameter, so GetParam
// must not be called here.
TEST_F(StoreFaultRun, TheCountOfStartsStaysAtItsHighest) {
    engine::testing::TempFolder root;
    const auto persistent = root.path() / "persistent";
    engine::JsonValue entries = SoundEntries();
    // 2147483647 is the largest 32-bit signed number, so adding the new start would overflow. The
    // count has to stay where it is, both in what is sent and in what is stored.
    entries["analytics.user_pref"] = engine::Json::Parse(
        R"({"string":"{\"_session\":2147483647,\"_launchFirstTime\":1798419473,\"_appAllVersion\":[\"1.0.0\"]}"})");
    ASSERT_TRUE(engine::FileWriter::WriteAllText(
        persistent / "PlayerPrefs.json", engine::Json::Dump(engine::JsonValue{{"format", 1}, {"entries", entries}})));
    engine::Application::SetDataRoot(root.path().string());
    RunnerOptions options;
    options.pizza = "Robot";
    EXPECT_TRUE(Run(options).ok) << transcript_;
    EXPECT_TRUE(Said("\"session\":2147483647")) << transcript_;
    const engine::JsonValue after = Entries(persistent);
    const std::string record = after["analytics.user_pref"]["string"];
    EXPECT_NE(record.find("\"_session\":2147483647,"), std::string::npos) << record;
}

// The file must go first, because a folder cannot be created where a file of that name stands.
void MakeFolder(const std::filesystem::path& persistent) {
    std::filesystem::remove(persistent / "PlayerPrefs.json");
    std::filesystem::create_directories(persistent / "PlayerPrefs.json");
}
// A pipe that nobody writes to blocks a plain open for reading, so a game that opened it without
// checking would hang here. The ASSERT needs a function that returns void, and its failure leaves
// this function but not the test.
void MakeFifo(const std::filesystem::path& persistent) {
    std::filesystem::remove(persistent / "PlayerPrefs.json");
    ASSERT_EQ(::mkfifo((persistent / "PlayerPrefs.json").c_str(), 0600), 0);
}
// The device gives zeros without end, so reading until the end of the file would never finish.
void LinkToDevZero(const std::filesystem::path& persistent) {
    std::filesystem::remove(persistent / "PlayerPrefs.json");
    std::filesystem::create_symlink("/dev/zero", persistent / "PlayerPrefs.json");
}
// Each link points to the other by a name relative to their folder, so following them never
// arrives at a file and the system gives up with an error.
void MakeLinkLoop(const std::filesystem::path& persistent) {
    std::filesystem::remove(persistent / "PlayerPrefs.json");
    std::filesystem::create_symlink("loop", persistent / "PlayerPrefs.json");
    std::filesystem::create_symlink("PlayerPrefs.json", persistent / "loop");
}

// Parts of the messages that the transcript must hold. They stop at the opening bracket because
// the reason that follows differs from fault to fault.
const char* const kDropped = "is damaged (";
const char* const kUnread = "could not be read (";
const char* const kUnwritten = "PlayerPrefs.json' could not be written (";

// The rows with a key spoil one value and expect no errors: wrong types, broken JSON, too deep
// nesting, and numbers outside their range, such as 1e10 for a 32-bit count. Where the reason
// matters, the row asks for its words instead of the general text. The rows without a key spoil
// the file or the root and expect errors. The last argument makes the row's name part of the
// test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultRun,
    ::testing::Values(
        StoreFault{"RateCountNotJson", "user-prefs-rates.rate_session_count", R"({"string":"abc"})", nullptr, 0,
                   kDropped},
        StoreFault{"RecordNotJson", "analytics.user_pref", R"({"string":"not json"})", nullptr, 0, kDropped},
        StoreFault{"SessionAString", "analytics.user_pref",
                   R"({"string":"{\"_session\":\"abc\",\"_launchFirstTime\":1798419473}"})", nullptr, 0, kDropped},
        StoreFault{"VersionsANumber", "analytics.user_pref", R"({"string":"{\"_session\":1,\"_appAllVersion\":5}"})",
                   nullptr, 0, kDropped},
        StoreFault{"RecordNestedTooDeep", "analytics.user_pref",
                   R"({"string":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"})",
                   nullptr, 0, "nested deeper than 128 levels"},
        StoreFault{"GiftFlagAString", "RateBonusData.MoreApps_RateBonus_AcceptTheGift", R"({"string":"\"yes\""})",
                   nullptr, 0, kDropped},
        StoreFault{"DeviceIdANumber", "userService.device_id", R"({"string":"12345"})", nullptr, 0, kDropped},
        StoreFault{"DeviceIdAnObject", "userService.device_id", R"({"string":"{}"})", nullptr, 0, kDropped},
        StoreFault{"EnterCountNull", "user-prefs-rates.mini_game_enter_count", R"({"string":"null"})", nullptr, 0,
                   kDropped},
        StoreFault{"SessionNegative", "analytics.user_pref", R"({"string":"{\"_session\":-1}"})", nullptr, 0,
                   "a negative count of starts"},
        StoreFault{"SessionAboveTheRange", "analytics.user_pref", R"({"string":"{\"_session\":1e10}"})", nullptr, 0,
                   "10000000000.0 is out of the range"},
        StoreFault{"RateCountAboveTheRange", "user-prefs-rates.rate_session_count", R"({"string":"1e20"})", nullptr,
                   0, "1e+20 is out of the range"},
        StoreFault{"TermsAboveTheRange", "termsOfUseAccepted", R"({"int":18446744073709551615})", nullptr, 0,
                   "not a 32-bit whole number"},
        StoreFault{"FirstStartOutOfRange", "analytics.user_pref",
                   R"({"string":"{\"_session\":1,\"_launchFirstTime\":99999999999999999}"})", nullptr, 0,
                   "Valid values are between"},
        StoreFault{"TermsABool", "termsOfUseAccepted", R"({"bool":true})", nullptr, 0, kDropped},
        StoreFault{"PrefsAFolder", nullptr, nullptr, MakeFolder, 1, kUnread},
        StoreFault{"PrefsAFifo", nullptr, nullptr, MakeFifo, 1, kUnread},
        StoreFault{"PrefsALinkToDevZero", nullptr, nullptr, LinkToDevZero, 1, kUnread},
        StoreFault{"PrefsALinkLoop", nullptr, nullptr, MakeLinkLoop, 1, kUnread},
        StoreFault{"DataRootAFile", nullptr, nullptr, nullptr, 2, kUnwritten},
        StoreFault{"DataRootUnderAFile", nullptr, nullptr, nullptr, 2, kUnwritten}),
    [](const ::testing::TestParamInfo<StoreFault>& info) { return std::string(info.param.name); });

// A seed whose first game is dreamy or restless, on the pizza with a face stage
// and on the ice cream: between them every kind of stage there is.
struct MoodGame {
    // A name that begins with "Restless" also switches on the checks for the home and skip
    // buttons.
    const char* name;
    unsigned long long seed;
    const char* pizza;
    // Texts for MissingInOrder; other lines may stand between them.
    std::vector<std::string> inOrder;
    std::vector<std::string> followedToTheEnd;  // stages the dreamy child played by the hand alone
};

class MoodRun : public GameRun, public ::testing::WithParamInterface<MoodGame> {};

const char* const kFollowed = "child drags along the hint hand's path";

// Checks three things of a game: that the expected lines come in order, that time never runs
// backwards, and, for the stages listed, that the child did nothing but follow the hint hand.
TEST_P(MoodRun, TheChildPlaysThePizzaToItsEndInItsMood) {
    const MoodGame& game = GetParam();
    RunnerOptions options;
    options.pizza = game.pizza;
    options.seed = game.seed;
    RunResult result = Run(options);
    EXPECT_TRUE(result.ok) << transcript_;
    EXPECT_EQ(MissingInOrder(game.inOrder), std::nullopt) << transcript_;
    EXPECT_EQ(FirstOutOfTimeOrder(), std::nullopt) << "lines are said in time order";
    for (const std::string& stage : game.followedToTheEnd) {
        const std::string within = Within(stage);
        // Demands at least one followed path, since the loop below would also pass for a stage in
        // which the child did nothing.
        EXPECT_NE(within.find(kFollowed), std::string::npos) << stage << "\n" << transcript_;
        // Nothing the child did there but what the hand showed.
        auto byTheHand = [&within](std::size_t at) {
            // Compares at the exact position, so the action must begin with one of the two texts
            // and not merely contain it somewhere later.
            for (const std::string line : {kFollowed, "child taps where the hint hand tapped"})
                if (within.compare(at, line.size(), line) == 0) return true;
            return false;
        };
        // "] child " is the end of a time stamp with an action of the child behind it, so lines
        // about the hint hand are not looked at. The position plus 2 skips the bracket and the
        // space and points at "child".
        for (std::size_t at = within.find("] child "); at != std::string::npos; at = within.find("] child ", at + 1))
            EXPECT_TRUE(byTheHand(at + 2)) << stage << ": " << within.substr(at, within.find('\n', at) - at);
    }
    if (std::string(game.name).starts_with("Restless")) {
        // The restless child leaves one game by the home button and starts the same pizza again. A
        // count of 1 shows that it does not leave the second one too, and "1 of 1 games played"
        // that the abandoned game is not counted.
        EXPECT_EQ(Count("home pressed"), 1u) << "the new game is played to its end";
        EXPECT_EQ(Count("skip pressed"), 1u);
    }
}

// Seed 3 makes the first game dreamy and seed 0 makes it restless. Halloween has the icon 7 and
// Arctic the icon 6, counted from 0 in menu order. Texts that end in an underscore, such as
// "Topping_", accept any item of that kind, so the lists do not depend on which one is drawn. A
// new order of stages or a new wording of the lines has to be followed here.
INSTANTIATE_TEST_SUITE_P(
    Moods, MoodRun,
    ::testing::Values(
        MoodGame{"DreamyWithAFace", 3, "Halloween",
                 {"the child is dreamy", "preparation stage started", "the hint hand drags Ingredient_Flour to ",
                  kFollowed, "the hint hand moves Spoon round and back", kFollowed, "preparation stage completed",
                  "the hint hand moves RollingPin round and back", kFollowed, "dough stage completed",
                  "the hint hand drags CutIngredient_", kFollowed, "the hint hand drags Knife to ", kFollowed,
                  "cutting stage completed", "the hint hand drags SauceIngredient_", kFollowed,
                  "the hint hand drags SauceSpoon to ", kFollowed, "sauce stage completed",
                  "the hint hand drags FacePart_Halloween_", kFollowed, "face stage completed",
                  "the hint hand drags Topping_", kFollowed, "final stage completed",
                  "done: 1 of 1 games played, 0 errors"},
                 {"preparation stage", "dough stage", "cutting stage", "face stage"}},
        MoodGame{"DreamyIceCream", 3, "Arctic",
                 {"the child is dreamy", "the hint hand taps FlavourSelectionPanel",
                  "child taps where the hint hand tapped", "the hint hand drags Ingredient_", kFollowed,
                  "the hint hand moves ElectricMixer round and back", "preparation stage completed",
                  "the hint hand drags WaffleSpoon to DoughPlate", kFollowed, "dough stage completed",
                  "the hint hand drags SauceIngredient_", kFollowed, "the hint hand drags CheeseGrater to ",
                  kFollowed, "sauce stage completed", "the hint hand drags IceCreamSpoon to IceCreamBowl", kFollowed,
                  "the hint hand drags Topping_", kFollowed, "final stage completed",
                  "done: 1 of 1 games played, 0 errors"},
                 {"preparation stage"}},
        MoodGame{"RestlessWithAFace", 0, "Halloween",
                 {"the child is restless", "preparation stage completed", "dough stage started",
                  "child is restless and leaves the dough stage", "home pressed", "dough stage left",
                  "child taps pizza icon 7", "preparation stage started", "preparation stage completed",
                  "dough stage completed", "child is restless and skips the cutting stage", "skip pressed",
                  "cutting stage completed", "sauce stage completed", "face stage completed", "final stage completed",
                  "done: 1 of 1 games played, 0 errors"},
                 {}},
        MoodGame{"RestlessIceCream", 0, "Arctic",
                 {"the child is restless", "child chooses the ", "preparation stage completed", "dough stage started",
                  "child is restless and leaves the dough stage", "home pressed", "child taps pizza icon 6",
                  "child chooses the ", "preparation stage completed", "dough stage completed",
                  "child is restless and skips the sauce stage", "skip pressed", "sauce stage completed",
                  "child spoons ice cream from the bowl onto the waffle", "final stage completed",
                  "done: 1 of 1 games played, 0 errors"},
                 {}}),
    [](const ::testing::TestParamInfo<MoodGame>& info) { return std::string(info.param.name); });

// What each random source gives first after seeding.
struct Draws {
    // The generated comparison covers all three values, so two draws are equal only if every
    // source repeated itself.
    float shared;
    std::string guid;
    int perCall;
    bool operator==(const Draws&) const = default;
};
Draws DrawAfterSeeding(unsigned long long seed) {
    // Seeding comes before the first draw. The values in the braces are then drawn from left to
    // right, so the order is the same in each call.
    SeedRandomSources(seed);
    return {engine::Random::value(), engine::Guid::NewSortKey().ToString(), engine::SystemRandom().Next()};
}

TEST_F(GameRun, EveryRandomSourceTakesTheWhole64BitSeed) {
    EXPECT_EQ(DrawAfterSeeding(1), DrawAfterSeeding(1));
    // 2^32 + 1 has the same lower 32 bits as 1. A source that cut the seed to 32 bits would start
    // alike for both, so each of the three is compared on its own.
    const Draws one = DrawAfterSeeding(1), aliased = DrawAfterSeeding((1ull << 32) + 1);
    EXPECT_NE(one.shared, aliased.shared);
    EXPECT_NE(one.guid, aliased.guid);
    EXPECT_NE(one.perCall, aliased.perCall);
    // 2^64 - 1 and 2^63 both lie above the largest signed 64-bit number; a source that limited the
    // seed to that range would treat them as the same seed.
    const Draws top = DrawAfterSeeding(18446744073709551615ull), high = DrawAfterSeeding(1ull << 63);
    EXPECT_NE(top.shared, high.shared);
    EXPECT_NE(top.perCall, high.perCall);
}

}  // namespace
}  // namespace runner
