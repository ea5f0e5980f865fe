/*
 * Answers carousel notifications with console lines; the id is its only state, stored by
 * SetIdOfObject and read when the item reaches the centre.
 */
#include "utility-library/Scroll/ContentView.h"

#include <string>

#include "engine/core/Debug.h"

namespace OstrelCore::Utils::Scroll {

void ContentView::SetIdOfObject(int id) {
    _objectIdentifier = id;
    engine::Debug::Log("Set scroll object id " + std::to_string(id));
}

void ContentView::OnStartScroll() { engine::Debug::Log("Start Scroll Move"); }

void ContentView::OnEndScroll() { engine::Debug::Log("End Scroll Move"); }

void ContentView::OnCenterPosition() {
    engine::Debug::LogFormat("ContentView with id {0}, on center of scroll", _objectIdentifier);
}

// Logs when the callback is handed over; no tap is involved.
void ContentView::SubscribeToTap(ScrollToTargetCallback) { engine::Debug::Log("On Tap"); }

}  // namespace OstrelCore::Utils::Scroll
