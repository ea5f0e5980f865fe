// The authored parents' area in the overlay and the privacy alert of the menu.
#include <gtest/gtest.h>

#include <string>

#include "ParentalZone/Runtime/DefaultScreen.h"
#include "ParentalZone/Runtime/ForParentScreen.h"
#include "ParentalZone/Runtime/ForParentsParentGateScreen.h"
#include "ParentalZone/Runtime/LanguageChanger.h"
#include "PrivacyPolicy/PrivacyPolicyAlert.h"
#include "ShellFixture.h"
#include "engine/ui/Button.h"

namespace PizzaGame::Testing {
namespace {

using namespace ParentalZone;

// Looks through inactive children too, since parts of the area are saved switched off. The first
// match wins, and null comes back when no button has the name.
engine::Button* ButtonNamed(engine::Component& root, const std::string& name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true))
        if (button->gameObject()->name == name) return button;
    return nullptr;
}

TEST(ParentsAreaContentTest, TheOverlayHoldsTheAreaSavedHiddenAndTheParentsButtonOpensTheGate) {
    ShellFixture shell;
    shell.BootToMenu();
    Menu::ParentZoneView& overlay = *shell.Manager().ParentalZoneView();
    // Read before any tap, so this is the state the screens were saved in: switched off, fully
    // faded and moved to the hide position. All three must agree for a later opening to start from
    // the right place.
    for (BaseView* screen : overlay.GetComponentsInChildren<BaseView>(true)) {
        EXPECT_FALSE(screen->gameObject()->activeSelf()) << screen->gameObject()->name;
        EXPECT_FLOAT_EQ(screen->_fadeScreen->alpha, 0.0f) << screen->gameObject()->name;
        EXPECT_EQ(screen->_content->localPosition(), screen->_hidePosition) << screen->gameObject()->name;
    }
    auto* gate = overlay.GetComponentInChildren<ForParentsParentGateScreen>(true);
    auto* screen = overlay.GetComponentInChildren<ForParentScreen>(true);
    auto* popup = overlay.GetComponentInChildren<LanguageChanger>(true);
    ASSERT_TRUE(gate && screen && popup);
    // The links must lead to the objects of this same overlay, not to other instances of these
    // types.
    EXPECT_EQ(gate->_forParentsScreen.get(), screen);
    EXPECT_EQ(screen->_languageChoosePopup.get(), popup);
    // The cast gives null for an unset link as well as for a wrong type, so one check covers both.
    EXPECT_NE(dynamic_cast<DefaultScreen*>(screen->_connectionErrorPopup.get()), nullptr);

    // Tapped by screen position rather than pressed in code, so the button must also be within
    // reach of a touch.
    shell.touch.Tap(ShellFixture::ScreenCentre(*ButtonNamed(overlay, "ParentsButton")));
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(gate->_view->AnswersAmount(), 4);
    EXPECT_FALSE(gate->IsClickToAnswer());

    // Opened directly, without passing the gate; the rows are counted after Show.
    popup->Show();
    ASSERT_EQ(popup->_languageParameters.size(), 9u) << "every language of the term file";
    // German serves as the sample: its row is found by the English name and must show the
    // language's own name for itself.
    for (const LanguageParam& row : popup->_languageParameters) {
        if (row.LanguageName() == "German") {
            EXPECT_EQ(row.LanguageText()->text, "Deutsch");
        }
    }
}

TEST(ParentsAreaContentTest, ThePrivacyAlertStaysAwayOnceAccepted) {
    ShellFixture shell;  // a parent accepted the terms on an earlier run
    shell.BootToMenu();
    // The search includes inactive objects, so the test can tell an alert that is present but
    // hidden from one that is missing.
    auto* alert = engine::Object::FindObjectOfType<PrivacyPolicy::PrivacyPolicyAlert>(true);
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->gameObject()->activeSelf());
}

}  // namespace
}  // namespace PizzaGame::Testing
