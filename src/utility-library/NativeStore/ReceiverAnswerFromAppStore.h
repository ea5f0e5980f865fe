#pragma once
// ReceiverAnswerFromAppStore: the scene component that the store's native side
// addresses by its object's name ("AppStoreHandler"). Each message carries one
// text, which is not used; each is forwarded as an event.
#include <string>

#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace OstrelCore::Utils::NativeStore {

class ReceiverAnswerFromAppStore : public engine::MonoBehaviour {
public:
    engine::Event<> OnReceiveCallback;
    engine::Event<> OnSkShow;
    engine::Event<> OnSkHide;

    // The store page closed.
    void AppStoreClosed(const std::string& message);
    // A store overlay began to show.
    void SkShowStart(const std::string& message);
    // A store overlay finished its dismissal.
    void SkDismissFinish(const std::string& message);
};

}  // namespace OstrelCore::Utils::NativeStore
