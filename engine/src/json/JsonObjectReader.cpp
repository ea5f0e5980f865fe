/*
 * Looks up members of a JSON object and deals with members that cannot be read. MemberScope
 * objects keep a per-thread path of nested member names, which Reject puts into its message.
 * JsonOptions::Current() then decides whether a failure throws a LocatedError or is passed to
 * onSkipped and left behind.
 */
#include "engine/json/JsonObjectReader.h"

#include <vector>

namespace engine {
namespace {

// The names of the members being read on this thread, outermost first.
thread_local std::vector<std::string> memberPath;

// Folds only A to Z; other bytes, including those of UTF-8 sequences, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string JoinedPath() {
    std::string path;
    for (auto& name : memberPath) {
        if (!path.empty()) path += '.';
        path += name;
    }
    return path;
}

}  // namespace

namespace json_detail {
// Cuts the library's prefix: "[json.exception.type_error.302] type must be string" becomes "type
// must be string". Text without that prefix is returned whole.
std::string Describe(const char* what) {
    std::string_view text(what);
    if (text.starts_with("[json.exception.")) {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}
}  // namespace json_detail

JsonObjectReader::JsonObjectReader(const JsonValue& json) : json_(json) {
    if (!json.is_object())
        throw SerializationException(std::string("expected a JSON object, but is ") + json.type_name());
}

// An exact match wins over one that differs in case; among several of the latter, the first in
// iteration order is taken. The pointer refers into json_, and null means there is no such member.
const JsonValue* JsonObjectReader::Find(std::string_view name) const {
    auto exact = json_.find(name);
    if (exact != json_.end()) return &*exact;
    for (auto it = json_.begin(); it != json_.end(); ++it)
        if (EqualsIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
}

JsonObjectReader::MemberScope::MemberScope(std::string_view name) { memberPath.emplace_back(name); }

// Popping in the destructor keeps the path right when an exception unwinds nested reads.
JsonObjectReader::MemberScope::~MemberScope() { memberPath.pop_back(); }

void JsonObjectReader::Reject(const char* reason) {
    std::string message = "JSON member '" + JoinedPath() + "': " + json_detail::Describe(reason);
    const auto& options = JsonOptions::Current();
    if (!options.lenient) throw json_detail::LocatedError(message);
    if (options.onSkipped) options.onSkipped(message);
}

// The message is passed on as it is, without adding the path. False means strict mode, where
// nothing was reported and the failure is left to the caller.
bool JsonObjectReader::SkipLocated(const std::string& message) {
    const auto& options = JsonOptions::Current();
    if (!options.lenient) return false;
    if (options.onSkipped) options.onSkipped(message);
    return true;
}

}  // namespace engine
