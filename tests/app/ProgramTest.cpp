// pizza-game as a process: how each way a run can end shows on the outside (an
// exit code and a line on standard error), and two games on one data folder.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DataFolderLock.h"
#include "ProcessSetup.h"
#include "engine/async/PlayerLoop.h"
#include "engine/scene/Application.h"
#include "engine/storage/StorageTestSupport.h"

extern char** environ;

namespace runner {
namespace {

using engine::testing::TempFolder;

enum class Output { File, Full, Closed };

struct Launch {
    std::vector<std::string> arguments;
    // Variables to set ("" removes one); the rest of the environment is kept.
    std::map<std::string, std::string> environment;
    Output output = Output::File;
    bool noFileSize = false;  // ulimit -f 0
};

struct Process {
    pid_t pid = -1;
    int errors = -1;  // the read end of its standard error
};

struct Ended {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string errors;
};

class Program : public ::testing::Test {
protected:
    // Starts pizza-game; the transcript goes to transcriptPath().
    Process Start(const Launch& launch) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            if (!launch.environment.count(text.substr(0, text.find('=')))) environment.push_back(text);
        }
        for (const auto& [name, value] : launch.environment)
            if (!value.empty()) environment.push_back(name + "=" + value);
        std::vector<std::string> arguments{PIZZA_GAME_PROGRAM};
        arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
        std::vector<char*> argv, envp;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string transcript = transcriptPath();

        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {  // only calls that are safe between fork and exec
            const int out = launch.output == Output::File   ? ::open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                            : launch.output == Output::Full ? ::open("/dev/full", O_WRONLY)
                                                            : -1;
            if (out >= 0) ::dup2(out, STDOUT_FILENO);
            else ::close(STDOUT_FILENO);
            ::dup2(pipeEnds[1], STDERR_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            if (out > STDERR_FILENO) ::close(out);
            if (launch.noFileSize) {
                const rlimit none{0, 0};
                ::setrlimit(RLIMIT_FSIZE, &none);
            }
            ::signal(SIGXFSZ, SIG_DFL);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        return Process{pid, pipeEnds[0]};
    }

    static Ended Wait(const Process& process) {
        Ended ended;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(process.errors, buffer, sizeof buffer)) > 0) ended.errors.append(buffer, static_cast<std::size_t>(n));
        ::close(process.errors);
        int status = 0;
        ::waitpid(process.pid, &status, 0);
        if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
        return ended;
    }

    Ended Run(const Launch& launch) { return Wait(Start(launch)); }

