/*
 * Keeps a per-thread pointer to the options in force. Scopes must end in reverse order, since each
 * restores the pointer it found.
 */
#include "engine/json/JsonOptions.h"

namespace engine {
namespace {
thread_local const JsonOptions* current = nullptr;
}  // namespace

const JsonOptions& JsonOptions::Current() {
    static const JsonOptions defaults;
    return current != nullptr ? *current : defaults;
}

// Only the address is kept, so the options must outlive the scope.
JsonOptionsScope::JsonOptionsScope(const JsonOptions& options) : previous_(current) { current = &options; }

JsonOptionsScope::~JsonOptionsScope() { current = previous_; }

}  // namespace engine
