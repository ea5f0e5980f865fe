/*
 * Installs the hint system in the container and, once that is built, injects the listed scene
 * objects.
 */
#include "hints/Runtime/UsageExample/TestLifetimeScope.h"

#include "engine/di/IObjectResolver.h"
#include "hints/Runtime/HintsExtensions.h"

namespace Hints {

void TestLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    HintsExtensions::UseHints(builder, hintsConfig, transform());
    // Copied so that the callback owns its list and needs nothing from this scope.
    auto objects = autoInjectGameObjects;
    builder.RegisterBuildCallback([objects](engine::IObjectResolver& resolver) {
        for (const auto& object : objects)
            if (engine::GameObject* target = object.get()) resolver.InjectGameObject(target);
    });
}

}  // namespace Hints
