/*
 * Hands argument lists straight to ParseOptions, without starting a process, and checks what comes
 * back: the filled options, or an error whose text names the reason. The refusals cover missing
 * values, repeated and conflicting options, unknown names, and numbers that are malformed or out
 * of range.
 */
#include <gtest/gtest.h>

#include "RunnerOptions.h"

namespace runner {
namespace {

// --all cannot join this list because it excludes --pizza, so the test checks that it stays false
// when not given.
TEST(RunnerOptions, ReadsEveryOption) {
    auto r = ParseOptions({"--pizza", "Sea", "--seed", "42", "--max-seconds", "120.5", "--verbose", "--realtime"});
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.options.pizza, "Sea");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_FLOAT_EQ(r.options.maxSeconds, 120.5f);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_TRUE(r.options.realtime);
    EXPECT_FALSE(r.options.all);
}

// Each reason is a fragment looked for inside the message, not the whole text. Repeating an option
// is refused even with the same value, as with Sea twice, and -h counts as --help, so giving both
// is a repeat reported under the long name.
TEST(RunnerOptions, RefusesBadArgumentsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    for (const Case& c : std::vector<Case>{{{"--pizza"}, "--pizza needs"},
                                           {{"--seed"}, "--seed needs"},
                                           {{"--max-seconds"}, "--max-seconds needs"},
                                           {{"--all", "--pizza", "Sea"}, "exclude"},
                                           {{"--fast"}, "unknown option '--fast'"},
                                           {{"--pizza", "Nope"},
                                            "unknown pizza kind 'Nope'; the kinds are Classic, Sea, Candy, Robot, "
                                            "Hawaii, Fantasy, Arctic, Halloween, Animals"},
                                           {{"--pizza", "sea"}, "unknown pizza kind 'sea'"},
                                           // The last one does not silently win.
                                           {{"--seed", "1", "--seed", "2"}, "--seed is given more than once"},
                                           {{"--pizza", "Sea", "--pizza", "Sea"}, "--pizza is given more than once"},
                                           {{"--verbose", "--all", "--verbose"}, "--verbose is given more than once"},
                                           {{"-h", "--help"}, "--help is given more than once"}}) {
        auto r = ParseOptions(c.args);
        // Has to be an ASSERT: the next line dereferences the error, which must not happen when
        // there is none.
        ASSERT_TRUE(r.error) << c.reason;
        EXPECT_NE(r.error->find(c.reason), std::string::npos) << *r.error;
    }
}

// A seed is a whole decimal number that fits 64 bits, and nothing that merely
// converts to one.
TEST(RunnerOptions, SeedsAreWholeDecimalNumbersOf64Bits) {
    // 18446744073709551616 is 2 to the power 64, one more than the largest seed. Signs, spaces,
    // hexadecimal and exponents are refused even where the value would fit, as 1e3 would.
    for (const char* bad : {"1.5", "0x1", "nan", "inf", "18446744073709551616", "-1", " 5", "5 ", "+5", "1e-50", "1e3",
                            ""}) {
        auto r = ParseOptions({"--seed", bad});
        ASSERT_TRUE(r.error) << "'" << bad << "'";
        // The message quotes the argument unchanged, so the stray space in " 5" stays visible
        // between the quotes.
        EXPECT_NE(r.error->find("--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(bad) +
                                "'"),
                  std::string::npos)
            << *r.error;
    }
    EXPECT_EQ(ParseOptions({"--seed", "0"}).options.seed, 0u);
    EXPECT_EQ(ParseOptions({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615ull);
}

TEST(RunnerOptions, MaxSecondsIsAFiniteNumberAboveZero) {
    // 1e-50 and 1e39 are finite doubles but 0 and infinity as the clock's float.
    for (const char* bad : {"0", "-1", "nan", "inf", "-inf", "1e-50", "1e39", " 5", "5s", "0x10", ""}) {
        auto r = ParseOptions({"--max-seconds", bad});
        ASSERT_TRUE(r.error) << "'" << bad << "'";
        EXPECT_NE(r.error->find("--max-seconds needs a finite number of seconds above 0, not '" + std::string(bad) + "'"),
                  std::string::npos)
            << *r.error;
    }
    EXPECT_FLOAT_EQ(ParseOptions({"--max-seconds", "0.25"}).options.maxSeconds, 0.25f);
    // Exponent form is accepted here, although a seed written the same way is refused.
    EXPECT_FLOAT_EQ(ParseOptions({"--max-seconds", "1e3"}).options.maxSeconds, 1000.0f);
}

}  // namespace
}  // namespace runner
