#pragma once
// The hint system's example scenes, as their author built them in the editor:
//  - "HintsTestUsage": a TestLifetimeScope, a green and a red circle with their
//    shadows, a path for the hand and a path for the green circle, and a TestUsage
//    whose operations stand for the scene's buttons;
//  - "HintsSingleActionTestUsage": a TestLifetimeScope, a green object and a
//    SingleActionTestUsage.
// Call RegisterHintExampleScenes once per run (the engine's reset forgets scenes).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"
#include "hints/Runtime/Config/HintsConfig.h"

namespace Content::Hints {

inline constexpr const char* TestUsageScene = "HintsTestUsage";
inline constexpr const char* SingleActionTestUsageScene = "HintsSingleActionTestUsage";

// Where the example scene puts its circles.
inline const engine::Vector3 GreenCirclePosition{-2.0f, 0.0f, 0.0f};
inline const engine::Vector3 RedCirclePosition{2.0f, 1.0f, 0.0f};

// The pointing hand: a sprite with its own material, an animator with the states
// "Idle" (0.5 s), "Tap" (0.4 s), "DragStart" (0.3 s) and "DragEnd" (0.3 s) and a
// sorting group.
engine::Prefab HintHandTemplate();
// The examples' settings asset: the hand above and the library's default values.
std::shared_ptr<::Hints::Config::HintsConfig> ExampleHintsConfig();

void RegisterHintExampleScenes();

}  // namespace Content::Hints
