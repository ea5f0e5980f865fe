#pragma once
// The engine console. Every line goes to each sink in the order the sinks were
// added; the console sink (standard error) is on unless a caller turns it off.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/args.h>
#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

const char* ToString(LogType type);

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;
    using SinkId = int;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs the exception's type-independent message at exception level.
    static void LogException(const std::exception& error);
    static void LogException(std::exception_ptr error);

    // Formats with positional placeholders ("{0}", "{1}") as the game's texts use.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), fmt::make_format_args(args...));
    }

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);
    // Turns the standard-error console on or off (tests and the runner own their output).
    static void SetConsoleEnabled(bool enabled);
    static void Write(LogType type, std::string_view message);
};

// Text of an exception carried by a pointer, for logs and messages.
std::string DescribeException(std::exception_ptr error);

}  // namespace engine
