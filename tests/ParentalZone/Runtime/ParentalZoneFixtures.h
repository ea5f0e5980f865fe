#pragma once
// Small screens of the parents' area for the tests: each is built the way the
// content builds it (a backdrop group and a content panel under the screen's
// object, saved hidden), on a fresh engine.
#include <string>
#include <vector>

#include "ParentalZone/Runtime/BaseView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PizzaGame::ParentalZone::Testing {

// A screen of type T with its backdrop and content, inactive and hidden.
template <class T>
T* MakeScreen(const std::string& name = "Screen") {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
    engine::GameObject* backdrop = engine::GameObject::Create<engine::RectTransform>("Backdrop", object->transform());
    engine::GameObject* content = engine::GameObject::Create<engine::RectTransform>("Content", object->transform());
    object->SetActive(false);
    T* screen = object->AddComponent<T>();
    screen->_fadeScreen = backdrop->AddComponent<engine::CanvasGroup>();
    screen->_fadeScreen->alpha = 0.0f;
    screen->_content = static_cast<engine::RectTransform*>(content->transform());
    screen->_content->SetLocalPosition(screen->_hidePosition);
    return screen;
}

inline engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

inline engine::Text* MakeText(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent)->AddComponent<engine::Text>();
}

}  // namespace PizzaGame::ParentalZone::Testing
