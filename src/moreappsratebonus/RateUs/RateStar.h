#pragma once
// A star button offered after some play (the star rule of RateUs). Raising
// DiscardStar dismisses every enabled star for good. No code of the game places
// one; a scene may.
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace MoreAppsRateBonus {

class RateStar : public engine::MonoBehaviour {
public:
    static engine::Event<>& DiscardStar();

    // The star's click handler: a forced prompt in its custom form.
    void ShowRatePopup();
    virtual void DiscardStarButton();
    virtual void Show();
    virtual void Hide();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnStarted() {}

private:
    engine::Task<> ShowWhenAllowedAsync();
};

// Counts one game entered when it starts.
class RateIncrementEnterGame : public engine::MonoBehaviour {
protected:
    void Start() override;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateStar, "MoreAppsRateBonus", "RateStar");
ENGINE_TYPE(MoreAppsRateBonus::RateIncrementEnterGame, "MoreAppsRateBonus", "RateIncrementEnterGame");
