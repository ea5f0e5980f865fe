/*
 * Turns touches and the simulated mouse into pointer, drag and collider messages. Process handles
 * each touch, then the mouse: it finds the pointer's record, raycasts to learn what is under it,
 * and passes the record through the collider, press, move and drag steps in that order. The record
 * carries the state of a press from frame to frame. Handlers may destroy, disable or move objects,
 * so the code works on copied lists and checks again before each call. EndDragsOf comes in from
 * outside, when a behaviour goes out in the middle of a drag.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "InputRuntime.h"
#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/BehaviourHooks.h"

namespace engine {

// Held by unique_ptr in pointers_, so a reference to one stays valid when other pointers are
// added.
struct EventSystem::Pointer {
    std::shared_ptr<PointerEventData> data;
    Ref<GameObject> pressedCollider;  // receives the collider messages of this press
};

struct EventSystemAccess {
    static void Process() { EventSystem::current()->Process(); }
    static void EndDragsOf(Behaviour& receiver) { EventSystem::current()->EndDragsOf(receiver); }
};

namespace input_detail {
void ProcessEvents() { EventSystemAccess::Process(); }
}  // namespace input_detail

namespace {

// The handlers are gathered before the first call, because a message may add or destroy
// components. The life record tells whether a component still exists when its turn comes, without
// touching the component itself.
void SendMouseMessage(GameObject* target, void (IMouseHandler::*message)()) {
    if (!target) return;
    std::vector<IMouseHandler*> handlers;
    std::vector<std::shared_ptr<ObjectLife>> lives;
    for (auto& c : target->components()) {
        auto* handler = GameObject::As<IMouseHandler>(*c);
        if (!handler || !ExecuteEvents::ShouldSendToComponent(*c)) continue;
        handlers.push_back(handler);
        lives.push_back(c->Life());
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (!lives[i]->object) continue;
        try {
            (handlers[i]->*message)();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

// Gives the nearest object that is above both or is one of them. For a button and a label in one
// panel that is the panel; for a button and its own panel, also the panel. Objects in separate
// trees give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
        for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
            if (t1 == t2) return t1->gameObject();
    return nullptr;
}

}  // namespace

// ---- ExecuteEvents and PointerEventData --------------------------------------

bool ExecuteEvents::ShouldSendToComponent(const Component& component) {
    // A component that is no behaviour has no enabled state, so it always receives.
    if (auto* behaviour = GameObject::As<const Behaviour>(component)) return behaviour->isActiveAndEnabled();
    return true;
}

void ExecuteEvents::LogHandlerException(const std::exception& error) { Debug::LogException(error); }

Camera* PointerEventData::enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
Camera* PointerEventData::pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }

// ---- EventSystem -------------------------------------------------------------

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    // Never destroyed: see Application::Shutdown.
    static EventSystem& instance = *new EventSystem();
    static bool registered = false;
    if (!registered) {
        // Set before the registrations, so a call that comes back to current() from one of them
        // does not register twice.
        registered = true;
        RuntimeReset::Register([] { instance.ResetState(); });
        BehaviourHooks::SetGoingOut(&EventSystemAccess::EndDragsOf);
        input_detail::State();  // installs the frame hook
    }
    return &instance;
}

// Resets the one instance in place, so pointers from current() stay valid across a runtime reset.
void EventSystem::ResetState() {
    pointers_.clear();
    beginning_ = nullptr;
    begun_.clear();
    raycasters_.clear();
    nextRegistration_ = 0;
    cache_.clear();
    mouseWasDown_ = false;
    pixelDragThreshold = 10;
}

void EventSystem::AddRaycaster(BaseRaycaster* raycaster) {
    // A raycaster already on the list keeps its number. One that is removed and added again gets a
    // new, higher number, which puts it in front in a tie.
    if (!raycaster || RegistrationOrder(raycaster) >= 0) return;
    raycasters_.push_back(Registration{Ref<BaseRaycaster>(raycaster), nextRegistration_++});
}

void EventSystem::RemoveRaycaster(BaseRaycaster* raycaster) {
    // Entries of destroyed raycasters are swept out at the same time.
    std::erase_if(raycasters_, [&](const Registration& r) { return r.raycaster.get() == raycaster || !r.raycaster; });
}

int EventSystem::RegistrationOrder(const BaseRaycaster* raycaster) const {
    for (auto& r : raycasters_)
        if (r.raycaster.get() == raycaster) return r.order;
    return -1;
}

std::shared_ptr<PointerEventData> EventSystem::GetPointerEventData(int pointerId) const {
    for (auto& p : pointers_)
        if (p->data->pointerId == pointerId) return p->data;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto data = GetPointerEventData(pointerId);
    return data && data->pointerEnter;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // What the sort needs to know of a hit's raycaster. keys[i] belongs to results[i], so the two
    // lists must grow together.
    struct Key {
        int sortOrder;
        int renderOrder;
        int registration;
    };
    std::vector<Key> keys;
    // A copy, since a Raycast may enable or disable raycasters and so change the list.
    auto registrations = raycasters_;
    for (auto& registration : registrations) {
        BaseRaycaster* raycaster = registration.raycaster.get();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        // Raycast must append to the list: the hits from start onward are taken to be this
        // raycaster's, and their index counts from there.
        std::size_t start = results.size();
        raycaster->Raycast(eventData, results);
        for (std::size_t i = start; i < results.size(); ++i) {
            results[i].module = raycaster;
            results[i].isCollider = false;
            results[i].index = static_cast<int>(i - start);
            keys.push_back(Key{raycaster->sortOrderPriority(), raycaster->renderOrderPriority(), registration.order});
        }
    }
    std::vector<std::size_t> order(results.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts positions instead of results, so that keys keeps its match. Between two raycasters the
    // higher sort order goes first: a hit from one with order 5 beats a hit from one with order 0,
    // even if the second is nearer.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
        const RaycastResult& a = results[l];
        const RaycastResult& b = results[r];
        const Key& ka = keys[l];
        const Key& kb = keys[r];
        bool sameModule = a.module == b.module;
        if (!sameModule) {
            if (ka.sortOrder != kb.sortOrder) return ka.sortOrder > kb.sortOrder;
            if (ka.renderOrder != kb.renderOrder) return ka.renderOrder > kb.renderOrder;
        }
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (sameModule && a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        if (ka.registration != kb.registration) return ka.registration > kb.registration;
        return a.index < b.index;
    });
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    for (std::size_t i : order) sorted.push_back(results[i]);

    std::vector<RaycastResult> colliders;
    // Collider hits go behind all sorted hits and keep the order they came in, so whatever a
    // raycaster finds covers the colliders.
    input_detail::RaycastColliders(eventData, colliders);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        colliders[i].isCollider = true;
        colliders[i].module = nullptr;
        colliders[i].index = static_cast<int>(i);
        sorted.push_back(colliders[i]);
    }
    results = std::move(sorted);
}

void EventSystem::Raycast(PointerEventData& data) {
    RaycastAll(data, cache_);
    data.pointerCurrentRaycast.Clear();
    // The first valid result is the one on top. With none, the record stays cleared and the
    // pointer is over nothing.
    for (auto& result : cache_) {
        if (result.isValid()) {
            data.pointerCurrentRaycast = result;
            break;
        }
    }
    cache_.clear();
}

EventSystem::Pointer& EventSystem::GetPointer(int pointerId, bool& created) {
    for (auto& p : pointers_) {
        if (p->data->pointerId == pointerId) {
            created = false;
            return *p;
        }
    }
    created = true;
    auto pointer = std::make_unique<Pointer>();
    pointer->data = std::make_shared<PointerEventData>(this);
    pointer->data->pointerId = pointerId;
    pointers_.push_back(std::move(pointer));
    return *pointers_.back();
}

void EventSystem::RemovePointer(int pointerId) {
    std::erase_if(pointers_, [&](const std::unique_ptr<Pointer>& p) { return p->data->pointerId == pointerId; });
}

void EventSystem::Process() {
    auto& input = input_detail::State();
    // A copy, so that handlers cannot change the list during the loop.
    std::vector<Touch> touches = input.touches;
    for (const Touch& touch : touches) ProcessTouch(touch);
    // A record whose finger has gone without a release (the input was reset) goes too.
    std::erase_if(pointers_, [&](const std::unique_ptr<Pointer>& p) {
        int id = p->data->pointerId;
        // The mouse record has the id -1, so it is exempt and lives on between presses.
        return id >= 0 && std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    });
    ProcessMouse();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool created = false;
    Pointer& pointer = GetPointer(touch.fingerId, created);
    std::shared_ptr<PointerEventData> keep = pointer.data;
    PointerEventData& data = *keep;
    data.Reset();
    // A finger without a record counts as pressed whatever its phase. One first seen as Ended is
    // therefore pressed and released in the same call.
    bool pressed = created || touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data.position = touch.position;
    // The movement since the last call: from x 100 to x 104 the delta is 4. A press starts from
    // zero.
    data.delta = pressed ? Vector2::zero : touch.position - data.position;
    data.position = touch.position;
    data.button = InputButton::Left;
    // A canceled finger is over nothing, so a pressed collider gets OnMouseUp but not
    // OnMouseUpAsButton.
    if (touch.phase == TouchPhase::Canceled) data.pointerCurrentRaycast.Clear();
    else Raycast(data);

    ProcessColliders(pointer, pressed, released);
    ProcessPress(pointer, pressed, released, true);
    if (!released) {
        ProcessMove(data);
        ProcessDrag(data);
    } else {
        // The finger's record ends here; the press step has already sent its exits.
        RemovePointer(touch.fingerId);
    }
}

void EventSystem::ProcessMouse() {
    auto& input = input_detail::State();
    if (!input.simulatedMouseUsed) return;
    bool down = input.simulatedMouseDown[0];
    // Press and release are the changes from the last call. Up, down, down, up gives a press at
    // the second call and a release at the fourth.
    bool pressed = down && !mouseWasDown_;
    bool released = !down && mouseWasDown_;
    mouseWasDown_ = down;

    bool created = false;
    Pointer& pointer = GetPointer(-1, created);
    std::shared_ptr<PointerEventData> keep = pointer.data;
    PointerEventData& data = *keep;
    data.Reset();
    Vector2 position = input.simulatedMousePosition;
    if (created) data.position = position;
    data.delta = position - data.position;
    data.position = position;
    data.button = InputButton::Left;
    Raycast(data);

    ProcessColliders(pointer, pressed, released);
    // The last argument is false because a mouse that lets go is still over something, unlike a
    // finger.
    ProcessPress(pointer, pressed, released, false);
    ProcessMove(data);
    ProcessDrag(data);
}

void EventSystem::ProcessColliders(Pointer& pointer, bool pressed, bool released) {
    PointerEventData& data = *pointer.data;
    // A collider covered by a raycaster's hit counts as not hit.
    GameObject* hit = data.pointerCurrentRaycast.isCollider ? data.pointerCurrentRaycast.gameObject.get() : nullptr;
    if (pressed) {
        pointer.pressedCollider = hit;
        SendMouseMessage(hit, &IMouseHandler::OnMouseDown);
        return;
    }
    // Drag and up messages go to the collider that was pressed, wherever the pointer is now.
    Ref<GameObject> target = pointer.pressedCollider;
    if (!target) return;
    if (!released) {
        SendMouseMessage(target.get(), &IMouseHandler::OnMouseDrag);
        return;
    }
    pointer.pressedCollider = nullptr;
    SendMouseMessage(target.get(), &IMouseHandler::OnMouseUp);
    // Sent only when the release is over the pressed collider. The target is checked again because
    // OnMouseUp may have destroyed it.
    if (target && hit == target.get()) SendMouseMessage(target.get(), &IMouseHandler::OnMouseUpAsButton);
}

void EventSystem::ProcessPress(Pointer& pointer, bool pressed, bool released, bool exitOnRelease) {
    PointerEventData& e = *pointer.data;
    Ref<GameObject> current = e.pointerCurrentRaycast.gameObject;
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = Vector2::zero;
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // The enter messages come before the press, so a handler that hears the press already
        // knows the pointer is over it.
        if (e.pointerEnter.get() != current.get()) HandlePointerExitAndEnter(e, current.get());

        Ref<GameObject> newPressed = ExecuteEvents::ExecuteHierarchy(current.get(), e, ExecuteEvents::pointerDownHandler);
        Ref<GameObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
        // When nothing handles the press itself, the click handler counts as the pressed object
        // and so hears the release.
        if (!newPressed) newPressed = newClick;
        if (e.pointerPress != newPressed) e.lastPress = e.pointerPress;
        e.pointerPress = newPressed;
        e.rawPointerPress = current;
        e.pointerClick = newClick;
        e.clickCount = 1;
        e.clickTime = Time::unscaledTime;
        e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current.get());
        if (e.pointerDrag) ExecuteEvents::Execute(e.pointerDrag.get(), e, ExecuteEvents::initializePotentialDrag);
    }
    if (!released) return;

    ExecuteEvents::Execute(e.pointerPress.get(), e, ExecuteEvents::pointerUpHandler);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    // A click needs the same click handler at press and release, and no drag in between.
    if (e.pointerClick && e.pointerClick.get() == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute(e.pointerClick.get(), e, ExecuteEvents::pointerClickHandler);
    // The drop comes before the drag state is cleared, so its handler can still read from the
    // record what was dragged.
    if (e.pointerDrag && e.dragging) ExecuteEvents::ExecuteHierarchy(current.get(), e, ExecuteEvents::dropHandler);
    e.eligibleForClick = false;
    e.lastPress = e.pointerPress;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerClick = nullptr;
    // Checked again because the drop may have ended the drag through EndDragsOf, which has then
    // already sent the end.
    if (e.pointerDrag && e.dragging) ExecuteEvents::Execute(e.pointerDrag.get(), e, ExecuteEvents::endDragHandler);
    e.dragging = false;
    e.pointerDrag = nullptr;
    if (exitOnRelease) {
        // A finger that lifts leaves whatever it was over.
        HandlePointerExitAndEnter(e, nullptr);
    } else if (current.get() != e.pointerEnter.get()) {
        // Leaves everything first, then enters the new chain from scratch, so parents common to
        // both hear an exit and an enter.
        HandlePointerExitAndEnter(e, nullptr);
        HandlePointerExitAndEnter(e, current.get());
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& e) {
    if (!e.IsPointerMoving() || !e.pointerDrag) return;
    if (!e.dragging) {
        // Compares squares, which needs no root. With a threshold of 10, a move of 6 across and 8
        // up gives 36 + 64 = 100, which reaches 100 and starts the drag.
        bool start = !e.useDragThreshold || (e.pressPosition - e.position).sqrMagnitude() >=
                                                 static_cast<float>(pixelDragThreshold * pixelDragThreshold);
        if (!start) return;
        // A press that became a drag is no click, also when one object handles both.
        e.eligibleForClick = false;
        // Counted as begun before the receiver hears it, so a receiver that goes
        // out in its own begin still gets its end.
        e.dragging = true;
        SendBeginDrag(*e.pointerDrag, e);
    }
    // The begin may have ended the drag, so the receiver is looked up again.
    if (!e.pointerDrag) return;
    // The pressed object is let go when another object takes the drag: it hears the release now,
    // and the real release finds no pressed object.
    if (e.pointerPress != e.pointerDrag) {
        ExecuteEvents::Execute(e.pointerPress.get(), e, ExecuteEvents::pointerUpHandler);
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(e.pointerDrag.get(), e, ExecuteEvents::dragHandler);
}

// Moves the hover from the old target to the new one. From a button to a label in the same panel,
// the button exits and the label enters, while the panel, as common root, hears neither.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& e, GameObject* newEnterTarget) {
    // Also covers an entered object that was destroyed: pointerEnter then reads as null, but its
    // parents may still be in hovered and need their exit.
    if (!newEnterTarget || !e.pointerEnter) {
        auto hovered = e.hovered;
        for (auto& h : hovered) ExecuteEvents::Execute(h.get(), e, ExecuteEvents::pointerExitHandler);
        e.hovered.clear();
        if (!newEnterTarget) {
            e.pointerEnter = nullptr;
            return;
        }
    }
    if (e.pointerEnter.get() == newEnterTarget) return;
    Ref<GameObject> target(newEnterTarget);
    Ref<GameObject> commonRoot = FindCommonRoot(e.pointerEnter.get(), newEnterTarget);
    if (GameObject* old = e.pointerEnter.get()) {
        // The chain is gathered before any message, because a handler may change the parents on
        // the way.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot.get() == t->gameObject()) break;
            leaving.emplace_back(t->gameObject());
        }
        for (auto& go : leaving) {
            ExecuteEvents::Execute(go.get(), e, ExecuteEvents::pointerExitHandler);
            std::erase(e.hovered, go);
        }
    }
    e.pointerEnter = target;
    // An exit handler may have destroyed the new target.
    if (!target) return;
    std::vector<Ref<GameObject>> entering;
    for (Transform* t = target->transform(); t; t = t->parent()) {
        if (commonRoot && commonRoot.get() == t->gameObject()) break;
        entering.emplace_back(t->gameObject());
    }
    for (auto& go : entering) {
        ExecuteEvents::Execute(go.get(), e, ExecuteEvents::pointerEnterHandler);
        e.hovered.push_back(go);
    }
}

// Runs when a behaviour goes out. It ends each drag held by the behaviour's object, provided the
// behaviour handles drags or their end.
void EventSystem::EndDragsOf(Behaviour& receiver) {
    if (pointers_.empty()) return;
    if (!GameObject::As<IDragHandler>(receiver) && !GameObject::As<IEndDragHandler>(receiver)) return;
    GameObject* object = receiver.gameObject();
    // Shares the records, so they outlive their pointers if a handler has those removed.
    std::vector<std::shared_ptr<PointerEventData>> records;
    for (auto& p : pointers_)
        if (p->data->pointerDrag.get() == object) records.push_back(p->data);
    for (auto& data : records) {
        // Over for the pointer before anyone hears of it: a handler that turns
        // something else off meanwhile cannot end it a second time.
        bool began = data->dragging;
        data->pointerDrag = nullptr;
        data->dragging = false;
        if (began) SendEndDrag(*object, receiver, *data);
    }
}

void EventSystem::SendBeginDrag(GameObject& receiver, PointerEventData& data) {
    std::vector<IBeginDragHandler*> handlers;
    std::vector<std::shared_ptr<ObjectLife>> lives;
    for (auto& c : receiver.components()) {
        auto* handler = GameObject::As<IBeginDragHandler>(*c);
        if (!handler || !ExecuteEvents::ShouldSendToComponent(*c)) continue;
        handlers.push_back(handler);
        lives.push_back(c->Life());
    }
    // Which handlers have heard the begin, for a receiver that goes out in one of
    // them; a begin sent from within a begin (a hand-over) keeps its own list.
    const PointerEventData* outerRecord = beginning_;
    std::vector<std::shared_ptr<ObjectLife>> outerTold = std::move(begun_);
    beginning_ = &data;
    begun_.clear();
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        auto* component = static_cast<Component*>(lives[i]->object);
        // An earlier handler may have destroyed or disabled this one, so both are checked again
        // just before the call.
        if (!component || !ExecuteEvents::ShouldSendToComponent(*component)) continue;
        // Noted before the call, so a handler that goes out during its own begin is among those
        // that get the end.
        begun_.push_back(lives[i]);
        try {
            handlers[i]->OnBeginDrag(data);
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
    beginning_ = outerRecord;
    begun_ = std::move(outerTold);
}

void EventSystem::SendEndDrag(GameObject& object, Behaviour& receiver, PointerEventData& data) {
    // The end handlers that were receiving the drag: the one going out, and the
    // others still enabled (on an object being deactivated they are told next);
    // while the begin is still being sent, only those that have heard it.
    const bool beginning = beginning_ == &data;
    std::vector<IEndDragHandler*> handlers;
    std::vector<std::shared_ptr<ObjectLife>> lives;
    for (auto& c : object.components()) {
        auto* handler = GameObject::As<IEndDragHandler>(*c);
        if (!handler) continue;
        auto* behaviour = GameObject::As<Behaviour>(*c);
        if (behaviour && behaviour != &receiver && !behaviour->enabled()) continue;
        // Compared by life record, which identifies the component that heard the begin.
        if (beginning && std::find(begun_.begin(), begun_.end(), c->Life()) == begun_.end()) continue;
        handlers.push_back(handler);
        lives.push_back(c->Life());
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (!lives[i]->object) continue;
        try {
            handlers[i]->OnEndDrag(data);
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

// Gives a running drag to another object without waiting for the drag threshold; the next drag
// step goes straight to it. No end is sent to the previous receiver from here. If no drag handler
// is found, the record stays as it was.
bool EventSystem::HandOverDrag(PointerEventData& eventData, GameObject* receiver) {
    GameObject* target = ExecuteEvents::GetEventHandler<IDragHandler>(receiver);
    if (!target) return false;
    eventData.pointerDrag = target;
    eventData.eligibleForClick = false;
    eventData.dragging = true;
    SendBeginDrag(*target, eventData);
    return true;
}

}  // namespace engine
