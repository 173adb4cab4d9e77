#pragma once

#include "engine/rx/Disposable.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Core {

// The numbers are part of what crash reports send; they never change.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

[[nodiscard]] std::string_view ToString(LogType type) noexcept;

struct LogMessage {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

// The engine's log. Any thread may write; every message goes to the sink at once (standard
// error unless replaced) and to the hooks on the main thread only: a message written on the
// main thread reaches them immediately, one from a worker thread at the main thread's next
// DeliverPending (the frame loop's dispatch phase), in the order written. A hook that logs
// does not hear its own message (it would recurse); the other hooks do.
class Log {
public:
    using Hook = std::function<void(const LogMessage&)>;
    using Sink = std::function<void(const LogMessage&)>;

    Log() = delete;

    static void Write(LogType type, std::string message, std::string stackTrace = {});
    static void Message(std::string message) { Write(LogType::Log, std::move(message)); }
    static void Warning(std::string message) { Write(LogType::Warning, std::move(message)); }
    static void Error(std::string message) { Write(LogType::Error, std::move(message)); }
    static void Assert(std::string message) { Write(LogType::Assert, std::move(message)); }
    // The exception's own message, unchanged, with its type and the stack of the catching site.
    static void Exception(const std::exception& exception);
    // For catch (...): a message saying nothing more is known.
    static void UnknownException();

    // Main thread only. Disposing the result detaches the hook.
    static Rx::DisposablePtr AddHook(Hook hook);
    // Empty restores standard error.
    static void SetSink(Sink sink);

    // Makes the calling thread the main thread (the engine's constructor calls it).
    static void BindMainThread();
    [[nodiscard]] static bool IsMainThread() noexcept;
    // Main thread: hands the messages written on other threads to the hooks.
    static void DeliverPending();

    // The current call stack as text, one frame a line.
    [[nodiscard]] static std::string StackText();

    // At most the first maxChars characters of text, marked "..." where cut: outside input quoted
    // in a line (a damaged file's reason, a bad answer) must not make the line as long as the input.
    [[nodiscard]] static std::string Excerpt(std::string_view text, std::size_t maxChars = ExcerptChars);
    static constexpr std::size_t ExcerptChars = 200;
};

}  // namespace Engine::Core
