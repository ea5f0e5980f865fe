// The main of every test program: the tests run as the game does, with its
// identity, its module name and its content folder; but never on the player's
// own data folder. Each test program keeps the player's data in a fresh folder of
// its own, removed when it ends, so that what a game played on this machine
// stored there (a language, counters, popups' state) changes no test, and test
// programs running side by side do not share one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "GameIdentity.h"

namespace {

std::string testDataRoot;

// Also at a test's own exit() (a death test's child runs this main too).
void RemoveTestDataRoot() {
    std::error_code ignored;
    if (!testDataRoot.empty()) std::filesystem::remove_all(testDataRoot, ignored);
}

bool MakeTestDataRoot() {
    std::error_code missing;
    const auto temporary = std::filesystem::temp_directory_path(missing);
    std::string pattern = ((missing ? std::filesystem::path("/tmp") : temporary) / "pizza-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    testDataRoot = pattern;
    std::atexit(RemoveTestDataRoot);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Content::ApplyGameIdentity();  // first: InitGoogleTest makes the values of parameterised tests
    if (!MakeTestDataRoot()) {
        std::fprintf(stderr, "cannot make a data folder for the tests in the temporary folder\n");
        return 1;
    }
    engine::Application::SetDefaultDataRoot(testDataRoot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
