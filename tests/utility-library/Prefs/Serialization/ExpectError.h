#pragma once
// Test helper: `run` must raise the codec error E, and where the error has a
// fixed text (message not null), that text.
#include <gtest/gtest.h>

namespace OstrelCore::Utils::Prefs::Serialization::Testing {

template <class E, class F>
void ExpectError(F&& run, const char* message) {
    try {
        run();
        ADD_FAILURE() << "no error raised";
    } catch (const E& e) {
        if (message) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace OstrelCore::Utils::Prefs::Serialization::Testing
