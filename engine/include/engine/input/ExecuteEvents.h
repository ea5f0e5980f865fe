#pragma once
// Sending an event to the handlers of an object, as the event system does.
//
//  - Execute(target, data, function) calls the function on every component of
//    target that implements the interface and is active and enabled (behaviours
//    only; other components always count), in component order. Returns whether
//    there was one.
//  - GetEventHandler<T>(object) is the first of object and its ancestors that
//    has such a component (bubbling); ExecuteHierarchy executes there and returns
//    the object that handled it.
//
// A handler turned off (or destroyed) by an earlier handler of the same call is
// skipped. A handler that throws is logged at exception level and the others still run, so
// one faulty handler does not stop the frame.
#include <memory>
#include <vector>

#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    template <class T>
    using EventFunction = void (T::*)(PointerEventData&);

    static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = &IPointerEnterHandler::OnPointerEnter;
    static constexpr EventFunction<IPointerExitHandler> pointerExitHandler = &IPointerExitHandler::OnPointerExit;
    static constexpr EventFunction<IPointerDownHandler> pointerDownHandler = &IPointerDownHandler::OnPointerDown;
    static constexpr EventFunction<IPointerUpHandler> pointerUpHandler = &IPointerUpHandler::OnPointerUp;
    static constexpr EventFunction<IPointerClickHandler> pointerClickHandler = &IPointerClickHandler::OnPointerClick;
    static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
        &IInitializePotentialDragHandler::OnInitializePotentialDrag;
    static constexpr EventFunction<IBeginDragHandler> beginDragHandler = &IBeginDragHandler::OnBeginDrag;
    static constexpr EventFunction<IDragHandler> dragHandler = &IDragHandler::OnDrag;
    static constexpr EventFunction<IEndDragHandler> endDragHandler = &IEndDragHandler::OnEndDrag;
    static constexpr EventFunction<IDropHandler> dropHandler = &IDropHandler::OnDrop;

    template <class T>
    static bool Execute(GameObject* target, PointerEventData& data, EventFunction<T> function) {
        std::vector<T*> handlers;
        std::vector<std::shared_ptr<ObjectLife>> lives;
        Collect<T>(target, handlers, lives);
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            // One turned off by an earlier handler of the same event hears no more.
            if (!lives[i]->object || !ShouldSendToComponent(*static_cast<Component*>(lives[i]->object))) continue;
            T* handler = handlers[i];
            Invoke([&] { (handler->*function)(data); });
        }
        return !handlers.empty();
    }

    template <class T>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, EventFunction<T> function) {
        GameObject* handler = GetEventHandler<T>(root);
        if (handler) Execute<T>(handler, data, function);
        return handler;
    }

    template <class T>
    static bool CanHandleEvent(const GameObject* object) {
        if (!object) return false;
        for (auto& c : object->components())
            if (GameObject::As<T>(*c) && ShouldSendToComponent(*c)) return true;
        return false;
    }

    template <class T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<T>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Active and enabled for a behaviour; any other component counts.
    static bool ShouldSendToComponent(const Component& component);

private:
    template <class T>
    static void Collect(GameObject* target, std::vector<T*>& handlers, std::vector<std::shared_ptr<ObjectLife>>& lives) {
        if (!target) return;
        for (auto& c : target->components()) {
            T* handler = GameObject::As<T>(*c);
            if (!handler || !ShouldSendToComponent(*c)) continue;
            handlers.push_back(handler);
            lives.push_back(c->Life());
        }
    }
    // Runs a handler call, logging what it throws.
    template <class F>
    static void Invoke(F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            LogHandlerException(error);
        }
    }
    static void LogHandlerException(const std::exception& error);
};

}  // namespace engine
