#pragma once
// The child in front of the rating popups of the menu. Before it taps a pizza
// icon, and once more after its last game, it lets a running rate check end and
// closes what came of it: the congratulations popup (its close button) or the
// rate-us gate (it cannot do sums, so it presses the gate's close button). When
// a tap on an icon brings the gift popup, it accepts the gift and taps the icon
// again. What it sees and does goes to the transcript.
#include "Transcript.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace runner {

// Closes whatever rating popup the menu shows (after a rate check in flight).
engine::Task<> CloseRatePopupsAsync(Transcript& transcript, engine::CancellationToken token);
// Taps the pizza icon's button (where it is once the popups are closed; the list
// may still have been gliding), through the rating popups and the gift.
engine::Task<> TapPizzaIconAsync(Transcript& transcript, engine::Ref<engine::Button> icon,
                                 engine::CancellationToken token);

}  // namespace runner
