#pragma once
// The first-run alert that asks a parent to accept the terms of use and the
// privacy policy. It shows when it starts unless the preferences store holds 1
// under "termsOfUseAccepted" (then it deactivates itself without showing). The
// accept button stores 1 (saved at once) and hides it. The two link buttons open
// their address when the network is reachable, or show their offline view
// instead.
//
// Show: the backdrop fades from 0 to 1 while the panel scales from 0 to 1; hide:
// the reverse, and the alert's object is deactivated when the panel's scale
// ends. Destroying the alert cancels a running animation.
#include <optional>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::PrivacyPolicy {

class PrivacyPolicyAlert : public engine::MonoBehaviour {
public:
    static constexpr const char* TermsAcceptedPrefKey = "termsOfUseAccepted";

    // Button handlers.
    void SavePrefs();
    void OpenTermOfUse();
    void OpenPrivacyOfPolicy();

    static bool IsAccepted();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::CanvasGroup> fade;
    engine::Ref<engine::GameObject> termOfUseView;
    engine::Ref<engine::GameObject> privacyPolicyView;
    std::string _privacyPolicyLink;
    std::string _termsOfUseLink;
    float showDuration = 0.25f;

private:
    engine::Task<> ShowAsync(engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);
    // Fades the backdrop to `alpha` and scales the panel to `scale` together.
    engine::Task<> AnimateAsync(float alpha, float scale, bool deactivateAtEnd, engine::CancellationToken token);
    static void OpenLink(const std::string& link, engine::GameObject* offlineView);

    std::optional<engine::CancellationTokenSource> _tokenSource;
};

}  // namespace PizzaGame::PrivacyPolicy

ENGINE_TYPE(PizzaGame::PrivacyPolicy::PrivacyPolicyAlert, "PizzaGame.PrivacyPolicy", "PrivacyPolicyAlert");
