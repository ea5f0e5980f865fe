#include <gtest/gtest.h>

#include "RunnerOptions.h"

namespace runner {
namespace {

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

TEST(RunnerOptions, RefusesBadArgumentsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    for (const Case& c : std::vector<Case>{{{"--pizza"}, "--pizza needs"},
                                           {{"--seed", "x"}, "--seed needs"},
                                           {{"--seed", "-1"}, "--seed needs"},
                                           {{"--max-seconds", "0"}, "--max-seconds needs"},
                                           {{"--all", "--pizza", "Sea"}, "exclude"},
                                           {{"--fast"}, "unknown option '--fast'"}}) {
        auto r = ParseOptions(c.args);
        ASSERT_TRUE(r.error) << c.reason;
        EXPECT_NE(r.error->find(c.reason), std::string::npos) << *r.error;
    }
}

}  // namespace
}  // namespace runner
