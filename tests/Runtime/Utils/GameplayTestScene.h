#pragma once
// The scene pieces most gameplay tests share: the main camera of a 1920 × 1080
// screen (100 pixels per world unit, the world origin at the screen's centre),
// its holder, the gameplay tuning asset, draggable items with a 1 × 1 collider,
// and the sounds: holders of one clip, and the clips played.
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/HInt/HintModel.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Sound/AudioHolder.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Testing {

// The screen point of a world point for the camera below.
inline engine::Vector2 ScreenOf(const engine::Vector3& world) {
    return engine::Vector2(960.0f + world.x * 100.0f, 540.0f + world.y * 100.0f);
}

inline Views::MainCameraHolder* MakeMainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = engine::Camera::MainCameraTag;
    go->transform()->SetPosition({0, 0, -10});
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.4f;
    auto* holder = go->AddComponent<Views::MainCameraHolder>();
    holder->_camera = camera;
    return holder;
}

inline std::unique_ptr<Configs::VisualPizzaConfig> MakeVisualConfig(float dragSpeed = 60.0f) {
    auto config = std::make_unique<Configs::VisualPizzaConfig>();
    config->name = "VisualPizzaConfig";
    config->DragSpeed = dragSpeed;
    config->DragScale = 1.2f;
    config->DragSortingLayer = 50;
    return config;
}

// The services a dragged tool (stirrer, rolling pin) is injected with: the
// tuning asset, the camera holder and the hint facade over its model.
inline void RegisterToolServices(engine::ContainerBuilder& builder, Configs::VisualPizzaConfig* config,
                                 Views::MainCameraHolder* camera) {
    builder.RegisterInstance(config);
    builder.RegisterInstance(camera);
    builder.Register<HInt::HintModel>(engine::Lifetime::Singleton);
    builder.Register<HInt::ProxyPizzaHintService>(engine::Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
}

// A draggable item of type T (a DraggableItemView) named `name` at `at`.
template <class T = Utils::DraggableItemView>
T* MakeItem(const std::string& name, const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::SpriteRenderer>();
    return go->AddComponent<T>();
}

// A sound holder with one clip of half a second.
inline Sound::AudioHolder ClipHolder(const std::string& clip) {
    Sound::AudioHolder::Authoring authoring;
    authoring.AudioClips = {engine::AudioClip::OfLength(clip, 0.5f)};
    return Sound::AudioHolder(std::move(authoring));
}

// The clips played since the last call, in order.
inline std::vector<std::string> PlayedClips() {
    std::vector<std::string> clips;
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        if (event.kind == engine::AudioEventKind::Play) clips.push_back(event.clip);
    engine::AudioLog::Clear();
    return clips;
}

}  // namespace PizzaGame::Testing
