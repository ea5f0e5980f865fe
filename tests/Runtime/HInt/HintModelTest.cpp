// When the game's hint state lets an expiry or a run of wrong actions show a hint.
#include "Runtime/HInt/HintModel.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace PizzaGame::HInt {
namespace {

// Tallies of the model's events, all starting at zero, so that a test sees a missing raise or a
// second one as a wrong number.
struct Raised {
    int show = 0, hide = 0, wrong = 0, inactive = 0;
};

TEST(HintModel, AnExpiryShowsAnInactivityHintOnlyWhenNothingStandsInTheWay) {
    struct Case {
        std::string name;
        std::function<void(HintModel&)> arrange;
        bool shows;
    };
    // Every blocked case but one first enables hints and then adds a single obstacle, so a failure
    // points at that obstacle.
    const Case cases[] = {
        {"allowed and idle", [](HintModel& m) { m.EnableHint(); }, true},
        {"never enabled", [](HintModel&) {}, false},
        {"a request under way", [](HintModel& m) { m.EnableHint(), m.SetHintActiveState(true); }, false},
        {"the tutorial shows", [](HintModel& m) { m.EnableHint(), m.SetTutorialState(true); }, false},
        {"something dragged", [](HintModel& m) { m.EnableHint(), m.IncreaseDraggingObjectCount(); }, false},
        {"disabled again", [](HintModel& m) { m.EnableHint(), m.DisableHint(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintModel model;
        c.arrange(model);
        // Both handlers append to one string, so a single comparison checks which events came and
        // in what order: ShowHint before ShowInactiveHint, and an empty string where the expiry is
        // blocked.
        std::string order;
        model.ShowHint.Add([&] { order += "show "; });
        model.ShowInactiveHint.Add([&] { order += "inactive "; });
        model.OnTimerComplete();
        EXPECT_EQ(order, c.shows ? "show inactive " : "");
        EXPECT_EQ(model.IsInactiveHintShown(), c.shows);
    }
}

TEST(HintModel, AWrongActionHidesAnInactivityHintAndTheFifthCountedOneShowsAHint) {
    HintModel model;
    Raised raised;
    model.ShowHint.Add([&] { ++raised.show; });
    model.HideHint.Add([&] { ++raised.hide; });
    model.ShowWrongActionHint.Add([&] { ++raised.wrong; });
    model.EnableHint();
    model.OnTimerComplete();
    ASSERT_EQ(raised.show, 1);

    model.WrongAction();  // hides the inactivity hint, and counts
    EXPECT_EQ(raised.hide, 1);
    EXPECT_FALSE(model.IsInactiveHintShown());
    // The action that hid the hint was number one, so these three make four, and the next is the
    // fifth, which raises the event and sets the count back to zero.
    for (int i = 0; i < 3; ++i) model.WrongAction();
    EXPECT_EQ(raised.wrong, 0);
    model.WrongAction();
    // One show came from the expiry and one from the fifth wrong action.
    EXPECT_EQ(raised.show, 2);
    EXPECT_EQ(raised.wrong, 1);
    EXPECT_EQ(model.CurrentWrongActionCount(), 0);

    model.SetTutorialState(true);
    // Six would be enough to reach the limit of five if the tutorial let them count.
    for (int i = 0; i < 6; ++i) model.WrongAction();
    EXPECT_EQ(raised.wrong, 1) << "nothing counts during the tutorial";
    model.RightAction();
    EXPECT_FALSE(model.IsTutorialShown());
    EXPECT_EQ(raised.hide, 2);
}

}  // namespace
}  // namespace PizzaGame::HInt
