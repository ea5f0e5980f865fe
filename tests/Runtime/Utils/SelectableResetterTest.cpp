/*
 * Builds a small panel of buttons and checks which of them the resetter collects and which it
 * switches off and on when the application loses focus. CountingButton writes its object's name to
 * the fixture's list whenever it is enabled, so that list shows which buttons were reset and in
 * what order.
 */
#include "Runtime/Utils/SelectableResetter.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Button.h"

namespace PizzaGame::Utils {
namespace {

using ::testing::ElementsAre;

// A button that writes down every time it is switched back on.
class CountingButton : public engine::Button {
public:
    std::vector<std::string>* log = nullptr;
    void OnEnable() override {
        engine::Button::OnEnable();
        // The log is still null while AddComponent runs, because MakeButton sets it afterwards; an
        // enable during creation is therefore skipped.
        if (log) log->push_back(gameObject()->name);
    }
};

class SelectableResetterTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver device{driver};
    std::vector<std::string> enabled;
    engine::GameObject* panel = engine::GameObject::Create("panel");
    SelectableResetter* resetter = panel->AddComponent<SelectableResetter>();

    CountingButton* MakeButton(const char* name, engine::Transform* parent) {
        auto* button = engine::GameObject::Create(name, parent)->AddComponent<CountingButton>();
        button->log = &enabled;
        return button;
    }
};

TEST_F(SelectableResetterTest, ChildrenAreCollectedDescendantsFirstAndTheObjectItselfIsLeftOut) {
    // The panel gets a button of its own to show that it is not collected with its children.
    panel->AddComponent<engine::Button>();
    CountingButton* play = MakeButton("play", panel->transform());
    CountingButton* playIcon = MakeButton("play icon", play->transform());
    CountingButton* next = MakeButton("next", panel->transform());
    resetter->FindButtonsInChildren();
    // Children come before their parent and siblings keep their order: play icon, play, next.
    ASSERT_EQ(resetter->_selectables.size(), 3u);
    EXPECT_EQ(resetter->_selectables[0].get(), playIcon);
    EXPECT_EQ(resetter->_selectables[1].get(), play);
    EXPECT_EQ(resetter->_selectables[2].get(), next);
}

TEST_F(SelectableResetterTest, LosingFocusSwitchesEveryLiveActiveEnabledButtonOffAndOnAgain) {
    CountingButton* kept = MakeButton("kept", panel->transform());
    CountingButton* hidden = MakeButton("hidden", panel->transform());
    CountingButton* disabled = MakeButton("disabled", panel->transform());
    CountingButton* destroyed = MakeButton("destroyed", panel->transform());
    resetter->FindButtonsInChildren();
    // The states change after the collection, so the resetter still holds all four buttons and has
    // to sort them out when the focus goes.
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    engine::Object::Destroy(destroyed->gameObject());
    // The frame lets the destruction take effect; the log is then cleared so that it holds just
    // what the focus changes cause.
    driver.Step();
    enabled.clear();

    device.Focus(true);
    EXPECT_TRUE(enabled.empty()) << "regaining the focus does nothing";
    device.Focus(false);
    EXPECT_THAT(enabled, ElementsAre("kept"));
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

}  // namespace
}  // namespace PizzaGame::Utils
