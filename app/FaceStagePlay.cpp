// The simulated child in the face stage: it picks up a face part, looks where its
// shadow shows on the pizza and drops the part there. Once per game it drops a
// part on the wrong place and watches it go home. It tells the animal (or the
// pumpkin) by the pictures of the parts. One action per call; false when there
// is nothing of this stage to do now.
#include <string>

#include "Eyes.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/MuzzleStage/MuzzleViewBase.h"
#include "Runtime/Views/MuzzleStage/ShadowViewMuzzleStage.h"
#include "Runtime/Views/SkipButton.h"
#include "SimulatedChild.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::MuzzleStage::MuzzleStageView;
using PizzaGame::Views::MuzzleStage::MuzzleViewBase;
using PizzaGame::Views::MuzzleStage::ShadowViewMuzzleStage;

namespace {

constexpr int kFinger = 0;
constexpr float kMissBy = 160.0f;  // screen pixels beside the shadow of a wrong drop

bool StageWaits() {
    auto shown = Eyes::Shown<PizzaGame::Views::SkipButton>();
    return !shown.empty() && Eyes::CanPress(shown.front()->Value.get());
}

// "the Bear's Ears", from the picture the part shows ("FacePart_<face>_<part>").
std::string NameOf(const MuzzleViewBase& part) {
    const auto* picture = part.InitialMuzzle() ? part.InitialMuzzle()->GetComponent<SpriteRenderer>() : nullptr;
    const std::string prefix = "FacePart_";
    if (!picture || !picture->sprite()) return "a face part";
    const std::string& sprite = picture->sprite()->name();
    const std::size_t end = sprite.find('_', prefix.size());
    if (sprite.rfind(prefix, 0) != 0 || end == std::string::npos) return "a face part";
    const std::string face = sprite.substr(prefix.size(), end - prefix.size());
    const std::string who = face == "Halloween" ? "pumpkin" : face;
    return "the " + who + "'s " + sprite.substr(end + 1);
}

}  // namespace

Task<bool> SimulatedChild::PlayFaceStageAsync(CancellationToken token) {
    if (Eyes::Shown<MuzzleStageView>().empty() || !StageWaits()) co_return false;
    for (MuzzleViewBase* part : Eyes::Shown<MuzzleViewBase>()) {
        auto* collider = part->GetComponent<Collider2D>();
        auto from = Eyes::ScreenPoint(*part);
        if (!part->CanBeDragged || !collider || !collider->enabled() || !from) continue;

        SimulatedInput::PressTouch(kFinger, *from);
        co_await FramesAsync(2, token);
        SimulatedInput::MoveTouch(kFinger, *from + Vector2(0.0f, 20.0f));
        co_await FramesAsync(2, token);
        auto shadows = Eyes::Shown<ShadowViewMuzzleStage>();
        if (shadows.empty()) {
            SimulatedInput::ReleaseTouch(kFinger);
            co_await FramesAsync(40, token);
            co_return true;
        }
        auto to = Eyes::ScreenPoint(*shadows.front());
        if (!to) co_return false;
        const bool miss = !faceMissed_;
        faceMissed_ = true;
        if (miss) *to += Vector2(0.0f, to->y > 540.0f ? -kMissBy : kMissBy);  // toward the pizza's middle
        transcript_.Say(miss ? "child drops " + NameOf(*part) + " beside its shadow and it goes home"
                             : "child puts " + NameOf(*part) + " on its shadow");
        const Vector2 start = *from + Vector2(0.0f, 20.0f);
        for (int s = 1; s <= 16; ++s) {
            SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(start, *to, static_cast<float>(s) / 16.0f));
            co_await FramesAsync(1, token);
        }
        co_await FramesAsync(8, token);
        SimulatedInput::ReleaseTouch(kFinger);
        co_await FramesAsync(45, token);
        co_return true;
    }
    co_return false;
}

}  // namespace runner
