#pragma once
// The default carousel item: it keeps its id and writes each notification to
// the console.
#include "engine/scene/Component.h"
#include "utility-library/Scroll/IContentView.h"

namespace OstrelCore::Utils::Scroll {

class ContentView : public engine::MonoBehaviour, public IContentView {
public:
    int _objectIdentifier = 0;

    void SetIdOfObject(int id) override;
    void OnStartScroll() override;
    void OnEndScroll() override;
    void OnCenterPosition() override;
    // The default item has no tap of its own: the callback is not kept.
    void SubscribeToTap(ScrollToTargetCallback callback) override;
    engine::Transform* GetTransform() override { return transform(); }
};

}  // namespace OstrelCore::Utils::Scroll