    std::string transcriptPath() const { return (output_.path() / "transcript.txt").string(); }
    std::string Transcript() const {
        std::ifstream in(transcriptPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder output_;
};

// Each kind of ending: the exit code (0 played, 1 failed, 2 the command line),
// and one line on standard error that says why.
TEST_F(Program, EveryEndingIsAnExitCodeAndALine) {
    TempFolder scratch;
    const std::string aFile = (scratch.path() / "a-file").string();
    std::ofstream(aFile) << "not a folder";
    const std::map<std::string, std::string> nowhere{
        {"HOME", ""}, {"XDG_DATA_HOME", ""}, {"PIZZA_DATA_DIR", ""}, {"TMPDIR", aFile}};
    struct Case {
        const char* name;
        Launch launch;
        int exitCode;
        const char* says;  // on standard error; "" for nothing
    };
    const std::vector<Case> cases{
        {"a sound run", {{"--pizza", "Robot"}, {}}, 0, ""},
        // The command line is read before anything looks for a folder.
        {"an unknown pizza, with nowhere for the data",
         {{"--pizza", "Nope"}, nowhere},
         2,
         "pizza-game: unknown pizza kind 'Nope'; the kinds are Classic, Sea, Candy, Robot, Hawaii, Fantasy, Arctic, "
         "Halloween, Animals\n"},
        {"a repeated option", {{"--seed", "1", "--seed", "2"}, {}}, 2, "pizza-game: --seed is given more than once\n"},
        {"nowhere for the data (TMPDIR a file)",
         {{"--pizza", "Robot"}, nowhere},
         1,
         "pizza-game: there is no folder for the player's data: set PIZZA_DATA_DIR (or HOME or XDG_DATA_HOME), or "
         "make TMPDIR name a folder\n"},
        {"a full output",
         {{"--pizza", "Robot"}, {}, Output::Full},
         1,
         "pizza-game: the transcript cannot be written: No space left on device\n"},
        {"a closed output",
         {{"--pizza", "Robot"}, {}, Output::Closed},
         1,
         "pizza-game: the transcript cannot be written: standard output is closed\n"},
        // Not killed without a word by SIGXFSZ: the writes fail and are reported.
        {"a file size limit of 0", {{"--pizza", "Robot"}, {}, Output::File, true}, 1, "pizza-game: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        Launch launch = c.launch;
        launch.environment.try_emplace("PIZZA_DATA_DIR", data.path().string());
        const Ended ended = Run(launch);
        EXPECT_EQ(ended.signal, 0);
        EXPECT_EQ(ended.exitCode, c.exitCode) << ended.errors;
        if (*c.says == '\0')
            EXPECT_EQ(ended.errors, "");
        else
            EXPECT_EQ(ended.errors.rfind(c.says, 0), 0u) << ended.errors;
    }
}

// A second game on a folder in use says so and leaves; a game that is killed
// leaves no lock behind.
TEST_F(Program, ADataFolderIsUsedByOneGameAtATime) {
    TempFolder data;
    const std::map<std::string, std::string> folder{{"PIZZA_DATA_DIR", data.path().string()}};
    const Process first = Start({{"--all", "--realtime"}, folder});
    struct KillOnFailure {  // a real-time game would play on for a quarter of an hour
        pid_t pid;
        ~KillOnFailure() {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
        }
    } guard{first.pid};
    // It holds the folder once it has saved its first preferences.
    const auto saved = data.path() / "persistent" / "PlayerPrefs.json";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!std::filesystem::exists(saved) && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    ASSERT_TRUE(std::filesystem::exists(saved));

    const Ended second = Run({{"--pizza", "Robot"}, folder});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.errors, "pizza-game: the data folder '" + data.path().string() +
                                 "' is in use by another game; wait for it to end, or give this one a folder of its "
                                 "own with PIZZA_DATA_DIR\n");

    ::kill(first.pid, SIGKILL);
    guard.pid = -1;
    EXPECT_EQ(Wait(first).signal, SIGKILL);
    const Ended third = Run({{"--pizza", "Robot"}, folder});
    EXPECT_EQ(third.exitCode, 0) << third.errors;
    EXPECT_NE(Transcript().find("done: 1 of 1 games played"), std::string::npos) << Transcript();
}

// The lock is the kernel's: it holds against another open of the same file,
// also within one process, and goes with its holder.
TEST(DataFolderLock, HoldsUntilItsHolderGoes) {
    TempFolder data;
    {
        DataFolderLock first(data.path().string());
        EXPECT_FALSE(first.inUse());
        EXPECT_TRUE(DataFolderLock(data.path().string()).inUse());
    }
    EXPECT_FALSE(DataFolderLock(data.path().string()).inUse());
    // A folder where no lock file can be made is one nobody can save into: not in use.
    EXPECT_FALSE(DataFolderLock("/proc/pizza-game-cannot-be-here").inUse());
}

#if defined(__SANITIZE_ADDRESS__)
#define PIZZA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIZZA_ASAN 1
#endif
#endif

// A failed allocation inside a frame ends the program with a line and exit 1,
// whoever would have caught it: here the player loop, which logs what an action
// throws and drops the action (and a game waiting on it would wait forever).
TEST(ProcessSetupDeathTest, AnAllocationThatFailsInAFrameEndsTheRunWithALine) {
#ifdef PIZZA_ASAN
    GTEST_SKIP() << "AddressSanitizer's allocator reports a failed allocation itself";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetUpProcess();
            engine::PlayerLoop::AddAction(engine::PlayerLoopTiming::Update, [] {
                static volatile std::size_t size = std::numeric_limits<std::size_t>::max() / 4;
                void* volatile kept = ::operator new(size);
                ::operator delete(kept);
                return false;
            });
            engine::Application::Frame(engine::Application::DefaultStep);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "pizza-game: out of memory: an allocation failed, the run stops here");
#endif
}

}  // namespace
}  // namespace runner
