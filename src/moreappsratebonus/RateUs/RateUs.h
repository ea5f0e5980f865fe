#pragma once
// The rating rules: one instance per run, reached through RateUs::Instance(),
// that counts the runs ("rate_session_count", when it first wakes) and the games
// entered (MiniGameEntered), and decides when to ask a parent for a rating: a
// ladder of three prompts at growing run counts (IsConditionReachedAsync), at
// most one prompt per run. A prompt logs "Call show custom rate" and raises
// ShowCustomRatePopup, which the rate-us gate answers; the very first prompt of
// an installation that is not forced also logs "Call show native rate".
//
// Instance() makes the concrete type registered with RegisterConcreteType (a
// setting of the content, until the runtime reset) when no rate-us object exists; with none registered it warns and answers null, and
// callers skip their prompt.
//
// Only one automatic check runs at a time: TryShowRateAsync answers false at
// once while another is in flight, so two quick menu returns cannot prompt twice.
// The ladder is decided when the connection check answers, and only if the
// prompt is still wanted then (see TryShowRateAsync).
// Main thread only.
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Ref.h"
#include "moreappsratebonus/RateUs/RateConfiguration.h"
#include "utility-library/InternetConnection/InternetChecker.h"
#include "utility-library/Reusable/SceneSingleton.h"

namespace MoreAppsRateBonus {

class RateUs : public OstrelCore::Utils::Reusable::SceneSingleton<RateUs> {
public:
    // The rate-us object, made as the registered concrete type when none exists.
    static RateUs* Instance();
    template <class T>
    static void RegisterConcreteType() {
        ConcreteFactory() = [] { return engine::GameObject::Create("__RateUs (Singleton)")->AddComponent<T>(); };
    }

    // Starts a check and prompts when one is due; answers whether it prompted.
    // `wanted` is cancelled once a prompt would no longer be seen where it was
    // asked for (the menu was left): a check that answers after that decides
    // nothing, so the ladder keeps its step for a later check, and shows nothing.
    engine::Task<bool> TryShowRateAsync(engine::CancellationToken wanted = {});
    // Asks for a prompt now, bypassing the rules.
    virtual void ForceShowRate(bool mustShowCustomRate);
    // The popup rule of the concrete type.
    virtual engine::Task<bool> CanShowRatePopUpAsync() = 0;
    engine::Task<bool> CanShowRateStarButtonAsync();
    // True once per installation; counts as it answers.
    bool CanShowNativeRate();
    // The store's in-app review flow; answers whether it was launched.
    engine::Task<bool> TryShowAndroidRateAsync();
    bool IsMinGameForSessionReached() const;
    bool IsMinGameForStarReached() const;
    void EnterGame();
    bool IsRateCheckRunning() const { return _isRateCheckRunning; }

    bool IsRateInSessionShown = false;
    const IRateConfiguration* Configuration = nullptr;
    engine::Event<> MiniGameEntered;
    engine::Event<> ShowRateUsPopupRequest;
    engine::Event<> ShowCustomRatePopup;

    // Scene data: the thresholds; the defaults when unset.
    engine::Ref<RateConfiguration> _rateConfiguration;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAwakened() override;
    virtual void OnAwakenedAfterMainRateUs() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void LoadRateConfiguration(const RateConfiguration* configuration);
    // The ladder (see the top of this file); `firstPromptAllowed` lets a subclass
    // hold the first prompt back. Answers false when the object goes meanwhile.
    engine::Task<bool> IsConditionReachedAsync(std::function<bool()> firstPromptAllowed);
    // The ladder, counting an allowed prompt down in ShowQueue.
    engine::Task<bool> AllowPromptAsync(std::function<bool()> firstPromptAllowed);
    int GameEntersInSession() const { return _gameEntersInSession; }
    OstrelCore::Utils::InternetConnection::InternetChecker& Checker() { return *_internetChecker; }

private:
    static std::function<RateUs*()>& ConcreteFactory();

    int _gameEntersInSession = 0;
    bool _isRateCheckRunning = false;
    engine::CancellationToken _checkWanted;  // of the check in flight
    std::unique_ptr<OstrelCore::Utils::InternetConnection::InternetChecker> _internetChecker;
};

// The rules with the module's own popup rule.
class StandartRateUs : public RateUs {
public:
    engine::Task<bool> CanShowRatePopUpAsync() override;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateUs, "MoreAppsRateBonus", "RateUs");
ENGINE_TYPE(MoreAppsRateBonus::StandartRateUs, "MoreAppsRateBonus", "StandartRateUs");
