#pragma once
// The menu's view: the horizontal snapping list of pizza icons and the root of
// everything the menu shows (hidden while a gameplay scene is loaded). When it
// wakes it sets the list content's left padding for the current screen class;
// a screen class without an entry keeps the authored padding.
#include <vector>

#include "Runtime/Utils/TypeByScreenAspectType.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Menu {

class MenuPizzaIconView;

class MenuView : public engine::MonoBehaviour {
public:
    // Makes the icon a child of the list content at local scale 1 and local position 0.
    void AddIconToScroll(MenuPizzaIconView& icon);
    // Shows or hides the menu's root.
    void SetActive(bool flag);
    // The list control.
    const engine::Ref<engine::HorizontalScrollSnap>& Scroll() const { return _scroll; }

    void Awake() override;
    // Sets the content layout group's left padding from the first entry of the
    // current screen class.
    void SetScrollPadding();

    // Scene data.
    std::vector<::Utils::TypeByScreenAspectType<int>> _scrollContentLeftPaddings;
    engine::Ref<engine::HorizontalScrollSnap> _scroll;
    engine::Ref<engine::RectTransform> _content;  // carries a HorizontalLayoutGroup
    engine::Ref<engine::GameObject> _root;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuView, "PizzaGame.Menu", "MenuView");
