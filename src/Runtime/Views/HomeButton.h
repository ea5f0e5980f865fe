#pragma once
// The menu scene's home button. It has no click handler of its own: the menu adds
// one that leaves the game only while CheckConditions holds. Stages add their own
// gates as conditions and remove them when they are disposed.
//
// While enabled it follows the scrolling state of one of the menu's scroll views:
// the button's interactable flag is set to the scroll flag (see EnableButton).
#include <functional>
#include <vector>

#include "Runtime/Views/ScrollViewMultiTouch.h"
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Views {

class HomeButton : public engine::MonoBehaviour {
public:
    // A function that must answer true before the home click acts. Two conditions
    // are equal when they call the same function on the same object.
    struct Condition {
        engine::HandlerIdentity identity;
        std::function<bool()> function;

        template <class T>
        static Condition Of(T* object, bool (T::*member)()) {
            return Condition{engine::HandlerIdentity::Of(object, member), [object, member] { return (object->*member)(); }};
        }
    };

    // Activates or deactivates the root as a whole.
    void SetActive(bool state) { _root->SetActive(state); }

    // Appends the condition unless an equal one is listed.
    void AddCondition(Condition condition);
    template <class T>
    void AddCondition(T* object, bool (T::*member)()) {
        AddCondition(Condition::Of(object, member));
    }
    // Removes the first equal condition; nothing when there is none.
    void RemoveCondition(const Condition& condition);
    template <class T>
    void RemoveCondition(T* object, bool (T::*member)()) {
        RemoveCondition(Condition::Of(object, member));
    }
    // True when every condition answers true, in list order, stopping at the
    // first that answers false; true for an empty list.
    bool CheckConditions() const;
    int ConditionCount() const { return static_cast<int>(_conditionsToClick.size()); }

    // Sets the button's interactable flag to the scroll flag, as the button has
    // always done: interactable from the moment the scroll view starts scrolling,
    // and not once it has stopped, until a stage or the menu sets the flag again.
    void EnableButton(bool isScrolling);

    void OnEnable() override;
    // Unsubscribes and makes the button interactable.
    void OnDisable() override;

    // Scene data.
    engine::Ref<PizzaGame::Extesion::ScrollViewMultiTouch> _multiTouchScrollView;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Button> Button;

private:
    std::vector<Condition> _conditionsToClick;
    engine::Ref<PizzaGame::Extesion::ScrollViewMultiTouch> _subscribedTo;
};

}  // namespace Views

ENGINE_TYPE(Views::HomeButton, "Views", "HomeButton");
