/*
 * Passes native store messages on as events without arguments: a closed page raises
 * OnReceiveCallback, the two Sk messages raise OnSkShow and OnSkHide.
 */
#include "utility-library/NativeStore/ReceiverAnswerFromAppStore.h"

namespace OstrelCore::Utils::NativeStore {

void ReceiverAnswerFromAppStore::AppStoreClosed(const std::string&) { OnReceiveCallback.Invoke(); }

void ReceiverAnswerFromAppStore::SkShowStart(const std::string&) { OnSkShow.Invoke(); }

void ReceiverAnswerFromAppStore::SkDismissFinish(const std::string&) { OnSkHide.Invoke(); }

}  // namespace OstrelCore::Utils::NativeStore
