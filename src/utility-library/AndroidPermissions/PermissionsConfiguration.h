#pragma once
// The permissions a game asks for, in the order the start-up check walks them;
// an asset of the content, loaded by its name.
#include <vector>

#include "engine/scene/Object.h"
#include "utility-library/AndroidPermissions/PermissionProperty.h"

namespace OstrelCore::Utils::AndroidPermissions {

class PermissionsConfiguration : public engine::Object {
public:
    static constexpr const char* AssetName = "PermissionsConfiguration";

    explicit PermissionsConfiguration(std::vector<PermissionProperty> permissions = {})
        : _permissions(std::move(permissions)) {
        name = AssetName;
    }
    const std::vector<PermissionProperty>& Permission() const { return _permissions; }

private:
    std::vector<PermissionProperty> _permissions;
};

}  // namespace OstrelCore::Utils::AndroidPermissions
