/*
 * Plays a popup's show and hide on a simulated clock and checks the panel's height, the backdrop's
 * alpha and the order of the hooks. The fixture builds a panel and a backdrop under an inactive
 * root, wires both into the popup and only then activates it. The tests call Show or Hide, let the
 * driver run part of the animation and look at the state in between, so their times depend on the
 * popup's delays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"
#include "moreappsratebonus/Popups/BaseSimplePopup.h"

namespace MoreAppsRateBonus {
namespace {

// A popup that writes down its hooks.
class JournalPopup : public BaseSimplePopup {
public:
    std::vector<std::string> journal;

protected:
    void OnShowStart() override { journal.push_back("show start"); }
    void OnShowEnd() override { journal.push_back("show end"); }
    void OnHideStart() override { journal.push_back("hide start"); }
    void OnHideEnd() override { journal.push_back("hide end"); }
};

struct PopupFixture : ::testing::Test {
    engine::testing::FrameDriver driver;
    JournalPopup* popup = nullptr;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* backdrop = nullptr;

    PopupFixture() {
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Popup");
        // The root stays off until the popup's fields are set, so the popup wakes with its panel
        // and backdrop in place and can move the panel to the hidden position.
        root->SetActive(false);
        panel = engine::GameObject::Create<engine::RectTransform>("Content", root->transform());
        panel->SetActive(false);
        backdrop = engine::GameObject::Create<engine::RectTransform>("Backdrop", root->transform())
                       ->AddComponent<engine::CanvasGroup>();
        backdrop->blocksRaycasts = false;
        popup = root->AddComponent<JournalPopup>();
        popup->_content = static_cast<engine::RectTransform*>(panel->transform());
        popup->_fadeScreen = backdrop;
        root->SetActive(true);
    }
    float PanelY() const { return panel->transform()->localPosition().y; }
};

TEST_F(PopupFixture, AShowFadesTheBackdropInAndRaisesThePanelAfterADelay) {
    EXPECT_FLOAT_EQ(PanelY(), -2048.0f) << "placed at the hidden position when it wakes";
    popup->Show();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(backdrop->blocksRaycasts);
    driver.RunFor(0.05f);
    EXPECT_FLOAT_EQ(PanelY(), -2048.0f) << "the move waits 0.1 s";
    EXPECT_GT(backdrop->alpha, 0.0f);
    // 0.05 + 0.27 = 0.32 s: the fade is over, but the move, which began at 0.1 s, still has a way
    // to go. It is done by 0.42 s, and the end hook waits for it.
    driver.RunFor(0.27f);
    EXPECT_FLOAT_EQ(backdrop->alpha, 1.0f) << "faded in after 0.3 s";
    EXPECT_LT(PanelY(), 0.0f);
    EXPECT_EQ(popup->journal, (std::vector<std::string>{"show start"}));
    driver.RunFor(0.1f);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
    EXPECT_EQ(popup->journal, (std::vector<std::string>{"show start", "show end"}));
}

TEST_F(PopupFixture, AHideOfANeverShownPopupStillRunsItsHooksAndSwitchesThePanelOff) {
    panel->SetActive(true);
    popup->Hide();
    EXPECT_FALSE(backdrop->blocksRaycasts);
    driver.RunFor(0.45f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(backdrop->alpha, 0.0f);
    EXPECT_EQ(popup->journal, (std::vector<std::string>{"hide start", "hide end"}));
}

TEST_F(PopupFixture, AShowDuringAHideStartsFromWhereThePanelIsAndStaysShown) {
    popup->Show();
    driver.RunFor(0.5f);
    popup->Hide();
    driver.RunFor(0.25f);
    const float alpha = backdrop->alpha;
    const float y = PanelY();
    // If the hide had not moved the panel yet, the later check that the panel waits would prove
    // nothing.
    ASSERT_LT(y, 0.0f);
    popup->Show();
    driver.Step();
    EXPECT_GT(backdrop->alpha, alpha) << "fades in from where the hide left it";
    // One frame may add less than 0.2, which keeps the fade gradual.
    EXPECT_LT(backdrop->alpha, alpha + 0.2f);
    EXPECT_FLOAT_EQ(PanelY(), y) << "the panel waits where it is";
    driver.RunFor(0.5f);
    EXPECT_TRUE(panel->activeSelf()) << "the killed hide does not switch the panel off";
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
    EXPECT_EQ(popup->journal.back(), "show end");
    EXPECT_EQ(std::count(popup->journal.begin(), popup->journal.end(), "hide end"), 0);
}

}  // namespace
}  // namespace MoreAppsRateBonus
