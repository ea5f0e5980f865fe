#pragma once
// A parent at the screen before the child plays. On a first run the privacy
// alert shows in the menu and the parent accepts it. With a visit, the parent
// then goes once through the parents' area: opens the gate, answers wrongly
// (the gate closes), opens it again and answers rightly, taps the contact mail
// button, switches the language in the language popup to another one and back,
// and closes the area. Like the child, the parent only looks at the screen and
// touches it; what it sees and does goes to the transcript.
//
// A parent who gets stuck logs an error (so the run fails) and leaves the screen
// to the child.
#include "SimulatedChild.h"
#include "Transcript.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace runner {

class ParentVisit {
public:
    ParentVisit(Transcript& transcript, bool visitArea);

    engine::Task<> RunAsync(engine::CancellationToken token);
    Transcript& transcript() { return transcript_; }

private:
    engine::Task<> AcceptPrivacyAlertAsync(engine::CancellationToken token);
    engine::Task<> VisitParentsAreaAsync(engine::CancellationToken token);
    // Opens the gate and answers its question rightly or wrongly.
    engine::Task<> PassGateAsync(bool answerRightly, engine::CancellationToken token);
    engine::Task<> SwitchLanguageAsync(const std::string& language, engine::CancellationToken token);

    Transcript& transcript_;
    bool visitArea_;
};

// The parent first, then the child, who closes the rating popups after its last game.
engine::Task<> PlayWithParentAsync(ParentVisit& parent, SimulatedChild& child, engine::CancellationToken token);

}  // namespace runner
