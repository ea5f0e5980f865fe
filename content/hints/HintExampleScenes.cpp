/*
 * Supplies two builder functions for small demonstration scenes, together with the hand template
 * and the settings object they use. Each builder creates its lifetime scope first, then the
 * coloured objects, and then one object that carries the usage component. The usage component
 * receives pointers to objects of the same scene through its setters. Only when that wiring is
 * done is its object entered in the scope's autoInjectGameObjects.
 */
#include "hints/HintExampleScenes.h"

#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hints/Runtime/UsageExample/SingleActionTestUsage.h"
#include "hints/Runtime/UsageExample/TestLifetimeScope.h"
#include "hints/Runtime/UsageExample/TestUsage.h"
#include "hints/Runtime/Views/HintView.h"

namespace Content::Hints {
namespace {

using engine::GameObject;
using engine::Vector3;

// With no parent given, null goes on to Create. The position is set after the parent is known.
GameObject* Place(const char* name, const Vector3& position, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    return object;
}

GameObject* Circle(const char* name, const Vector3& position, const engine::Color& color) {
    GameObject* circle = Place(name, position);
    circle->AddComponent<engine::SpriteRenderer>()->SetColor(color);
    return circle;
}

// A shadow that the hand can carry a copy of: it comes from a template.
GameObject* Shadow(const char* name, const Vector3& position, const engine::Color& color) {
    // The colour is captured by value, so the template does not depend on the caller's reference.
    // Alpha is fixed at 0.5 whatever the colour brings: an opaque green (0, 1, 0, 1) becomes (0,
    // 1, 0, 0.5).
    engine::Prefab shadow(name, [color](GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color(color.r, color.g, color.b, 0.5f));
    });
    GameObject* copy = engine::Instantiate(shadow);
    // Names the copy explicitly, so it does not matter what name Instantiate gave it.
    copy->name = name;
    copy->transform()->SetPosition(position);
    // The shadow starts hidden and stays so until something activates it.
    copy->SetActive(false);
    return copy;
}

// Returns the point transforms in the order of the input, without their common root. Three points
// give Point0, Point1 and Point2 under one object; an empty list gives a bare root and an empty
// path.
std::vector<engine::Transform*> Path(const char* name, const std::vector<Vector3>& points) {
    GameObject* root = GameObject::Create(name);
    std::vector<engine::Transform*> path;
    for (std::size_t i = 0; i < points.size(); ++i)
        path.push_back(Place(("Point" + std::to_string(i)).c_str(), points[i], root->transform())->transform());
    return path;
}

::Hints::TestLifetimeScope* Scope() {
    GameObject* root = GameObject::Create("HintsScope");
    auto* scope = root->AddComponent<::Hints::TestLifetimeScope>();
    // ExampleHintsConfig makes a new object per call, so the two scenes do not share settings.
    scope->hintsConfig = ExampleHintsConfig();
    return scope;
}

void BuildTestUsage(engine::Scene) {
    auto* scope = Scope();
    GameObject* green = Circle("GreenCircle", GreenCirclePosition, engine::Color::green);
    GameObject* red = Circle("RedCircle", RedCirclePosition, engine::Color::red);
    GameObject* greenShadow = Shadow("GreenCircleShadow", GreenCirclePosition, engine::Color::green);
    GameObject* redShadow = Shadow("RedCircleShadow", RedCirclePosition, engine::Color::red);
    auto pointsPath = Path("PointsPath", {Vector3(-3.0f, -2.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f),
                                          Vector3(3.0f, -2.0f, 0.0f)});
    // The last point is the green circle's own place, so the path (-2, 2), (2, 2), (-2, 0) ends
    // where that circle stands at the start.
    auto objectPath = Path("ObjectPath", {Vector3(-2.0f, 2.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f),
                                          GreenCirclePosition});

    GameObject* usageObject = GameObject::Create("TestUsage");
    auto* usage = usageObject->AddComponent<::Hints::UsageExample::TestUsage>();
    usage->SetPaths(pointsPath, objectPath);
    // Red goes first here, but green goes first in the next call. All four are plain GameObject
    // pointers, so the compiler would accept a swap.
    usage->SetCircles(red, green);
    usage->SetShadows(greenShadow, redShadow);
    scope->autoInjectGameObjects = {usageObject};
}

void BuildSingleActionTestUsage(engine::Scene) {
    auto* scope = Scope();
    GameObject* green = Circle("GreenObject", GreenCirclePosition, engine::Color::green);
    GameObject* usageObject = GameObject::Create("SingleActionTestUsage");
    usageObject->AddComponent<::Hints::UsageExample::SingleActionTestUsage>()->SetGreenObject(green);
    scope->autoInjectGameObjects = {usageObject};
}

}  // namespace

engine::Prefab HintHandTemplate() {
    return engine::Prefab("HintHand", [](GameObject& root) {
        auto* renderer = root.AddComponent<engine::SpriteRenderer>();
        auto* view = root.AddComponent<::Hints::Views::HintView>();
        auto idle = engine::AnimationClip::Create("Idle", 0.5f, true);
        auto tap = engine::AnimationClip::Create("Tap", 0.4f);
        auto dragStart = engine::AnimationClip::Create("DragStart", 0.3f);
        auto dragEnd = engine::AnimationClip::Create("DragEnd", 0.3f);
        auto controller = engine::RuntimeAnimatorController::Create("HintHand");
        // The state takes its name from the clip, so the two names cannot drift apart.
        for (const auto& clip : {idle, tap, dragStart, dragEnd}) controller->AddState(clip->name(), clip);
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        view->SetAnimations(idle, tap, dragStart, dragEnd);
        view->SetAnimator(animator);
        // The material is read from the renderer, which therefore has to be added before this
        // line.
        view->SetHintMaterial(renderer->material());
        view->SetSortingGroup(root.AddComponent<engine::SortingGroup>());
    });
}

std::shared_ptr<::Hints::Config::HintsConfig> ExampleHintsConfig() {
    return std::make_shared<::Hints::Config::HintsConfig>(HintHandTemplate());
}

void RegisterHintExampleScenes() {
    // Only the builder functions are handed over here; the objects are created when a builder
    // runs.
    engine::SceneManager::RegisterScene(TestUsageScene, BuildTestUsage);
    engine::SceneManager::RegisterScene(SingleActionTestUsageScene, BuildSingleActionTestUsage);
}

}  // namespace Content::Hints
