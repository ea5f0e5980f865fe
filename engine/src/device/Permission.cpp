/*
 * Plays the system's permission dialog from scripted answers. A permission that was never
 * mentioned counts as granted; SetGranted or ScriptAnswers can make it declined, and each request
 * then uses up one answer. The request returns nothing, so callers read the outcome from the two
 * query methods.
 */
#include "engine/device/Permission.h"

#include <deque>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct Entry {
    bool granted = true;
    bool rationale = false;
    std::deque<PermissionAnswer> answers;
};

struct State {
    std::map<std::string, Entry> permissions;
    std::vector<std::string> requests;
};

State& Current() {
    static State& state = RuntimeReset::Keep<State>();
    return state;
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    auto& permissions = Current().permissions;
    auto it = permissions.find(permission);
    return it == permissions.end() || it->second.granted;
}

void Permission::RequestUserPermission(const std::string& permission) {
    State& s = Current();
    // Recorded before the early return, so requests for permissions already granted are listed
    // too.
    s.requests.push_back(permission);
    // Creates a missing entry with its defaults, that is granted, which agrees with
    // HasUserAuthorizedPermission.
    Entry& entry = s.permissions[permission];
    // A granted permission uses up no answer; the queue stays for a time when it is declined
    // again.
    if (entry.granted) return;
    PermissionAnswer answer = PermissionAnswer::Deny;
    if (entry.answers.empty()) {
        Debug::LogWarningFormat("[Permission] no scripted answer to the request for {0}; it is declined", permission);
    } else {
        answer = entry.answers.front();
        entry.answers.pop_front();
    }
    // With the answers Deny, Grant the first request leaves it declined with a rationale due, and
    // the second grants it and clears the rationale. An empty queue acts like Deny.
    entry.granted = answer == PermissionAnswer::Grant;
    entry.rationale = answer == PermissionAnswer::Deny;
}

bool Permission::ShouldShowRequestPermissionRationale(const std::string& permission) {
    auto& permissions = Current().permissions;
    auto it = permissions.find(permission);
    return it != permissions.end() && !it->second.granted && it->second.rationale;
}

void Permission::SetGranted(const std::string& permission, bool granted) {
    Entry& entry = Current().permissions[permission];
    entry.granted = granted;
    if (granted) entry.rationale = false;
}

void Permission::ScriptAnswers(const std::string& permission, std::vector<PermissionAnswer> answers) {
    Entry& entry = Current().permissions[permission];
    // Needed for the answers to be used at all, since a request for a granted permission returns
    // before reading them.
    entry.granted = false;
    entry.answers.assign(answers.begin(), answers.end());
}

const std::vector<std::string>& Permission::Requests() { return Current().requests; }

}  // namespace engine
