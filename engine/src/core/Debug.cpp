/*
 * Formats log messages and fans them out to stderr and to registered sinks. Every logging call
 * ends in Write, which takes a snapshot of the shared sinks and console switch under the mutex,
 * then prints and calls the sinks after letting go of it. Exceptions are turned into text first,
 * by what() or by DescribeException.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>


namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<Debug::SinkId, Debug::Sink>> sinks;
    Debug::SinkId nextId = 1;
    bool console = true;
};

Sinks& State() {
    // Sinks and the console switch belong to whoever installed them (tests, the
    // runner), so the runtime reset leaves them alone.
    static Sinks* sinks = new Sinks();
    return *sinks;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "?";
}

void Debug::Write(LogType type, std::string_view message) {
    // The copy also gives a terminated string, which %s needs and a string_view does not promise.
    LogEntry entry{type, std::string(message)};
    std::vector<Sink> sinks;
    bool console;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Sinks are copied so that they run without the lock: a sink may log, add or remove sinks
        // without deadlock. One removed meanwhile can still receive this entry.
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
        console = state.console;
    }
    if (console) std::fprintf(stderr, "[%s] %s\n", ToString(type), entry.message.c_str());
    for (auto& sink : sinks) sink(entry);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }
void Debug::LogException(std::exception_ptr error) { Write(LogType::Exception, DescribeException(error)); }

Debug::SinkId Debug::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids start at 1 and go up with each call, so a removed sink's id is not handed out again.
    SinkId id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(SinkId id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](auto& entry) { return entry.first == id; });
}

void Debug::SetConsoleEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

std::string DescribeException(std::exception_ptr error) {
    if (!error) return "(no exception)";
    try {
        // Rethrowing is how the object behind an exception_ptr is reached; a thrown value not
        // derived from std::exception gets the fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
