/*
 * Checks that a formatted error fills its placeholder and reaches the added sinks in the order
 * they were added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

TEST(Debug, FormatsPositionalPlaceholdersAndReachesEverySinkInOrder) {
    Debug::SetConsoleEnabled(false);
    std::vector<std::string> seen;
    auto a = Debug::AddSink([&](const LogEntry& e) { seen.push_back("a:" + e.message); });
    auto b = Debug::AddSink([&](const LogEntry& e) { seen.push_back("b:" + e.message); });
    Debug::LogErrorFormat("Signal already registered for type {0}", "X.Y");
    // Both sinks write to a local vector, so they have to be removed before it goes out of scope.
    Debug::RemoveSink(a);
    Debug::RemoveSink(b);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Signal already registered for type X.Y",
                                              "b:Signal already registered for type X.Y"}));
}

}  // namespace
}  // namespace engine
