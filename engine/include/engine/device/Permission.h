#pragma once
// Android runtime permissions ("android.permission.CAMERA"): whether one is
// granted, the system's request for it, and whether Android would show a
// rationale before asking again.
//
// The desktop has no runtime permissions, so every permission counts as granted
// until a test or the content scripts it. ScriptAnswers makes a permission not
// granted and queues the answers the person at the device gives to the next
// requests, one per request, applied at once: Grant grants it, Deny declines it
// (Android will show a rationale and may ask again), DenyAndDontAskAgain declines
// it for good (no rationale). A request with no answer left is declined, with a
// warning. Requests for a granted permission change nothing. Every request is
// recorded. Main thread only; RuntimeReset forgets everything.
#include <string>
#include <vector>

namespace engine {

enum class PermissionAnswer { Grant, Deny, DenyAndDontAskAgain };

class Permission {
public:
    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);
    // False before the first refusal, after a grant and after DenyAndDontAskAgain.
    static bool ShouldShowRequestPermissionRationale(const std::string& permission);

    // Stand-in scripting.
    static void SetGranted(const std::string& permission, bool granted);
    static void ScriptAnswers(const std::string& permission, std::vector<PermissionAnswer> answers);
    // Permissions requested since the start, in order.
    static const std::vector<std::string>& Requests();
};

}  // namespace engine
