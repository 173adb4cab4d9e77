#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/ExceptionHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine::Rx {

// The clock of the reactive layer's timers and the queue that brings work onto the main
// thread. The engine drives it: once per update frame, after the systems' pass, it calls
// AdvanceFrame with the frame's scaled time (so seconds timers stand still while the time
// scale is 0), and it calls DrainMainThreadQueue once per frame. Tests drive it by hand.
//
// Frames. FrameCount() is the number of the current frame: 0 before the first
// AdvanceFrame, which runs frame 0's timer phase and then moves on to frame 1.
// - A one-shot timer of n frames started in frame F fires in the timer phase of frame F+n,
//   whether it was started in the systems' pass or in a timer callback of frame F.
// - An interval of n frames started in frame F fires in frames F+n, F+2n, ...
// - 0 (or fewer) frames counts as 1: such a timer fires in the next frame's phase, never
//   synchronously and never in the phase of the frame that started it.
// Seconds. A timer of s seconds started at Time() t fires in the first phase of a later
// frame at which Time() has reached t+s; an interval fires at t+s, t+2s, ... A timer fires
// at most once per phase: the periods a long frame skipped are dropped, not caught up.
//
// Order and safety. The timers due in one phase run in the order they were started (frame
// and seconds timers alike). A timer started during a phase does not fire in that phase.
// Disposing any timer, the running one included, from inside a callback is safe; a timer
// disposed before its turn in the phase does not fire. Every callback runs through the
// exception handler, when one is set; without one an exception leaves AdvanceFrame and
// the timers not yet run in that phase wait for the next one.
//
// Timers are main-thread only; Post is safe from any thread.
class MainThreadScheduler {
public:
    MainThreadScheduler() = default;
    ~MainThreadScheduler();
    MainThreadScheduler(const MainThreadScheduler&) = delete;  // timers belong to one clock
    MainThreadScheduler& operator=(const MainThreadScheduler&) = delete;

    // The process-wide scheduler that the static timers of Observable use. SetDefault
    // replaces it (tests install a fresh one); null makes a new one on next use.
    static std::shared_ptr<MainThreadScheduler> Default();
    static void SetDefault(std::shared_ptr<MainThreadScheduler> scheduler);

    // Runs the timer phase of the current frame with `deltaSeconds` added to Time(), then
    // moves on to the next frame. Not reentrant: calling it from a callback throws.
    void AdvanceFrame(float deltaSeconds);
    // The two halves of AdvanceFrame, for a host whose frame goes on after the timer phase:
    // it calls EndFrame at the very end of its frame, so a timer started after the phase
    // (a late tick, an end-of-frame callback) still counts from the frame it was started in.
    void RunTimerPhase(float deltaSeconds);
    void EndFrame() noexcept;

    [[nodiscard]] std::int64_t FrameCount() const noexcept { return frame_; }
    [[nodiscard]] double Time() const noexcept { return time_; }

    DisposablePtr AfterFrames(int frames, std::function<void()> action);
    DisposablePtr EveryFrames(int frames, std::function<void()> action);
    DisposablePtr AfterSeconds(double seconds, std::function<void()> action);
    DisposablePtr EverySeconds(double seconds, std::function<void()> action);

    // Queues `action` for the next DrainMainThreadQueue. Safe from any thread.
    void Post(std::function<void()> action);
    // Runs, in posting order, what was posted before the call; what those actions post
    // waits for the next drain. Main thread only.
    void DrainMainThreadQueue();

    void SetExceptionHandler(ExceptionHandler handler) { handler_ = std::move(handler); }

    // Timers that have not ended (not disposed, a one-shot not yet fired).
    [[nodiscard]] std::size_t ActiveTimerCount() const noexcept;

private:
    struct Timer {
        std::function<void()> action;
        bool bySeconds = false;
        bool repeating = false;
        bool active = true;
        bool running = false;
        std::int64_t dueFrame = 0;
        std::int64_t periodFrames = 0;
        std::int64_t lastFrame = 0;  // a seconds timer fires only in frames after this one
        double dueTime = 0;
        double periodSeconds = 0;
    };

    DisposablePtr Start(std::shared_ptr<Timer> timer);
    bool IsDue(const Timer& timer) const noexcept;
    void Reschedule(Timer& timer) noexcept;
    void Fire(Timer& timer);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::int64_t frame_ = 0;
    double time_ = 0;
    bool advancing_ = false;
    ExceptionHandler handler_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> draining_;
    bool drainingNow_ = false;
};

}  // namespace Engine::Rx
