#pragma once
// DemoPermission: a sample of requesting one permission from a button. Its label
// names the permission; a request that Android will no longer show explains how
// to allow it and offers the settings page. Once the resolver is gone a request
// is a warning and asks nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "utility-library/AndroidPermissions/AndroidPermission.h"

namespace OstrelCore::Utils::AndroidPermissions {

class DemoPermission : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _text;
    AndroidPermission _typePermission = AndroidPermission::ACCESS_COARSE_LOCATION;

    // Bound to a button.
    void RequestPermission();

protected:
    void Awake() override;
};

}  // namespace OstrelCore::Utils::AndroidPermissions
