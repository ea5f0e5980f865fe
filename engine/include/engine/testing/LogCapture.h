#pragma once
// Captures the engine console while it lives and turns the standard-error console
// off. Tests read the captured lines; an error line nobody expected fails the test
// when the capture ends, unless the test said it expects errors.
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> Messages(LogType type) const;
    // True when some line of this type contains `text`.
    bool Contains(LogType type, const std::string& text) const;
    bool Contains(const std::string& text) const;
    int Count(LogType type) const;
    void Clear() { entries_.clear(); }

    // Error and exception lines are part of what the test checks.
    void ExpectErrors() { errorsExpected_ = true; }

private:
    std::vector<LogEntry> entries_;
    Debug::SinkId sink_;
    bool errorsExpected_ = false;
};

}  // namespace engine::testing
