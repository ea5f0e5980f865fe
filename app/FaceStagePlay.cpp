// The simulated child in the face stage: it picks up a face part, looks where its
// shadow shows on the pizza and drops the part there. Once per game it drops a
// part on the wrong place and watches it go home. It tells the animal (or the
// pumpkin) by the pictures of the parts, and a part's shadow by its picture
// ("FaceShadow_Bear_Ears" for "FacePart_Bear_Ears").
#include <string>
#include <string_view>

#include "Eyes.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/MuzzleStage/MuzzleViewBase.h"
#include "Runtime/Views/MuzzleStage/ShadowViewMuzzleStage.h"
#include "Runtime/Views/SkipButton.h"
#include "SimulatedChild.h"
#include "engine/input/SimulatedInput.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::MuzzleStage::MuzzleStageView;
using PizzaGame::Views::MuzzleStage::MuzzleViewBase;
using PizzaGame::Views::MuzzleStage::ShadowViewMuzzleStage;

namespace {

constexpr int kFinger = 0;
constexpr float kMissBy = 160.0f;  // screen pixels beside the shadow of a wrong drop

bool StageWaits() {
    const auto* skip = Eyes::FirstShown<PizzaGame::Views::SkipButton>();
    return skip && Eyes::CanPress(skip->Value.get());
}

// "the Bear's Ears", from the picture the part shows ("FacePart_<face>_<part>").
std::string NameOf(std::string_view picture) {
    const std::string_view prefix = "FacePart_";
    const std::size_t end = picture.find('_', prefix.size());
    if (!picture.starts_with(prefix) || end == std::string_view::npos) return "a face part";
    const std::string face(picture.substr(prefix.size(), end - prefix.size()));
    const std::string who = face == "Halloween" ? "pumpkin" : face;
    return "the " + who + "'s " + std::string(picture.substr(end + 1));
}

}  // namespace

SimulatedChild::NextMove SimulatedChild::SeeFaceStage() {
    if (Eyes::Shown<MuzzleStageView>().empty() || !StageWaits()) return {};
    for (MuzzleViewBase* part : Eyes::Shown<MuzzleViewBase>()) {
        auto at = Eyes::DrawnCentre(*part);
        if (at && Eyes::OnScreen(*at) && !SetAside(part)) return {Move::FacePart, Ref<Component>(part)};
    }
    return {};
}

// Picks the part up, looks for the shadow that shows the same part and drops it
// there (once per game beside it, to watch it go home).
Task<bool> SimulatedChild::PlaceFacePartAsync(Ref<Component> part, CancellationToken token) {
    auto from = part ? Eyes::DrawnCentre(*part) : std::nullopt;
    if (!from) co_return false;
    const std::string picture(Eyes::Picture(*part));
    const bool taken = co_await TakeAsync(part, *from, Vector2(0.0f, 30.0f), token);
    if (!taken) co_return false;
    std::optional<Vector2> to;
    for (int wait = 0; wait < 30 && !to; ++wait) {
        to = OutlineFor(picture);
        if (!to) co_await FramesAsync(1, token);
    }
    if (!to) {
        SimulatedInput::ReleaseTouch(kFinger);
        transcript_.Say("child lifts " + NameOf(picture) + " but sees no shadow for it");
        co_await FramesAsync(40, token);
        co_return true;
    }
    const bool miss = !faceMissed_;
    faceMissed_ = true;
    if (miss) *to += Vector2(0.0f, to->y > 540.0f ? -kMissBy : kMissBy);  // toward the pizza's middle
    transcript_.Say(miss ? "child drops " + NameOf(picture) + " beside its shadow and it goes home"
                         : "child puts " + NameOf(picture) + " on its shadow");
    co_await MoveFingerAsync(*from + Vector2(0.0f, 30.0f), *to, 16, token);
    co_await FramesAsync(8, token);
    SimulatedInput::ReleaseTouch(kFinger);
    // It watches the part land (or go home) before it takes the next.
    co_await FramesAsync(20, token);
    co_await SettleAsync(part, 180, token);
    co_return true;
}

}  // namespace runner
