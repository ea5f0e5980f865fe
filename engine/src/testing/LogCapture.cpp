/*
 * Records log entries through a sink while the object lives, with the console switched off, and
 * lets a test search them by type or text. At destruction each recorded error or exception becomes
 * a test failure, unless errorsExpected_ is set.
 */
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace engine::testing {

LogCapture::LogCapture() {
    Debug::SetConsoleEnabled(false);
    // The sink captures this, so the object must stay at its address until the destructor removes
    // the sink.
    sink_ = Debug::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(sink_);
    Debug::SetConsoleEnabled(true);
    if (errorsExpected_) return;
    for (auto& entry : entries_) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception)
            ADD_FAILURE() << "unexpected " << ToString(entry.type) << " log: " << entry.message;
    }
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> messages;
    for (auto& entry : entries_)
        if (entry.type == type) messages.push_back(entry.message);
    return messages;
}

bool LogCapture::Contains(LogType type, const std::string& text) const {
    for (auto& entry : entries_)
        if (entry.type == type && entry.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(const std::string& text) const {
    for (auto& entry : entries_)
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    int count = 0;
    // The comparison counts as 1 or 0.
    for (auto& entry : entries_) count += entry.type == type;
    return count;
}

}  // namespace engine::testing
