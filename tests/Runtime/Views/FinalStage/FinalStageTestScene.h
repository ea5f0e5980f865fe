#pragma once
// Small scenes for the final-stage views: the main camera of the 1920 × 1080
// screen (100 px per world unit, the origin at the centre), a world canvas seen
// through it (1 canvas unit = 0.01 world units = 1 px), topping buttons on it,
// decor pieces with one sprite each, and a container holding the sounds the
// views play.
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Sound/AudioHolder.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/GameplayTestScene.h"
#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/FinalStage/Ingredient.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Testing {

inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                       const engine::Vector2& position, const engine::Vector2& size) {
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A world canvas over the whole screen that takes pointers.
inline engine::RectTransform* MakeWorldCanvas() {
    engine::RectTransform* rect = MakeRect("WorldCanvas", nullptr, {0, 0}, {1920, 1080});
    rect->gameObject()->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    rect->gameObject()->AddComponent<engine::GraphicRaycaster>();
    // Placed once it is a world canvas (as an overlay it was moved onto the screen).
    rect->SetPosition(engine::Vector3::zero);
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    return rect;
}

// A decor piece template with one sprite.
inline engine::Prefab PieceTemplate(const std::string& name = "Piece") {
    return engine::Prefab(name, [name](engine::GameObject& root) {
        auto* renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(engine::Sprite::Create(name, {0.8f, 0.8f}));
        root.AddComponent<Views::FinalStage::Ingredient>()->SetIngredients();
    });
}

// A decor piece at `at` (world).
inline Views::FinalStage::Ingredient* MakePiece(const engine::Vector3& at, const std::string& name = "Piece") {
    engine::GameObject* piece = engine::Instantiate(PieceTemplate(name));
    piece->transform()->SetPosition(at);
    return piece->GetComponent<Views::FinalStage::Ingredient>();
}

// A 50 × 50 topping button at `position` (canvas units from the canvas's centre)
// whose picture is a child, initialised with the camera and allowed to drag.
inline Views::FinalStage::DragItem* MakeToppingButton(engine::RectTransform* canvas, engine::Camera* camera,
                                                      const engine::Vector2& position = {0, 0}) {
    engine::RectTransform* root = MakeRect("Topping", canvas, position, {50, 50});
    auto* button = root->gameObject()->AddComponent<Views::FinalStage::DragItem>();
    engine::RectTransform* picture = MakeRect("Picture", root, {0, 0}, {50, 50});
    button->_referenceImage = picture->gameObject()->AddComponent<engine::Image>();
    button->_dragItemReference = {PieceTemplate()};
    button->Initialize(camera);
    button->EnableDrag();
    return button;
}

// The sounds the views play, and a container to inject them from.
class SoundsForViews {
public:
    Sound::PizzaAudioConfig config;
    Sound::PizzaAudioService* service = nullptr;
    std::shared_ptr<engine::IObjectResolver> container;

    SoundsForViews() {
        config.name = "PizzaAudioConfig";
        config.DecorPlacing = ClipHolder("DecorPlacing");
        config.PizzaEating = ClipHolder("PizzaEating");
        auto mixer = std::make_shared<engine::AudioMixer>("Main");
        for (const char* group : {"Voiceover", "Sfx", "Music"}) mixer->AddGroup(group);
        service = engine::GameObject::Create("Sounds")->AddComponent<Sound::PizzaAudioService>();
        service->SetAudioMixer(mixer);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(&config);
        builder.RegisterComponent(service).AsImplementedInterfaces().AsSelf();
        container = builder.Build();
    }

};

}  // namespace PizzaGame::Testing
