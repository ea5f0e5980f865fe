/*
 * Turns a button press into one request through the resolver. Just a Deny outcome leads on to a
 * dialog and the settings page; Allow and Cancel are logged, and another press is needed to ask
 * again.
 */
#include "utility-library/AndroidPermissions/DemoPermission.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "utility-library/AndroidPermissions/AndroidPermissionsResolver.h"

namespace OstrelCore::Utils::AndroidPermissions {

void DemoPermission::Awake() {
    std::string label = ToString(_typePermission);
    // ACCESS_FINE_LOCATION is shown as "ACCESS FINE LOCATION".
    std::replace(label.begin(), label.end(), '_', ' ');
    _text->text = label;
}

void DemoPermission::RequestPermission() {
    AndroidPermissionsResolver* resolver = AndroidPermissionsResolver::Instance();
    if (!resolver) {
        engine::Debug::LogWarning("[DemoPermission] The permissions resolver is gone: nothing is asked");
        return;
    }
    const PermissionProperty permission = resolver->GetPermission(_typePermission);
    // The answer may come after this component is gone: it captures values only.
    const AndroidPermission type = _typePermission;
    resolver->RequestPermission(permission, [permission, type](StatusPermission status) {
        if (status == StatusPermission::Deny) {
            // Looked up afresh here, and again when the button is pressed, because the resolver
            // may have gone during either wait; the step is then skipped.
            if (AndroidPermissionsResolver* current = AndroidPermissionsResolver::Instance())
                current->ShowDialog(permission.TextsForDenied, [] {
                    if (auto* resolver = AndroidPermissionsResolver::Instance()) resolver->OpenSettings();
                });
        }
        engine::Debug::Log(std::string(ToString(type)) + " is " + ToString(status));
    });
}

}  // namespace OstrelCore::Utils::AndroidPermissions
