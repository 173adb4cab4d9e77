#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Engine::Core {
namespace {

struct HookEntry {
    Log::Hook hook;
    bool running = false;
    bool removed = false;
};

struct LogState {
    std::mutex mutex;  // guards sink and pending; hooks are main-thread only
    Log::Sink sink;
    std::deque<LogMessage> pending;
    std::vector<std::shared_ptr<HookEntry>> hooks;
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteToStandardError(const LogMessage& m) {
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(m.type).size()), ToString(m.type).data(),
                 m.message.c_str());
}

void DeliverToHooks(const LogMessage& message) {
    auto hooks = State().hooks;  // a hook may add or remove hooks
    for (const auto& entry : hooks) {
        if (entry->removed || entry->running) continue;
        entry->running = true;
        try {
            entry->hook(message);
        } catch (...) {
            // Logging never fails its writer, and a failing hook is not told of its own failure.
        }
        entry->running = false;
    }
}

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

}  // namespace

std::string_view ToString(LogType type) noexcept {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string message, std::string stackTrace) {
    LogMessage entry{std::move(message), std::move(stackTrace), type};
    auto& state = State();
    const bool onMain = IsMainThread();
    {
        std::lock_guard lock(state.mutex);
        if (state.sink) state.sink(entry);
        else WriteToStandardError(entry);
        if (!onMain) {
            state.pending.push_back(std::move(entry));
            return;
        }
    }
    DeliverPending();  // keep the order of messages written earlier on workers
    DeliverToHooks(entry);
}

void Log::Exception(const std::exception& exception) {
    Write(LogType::Exception, exception.what(), Demangle(typeid(exception).name()) + "\n" + StackText());
}

void Log::UnknownException() { Write(LogType::Exception, "Unknown exception", StackText()); }

Rx::DisposablePtr Log::AddHook(Hook hook) {
    auto entry = std::make_shared<HookEntry>();
    entry->hook = std::move(hook);
    State().hooks.push_back(entry);
    return Rx::Disposable::Create([entry] {
        entry->removed = true;
        auto& hooks = State().hooks;
        std::erase(hooks, entry);
    });
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

void Log::BindMainThread() {
    State().mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread() noexcept { return std::this_thread::get_id() == State().mainThread; }

void Log::DeliverPending() {
    if (!IsMainThread()) return;
    auto& state = State();
    for (;;) {
        LogMessage next;
        {
            std::lock_guard lock(state.mutex);
            if (state.pending.empty()) return;
            next = std::move(state.pending.front());
            state.pending.pop_front();
        }
        DeliverToHooks(next);
    }
}

std::string Log::StackText() {
    void* frames[48];
    const int count = backtrace(frames, 48);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    for (int i = 1; i < count && symbols; ++i) {  // frame 0 is this function
        text += symbols.get()[i];
        text += '\n';
    }
    return text;
}

std::string Log::Excerpt(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return std::string(text);
    return std::string(text.substr(0, maxChars)) + "...";
}

}  // namespace Engine::Core
