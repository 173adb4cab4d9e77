#include "engine/rx/MainThreadScheduler.h"

#include "engine/rx/ProcessDefault.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Rx {

namespace {

// Frame times are floats summed in a double; a due time this close counts as reached, so
// that 30 frames of 1/30 s make one second.
constexpr double TimeEpsilon = 1e-6;

// Clears a flag when a callback returns or throws.
struct FlagGuard {
    bool& flag;
    ~FlagGuard() { flag = false; }
};

}  // namespace

MainThreadScheduler::~MainThreadScheduler() = default;

std::shared_ptr<MainThreadScheduler> MainThreadScheduler::Default() {
    return ProcessDefault<MainThreadScheduler>::Get();
}

void MainThreadScheduler::SetDefault(std::shared_ptr<MainThreadScheduler> scheduler) {
    ProcessDefault<MainThreadScheduler>::Set(std::move(scheduler));
}

DisposablePtr MainThreadScheduler::AfterFrames(int frames, std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    timer->dueFrame = frame_ + std::max(frames, 1);
    return Start(std::move(timer));
}

DisposablePtr MainThreadScheduler::EveryFrames(int frames, std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    timer->repeating = true;
    timer->periodFrames = std::max(frames, 1);
    timer->dueFrame = frame_ + timer->periodFrames;
    return Start(std::move(timer));
}

DisposablePtr MainThreadScheduler::AfterSeconds(double seconds, std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    timer->bySeconds = true;
    timer->dueTime = time_ + std::max(seconds, 0.0);
    timer->lastFrame = frame_;
    return Start(std::move(timer));
}

DisposablePtr MainThreadScheduler::EverySeconds(double seconds, std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    timer->bySeconds = true;
    timer->repeating = true;
    timer->periodSeconds = std::max(seconds, 0.0);
    timer->dueTime = time_ + timer->periodSeconds;
    timer->lastFrame = frame_;
    return Start(std::move(timer));
}

DisposablePtr MainThreadScheduler::Start(std::shared_ptr<Timer> timer) {
    timers_.push_back(timer);
    return Disposable::Create([weak = std::weak_ptr<Timer>(timer)] {
        auto timer = weak.lock();
        if (!timer) return;
        timer->active = false;
        // A callback disposing its own timer keeps its closure until it returns.
        if (!timer->running) timer->action = nullptr;
    });
}

bool MainThreadScheduler::IsDue(const Timer& timer) const noexcept {
    if (!timer.bySeconds) return timer.dueFrame <= frame_;
    return timer.lastFrame < frame_ && time_ + TimeEpsilon >= timer.dueTime;
}

void MainThreadScheduler::Reschedule(Timer& timer) noexcept {
    if (!timer.repeating) {
        timer.active = false;
        return;
    }
    if (!timer.bySeconds) {
        timer.dueFrame += timer.periodFrames;
        return;
    }
    timer.lastFrame = frame_;
    if (timer.periodSeconds <= 0) return;  // every frame
    timer.dueTime += timer.periodSeconds;
    if (timer.dueTime <= time_ + TimeEpsilon) {
        // Keep the period's grid, dropping the ticks this frame skipped.
        const double behind = time_ + TimeEpsilon - timer.dueTime;
        timer.dueTime += (static_cast<std::int64_t>(behind / timer.periodSeconds) + 1) * timer.periodSeconds;
    }
}

void MainThreadScheduler::Fire(Timer& timer) {
    // Rescheduled first, so that an exception without a handler cannot fire it twice.
    Reschedule(timer);
    timer.running = true;
    {
        FlagGuard running{timer.running};
        InvokeGuarded(handler_, timer.action);
    }
    if (!timer.active) timer.action = nullptr;
}

void MainThreadScheduler::AdvanceFrame(float deltaSeconds) {
    if (advancing_) throw std::logic_error("[MainThreadScheduler] AdvanceFrame called from a timer callback");
    // The frame moves on however the phase ends, so the frame count stays the engine's even
    // after an exception without a handler.
    struct NextFrame {
        MainThreadScheduler& scheduler;
        ~NextFrame() { scheduler.EndFrame(); }
    } nextFrame{*this};
    RunTimerPhase(deltaSeconds);
}

void MainThreadScheduler::RunTimerPhase(float deltaSeconds) {
    if (advancing_) throw std::logic_error("[MainThreadScheduler] AdvanceFrame called from a timer callback");
    advancing_ = true;
    struct EndPhase {
        MainThreadScheduler& scheduler;
        ~EndPhase() {
            std::erase_if(scheduler.timers_, [](const auto& timer) { return !timer->active; });
            scheduler.advancing_ = false;
        }
    } endPhase{*this};
    time_ += deltaSeconds;

    // Timers started from callbacks are appended and stay beyond `count` in this phase.
    // The list is only read by index here, so appending cannot invalidate anything used.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.active && IsDue(timer)) Fire(timer);
    }
}

void MainThreadScheduler::EndFrame() noexcept { ++frame_; }

std::size_t MainThreadScheduler::ActiveTimerCount() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->active; }));
}

void MainThreadScheduler::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(action));
}

void MainThreadScheduler::DrainMainThreadQueue() {
    if (drainingNow_) return;  // a posted action draining again would only reorder work
    drainingNow_ = true;
    FlagGuard draining{drainingNow_};
    {
        std::lock_guard lock(queueMutex_);
        std::swap(queue_, draining_);
    }
    std::size_t next = 0;
    try {
        for (; next < draining_.size(); ++next) InvokeGuarded(handler_, draining_[next]);
    } catch (...) {
        // Without a handler the failing action is dropped and the rest run at the next drain.
        std::lock_guard lock(queueMutex_);
        queue_.insert(queue_.begin(), std::make_move_iterator(draining_.begin() + static_cast<std::ptrdiff_t>(next) + 1),
                      std::make_move_iterator(draining_.end()));
        draining_.clear();
        throw;
    }
    draining_.clear();
}

}  // namespace Engine::Rx
