/*
 * Places icons in the list content, toggles the menu root and, on waking, picks the list's left
 * padding for the screen class.
 */
#include "Runtime/Menu/MenuView.h"

#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Utils/ScreenAspectConverter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace PizzaGame::Menu {

void MenuView::AddIconToScroll(MenuPizzaIconView& icon) {
    engine::Transform* transform = icon.transform();
    transform->SetParent(_content.get());
    // Local values are relative to the parent, so they are reset only after the icon hangs under
    // the content.
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void MenuView::SetActive(bool flag) { _root->SetActive(flag); }

void MenuView::Awake() { SetScrollPadding(); }

void MenuView::SetScrollPadding() {
    const ::Utils::ScreenAspectType screenType = ::Utils::ScreenAspectConverter::GetScreenType();
    for (const auto& entry : _scrollContentLeftPaddings) {
        // The first match ends the search, so a second entry for the same class has no effect.
        if (entry.ScreenAspectType != screenType) continue;
        if (_content) {
            if (auto* layout = _content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>())
                layout->padding.left = entry.Value;
        }
        return;
    }
}

}  // namespace PizzaGame::Menu
