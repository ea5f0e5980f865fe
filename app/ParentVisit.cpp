/*
 * Walks a parent through the menu by touch, one awaited step after another. Each step finds what
 * is on the screen, presses a button on it, then lets frames pass or polls a condition before the
 * next look, so the calls must follow the order of the screens. A step that throws drops the rest
 * of the visit; RunAsync logs it, and PlayWithParentAsync still hands the screen to the child.
 */
#include "ParentVisit.h"

#include <charconv>
#include <string>

#include "Eyes.h"
#include "RatePopupsChild.h"
#include "Touches.h"
#include "ParentalZone/Runtime/ForParentScreen.h"
#include "ParentalZone/Runtime/ForParentsParentGateScreen.h"
#include "ParentalZone/Runtime/LanguageChanger.h"
#include "PrivacyPolicy/PrivacyPolicyAlert.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Menu/ParentZoneView.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/SimulatedInput.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/Application.h"

namespace runner {

using namespace engine;
using PizzaGame::ParentalZone::ForParentScreen;
using PizzaGame::ParentalZone::ForParentsParentGateScreen;
using PizzaGame::ParentalZone::LanguageChanger;
using PizzaGame::PrivacyPolicy::PrivacyPolicyAlert;

using namespace Touches;
using Eyes::FirstShown;


namespace {

// Long enough for any screen of the area to slide in or out.
constexpr int kSettleFrames = 40;

// Pizza icons alone do not prove the menu is ready: a loading screen that still reports itself
// shown rules it out first.
bool MenuShown() {
    for (auto* screen : Eyes::Shown<PizzaGame::Menu::LoadingScreen>())
        if (screen->IsShown()) return false;
    return !Eyes::Shown<PizzaGame::Menu::MenuPizzaIconView>().empty();
}

// "3+5=" as the sum the parent works out.
int Solve(const std::string& question) {
    // "3+5=" has its plus at index 1: the first parse gives 3, the second starts after the plus,
    // stops at the "=" and gives 5, so the result is 8. from_chars skips no spaces, so a blank
    // right after the plus counts as no sum.
    const std::size_t plus = question.find('+');
    int a = 0, b = 0;
    if (plus == std::string::npos ||
        std::from_chars(question.data(), question.data() + plus, a).ec != std::errc() ||
        std::from_chars(question.data() + plus + 1, question.data() + question.size(), b).ec != std::errc())
        Fail("the gate's question \"" + question + "\" is not a sum");
    return a + b;
}

}  // namespace

ParentVisit::ParentVisit(Transcript& transcript, bool visitArea) : transcript_(transcript), visitArea_(visitArea) {}

Task<> ParentVisit::RunAsync(CancellationToken token) {
    try {
        co_await WaitFor(MenuShown, 10.0f, "the menu", token);
        co_await AcceptPrivacyAlertAsync(token);
        if (visitArea_) co_await VisitParentsAreaAsync(token);
    } catch (const OperationCanceledException&) {
        // Passed on ahead of the general handler, so a cancelled run is not logged as a stuck
        // parent.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("the parent got stuck: ") + error.what());
    }
}

Task<> ParentVisit::AcceptPrivacyAlertAsync(CancellationToken token) {
    PrivacyPolicyAlert* alert = FirstShown<PrivacyPolicyAlert>();
    // A single look once the menu is up; no alert now means nothing to accept, and the visit goes
    // on.
    if (!alert) co_return;
    transcript_.Say("the privacy alert asks the parent to accept the terms of use and the privacy policy");
    co_await Frames(kSettleFrames, token);
    co_await Press(FindButton(*alert, "AcceptButton"), "the privacy alert's accept button", token);
    transcript_.Say("parent accepts the terms of use and the privacy policy");
    std::function<bool()> gone = [] { return FirstShown<PrivacyPolicyAlert>() == nullptr; };
    co_await WaitFor(gone, 2.0f, "the privacy alert to close", token);
}

Task<> ParentVisit::VisitParentsAreaAsync(CancellationToken token) {
    // The parent's phone is on the home network.
    Application::SetReachabilityOverride([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
    co_await PassGateAsync(false, token);
    // The wrong pass returns only when no gate is shown any more, so this one opens the gate anew
    // and reads its question again.
    co_await PassGateAsync(true, token);

    ForParentScreen* screen = FirstShown<ForParentScreen>();
    if (!screen) Fail("the for-parents screen did not open");
    co_await Frames(kSettleFrames, token);
    transcript_.Say("the for-parents screen shows \"" + screen->_version->text + "\"");

    // Counted before the tap, so that a link opened earlier cannot pass for this one: with 2
    // opened so far, the wait needs a third, and the last must be a mail link.
    const std::size_t opened = UrlOpener::OpenedUrls().size();
    transcript_.Say("parent taps contact us");
    co_await Press(FindButton(*screen, "ContactUsButton"), "contact us", token);
    std::function<bool()> mailSent = [opened] {
        return UrlOpener::OpenedUrls().size() > opened && UrlOpener::OpenedUrls().back().starts_with("mailto:");
    };
    // The URL opener's own "OpenURL: mailto:…" line shows the request.
    co_await WaitFor(mailSent, 3.0f, "the mail request", token);

    // A copy, still needed after the first switch has changed the current language. English goes
    // to Spanish and back; Spanish goes by way of German, so the first switch always asks for
    // another language.
    const std::string original = LocalizationManager::CurrentLanguage();
    transcript_.Say("parent taps the language button");
    co_await Press(FindButton(*screen, "LanguageButton"), "the language button", token);
    co_await Frames(kSettleFrames, token);
    co_await SwitchLanguageAsync(original == "Spanish" ? "German" : "Spanish", token);
    co_await SwitchLanguageAsync(original, token);

    // Looked up again, as the popup has to stay up through both switches; it is closed before the
    // screen it was opened from.
    LanguageChanger* popup = FirstShown<LanguageChanger>();
    if (!popup) Fail("the language popup went away");
    co_await Press(FindButton(*popup, "CloseButton"), "the language popup's close button", token);
    co_await Frames(kSettleFrames, token);
    co_await Press(FindButton(*screen, "CloseButton"), "the for-parents screen's close button", token);
    std::function<bool()> closed = [] { return FirstShown<ForParentScreen>() == nullptr; };
    co_await WaitFor(closed, 2.0f, "the for-parents screen to close", token);
    transcript_.Say("parent closes the parents' area");
}

Task<> ParentVisit::PassGateAsync(bool answerRightly, CancellationToken token) {
    auto* zone = FirstShown<PizzaGame::Menu::ParentZoneView>();
    if (!zone) Fail("the parents' button is not shown");
    transcript_.Say("parent taps the parents' button");
    co_await Press(FindButton(*zone, "ParentsButton"), "the parents' button", token);
    ForParentsParentGateScreen* gate = FirstShown<ForParentsParentGateScreen>();
    if (!gate) Fail("the parental gate did not open");
    co_await Frames(kSettleFrames, token);

    const std::string question = gate->_view->QuestionText();
    const int sum = Solve(question);
    const std::vector<Ref<Text>>& labels = gate->_view->_answerTexts;
    std::string answers;
    for (const Ref<Text>& label : labels) answers += (answers.empty() ? "" : ", ") + label->text;
    transcript_.Say("the gate asks " + question + " and offers " + answers);
    Button* chosen = nullptr;
    std::string chosenText;
    for (const Ref<Text>& label : labels) {
        // Equal to the sum for a right answer, different from it for a wrong one, and the first
        // that fits is taken: with a sum of 8 and answers 6, 8, 9, the right pass picks 8 and the
        // wrong one 6. Text is compared, so a label must read exactly as to_string writes the
        // number.
        if ((label->text == std::to_string(sum)) == answerRightly) {
            chosen = label->GetComponentInParent<Button>();
            chosenText = label->text;
            break;
        }
    }
    if (!chosen) Fail("the gate offers no " + std::string(answerRightly ? "right" : "wrong") + " answer");
    transcript_.Say("parent answers " + chosenText + (answerRightly ? " (right)" : " (wrong)"));
    co_await Press(chosen, "answer " + chosenText, token);
    // Either answer must close the gate; what a right one opens is for the caller to look for.
    std::function<bool()> gateClosed = [] { return FirstShown<ForParentsParentGateScreen>() == nullptr; };
    co_await WaitFor(gateClosed, 2.0f, "the gate to close", token);
    transcript_.Say("the gate closes");
}

Task<> ParentVisit::SwitchLanguageAsync(const std::string& language, CancellationToken token) {
    LanguageChanger* popup = FirstShown<LanguageChanger>();
    if (!popup) Fail("the language popup did not open");
    // Rows are found by object name: "German" looks for "GermanButton".
    Button* row = FindButton(*popup, language + "Button");
    if (!row) Fail("the language popup has no row for " + language);
    transcript_.Say("parent taps " + row->GetComponentInChildren<Text>()->text + " in the language popup");
    co_await Press(row, language, token);
    // Read back from the manager, not taken from the argument, so the transcript shows what the
    // tap really did. The for-parents screen must be shown here too, for its version line.
    transcript_.Say("the game speaks " + LocalizationManager::CurrentLanguage() + "; the version line reads \"" +
                    FirstShown<ForParentScreen>()->_version->text + "\"");
}

// Holds both objects by reference across its awaits, so they must outlive the task.
Task<> PlayWithParentAsync(ParentVisit& parent, SimulatedChild& child, CancellationToken token) {
    co_await parent.RunAsync(token);
    co_await child.PlayAsync(token);
    // Back in the menu after the last game, the child closes what the rating shows.
    if (!child.finished()) co_return;
    try {
        co_await CloseRatePopupsAsync(parent.transcript(), token);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("the child got stuck at the rating popups: ") + error.what());
    }
}

}  // namespace runner
