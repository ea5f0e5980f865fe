/*
 * Shows or skips the terms alert at start, stores the acceptance, and runs the fade and scale
 * animations. Awake makes the token source whose token Start and SavePrefs hand to the animations,
 * and OnDestroy cancels it. The animations are started with Forget, so their callers return at
 * once and the token is what ends them early.
 */
#include "PrivacyPolicy/PrivacyPolicyAlert.h"

#include "engine/scene/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace PizzaGame::PrivacyPolicy {

bool PrivacyPolicyAlert::IsAccepted() { return engine::PlayerPrefs::GetInt(TermsAcceptedPrefKey) == 1; }

void PrivacyPolicyAlert::Awake() { _tokenSource.emplace(); }

void PrivacyPolicyAlert::Start() {
    if (IsAccepted()) {
        gameObject()->SetActive(false);
        return;
    }
    ShowAsync(_tokenSource->Token()).Forget();
}

void PrivacyPolicyAlert::OnDestroy() {
    // Empty when Awake has not run.
    if (!_tokenSource) return;
    _tokenSource->Cancel();
    _tokenSource->Dispose();
    _tokenSource.reset();
}

void PrivacyPolicyAlert::SavePrefs() {
    engine::PlayerPrefs::SetInt(TermsAcceptedPrefKey, 1);
    // Saved before the hide animation starts, so quitting while the alert fades does not lose the
    // acceptance.
    engine::PlayerPrefs::Save();
    if (_tokenSource) HideAsync(_tokenSource->Token()).Forget();
}

void PrivacyPolicyAlert::OpenTermOfUse() { OpenLink(_termsOfUseLink, termOfUseView.get()); }

void PrivacyPolicyAlert::OpenPrivacyOfPolicy() { OpenLink(_privacyPolicyLink, privacyPolicyView.get()); }

void PrivacyPolicyAlert::OpenLink(const std::string& link, engine::GameObject* offlineView) {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
        engine::Application::OpenURL(link);
    else if (offlineView)
        offlineView->SetActive(true);
}

engine::Task<> PrivacyPolicyAlert::ShowAsync(engine::CancellationToken token) {
    // The tweens run from the current values to the target, so the starting values are set first.
    if (fade) fade->alpha = 0.0f;
    if (content) content->SetLocalScale(engine::Vector3::zero);
    co_await AnimateAsync(1.0f, 1.0f, false, token);
}

engine::Task<> PrivacyPolicyAlert::HideAsync(engine::CancellationToken token) {
    if (fade) fade->alpha = 1.0f;
    if (content) content->SetLocalScale(engine::Vector3::one);
    co_await AnimateAsync(0.0f, 0.0f, true, token);
}

engine::Task<> PrivacyPolicyAlert::AnimateAsync(float alpha, float scale, bool deactivateAtEnd,
                                               engine::CancellationToken token) {
    engine::Tweener fadeTween;
    engine::Tweener scaleTween;
    if (fade) fadeTween = engine::DOFade(fade.get(), alpha, showDuration);
    if (content) {
        scaleTween = engine::DOScale(content.get(), engine::Vector3::one * scale, showDuration);
        if (deactivateAtEnd) {
            engine::Ref<engine::GameObject> self(gameObject());
            // The callback holds a Ref and tests it, since the object may be gone by the time the
            // scale ends.
            scaleTween.OnComplete([self] {
                if (self) self->SetActive(false);
            });
        }
    } else if (deactivateAtEnd) {
        // Without a panel there is no scale whose end could trigger this, so the object goes
        // inactive at once, without waiting for the fade.
        gameObject()->SetActive(false);
    }
    // Both tweens were started above and run side by side, so awaiting them in turn takes about
    // one showDuration, not two.
    co_await fadeTween.AwaitForComplete(token);
    co_await scaleTween.AwaitForComplete(token);
}

}  // namespace PizzaGame::PrivacyPolicy
