#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <deque>

namespace Analytics::Backend {

// The client's clocks: UTC for what the server is told, monotonic for what the client measures
// (idle time, timer periods), so that a change of the wall clock neither ends nor prolongs a
// session. Safe to call from any thread.
class IQarClock {
public:
    virtual ~IQarClock() = default;
    [[nodiscard]] virtual std::chrono::system_clock::time_point UtcNow() = 0;
    [[nodiscard]] virtual std::chrono::steady_clock::time_point MonotonicNow() = 0;
};

class SystemQarClock final : public IQarClock {
public:
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() override { return std::chrono::system_clock::now(); }
    [[nodiscard]] std::chrono::steady_clock::time_point MonotonicNow() override { return std::chrono::steady_clock::now(); }
};

class QarWorkers;

// A periodic timer whose ticks run on a worker of its pool. Stop may be called from any thread,
// the timer's own tick included; it never waits for a tick, and a tick already handed to a
// worker may still run after it.
class QarPeriodicTimer {
public:
    void Stop() noexcept;
    [[nodiscard]] bool IsStopped() const noexcept;

private:
    friend class QarWorkers;
    std::weak_ptr<QarWorkers> pool_;
    std::function<void()> tick_;
    std::chrono::steady_clock::duration period_{};
    std::chrono::steady_clock::time_point due_{};
    bool stopped_ = false;  // under the pool's lock
};

// The backend client's thread pool: a fixed set of worker threads that run posted work, and one
// timer thread that hands due ticks of periodic timers to the workers. Timers follow the given
// clock's monotonic time; a test clock moved by hand calls CheckTimers after each step. Work
// posted after Shutdown is dropped.
class QarWorkers : public std::enable_shared_from_this<QarWorkers> {
public:
    [[nodiscard]] static std::shared_ptr<QarWorkers> Create(std::shared_ptr<IQarClock> clock, int threads = 4);
    ~QarWorkers();
    QarWorkers(const QarWorkers&) = delete;  // owns threads
    QarWorkers& operator=(const QarWorkers&) = delete;

    void Post(std::function<void()> work);
    // The first tick comes one period after the start; missed periods are dropped, not caught up.
    [[nodiscard]] std::shared_ptr<QarPeriodicTimer> StartPeriodicTimer(std::chrono::milliseconds period, std::function<void()> tick);
    // Hands every due tick to the workers now.
    void CheckTimers();
    // No posted work waiting or running.
    [[nodiscard]] bool IsIdle();
    // Waits until idle or until `timeout` of real time has passed; true when idle.
    bool WaitIdle(std::chrono::milliseconds timeout);
    [[nodiscard]] std::size_t ActiveTimers();
    // Stops every timer, lets running and waiting work finish, joins the threads. Not from a worker.
    void Shutdown();
    [[nodiscard]] std::shared_ptr<IQarClock> Clock() const { return clock_; }

private:
    friend class QarPeriodicTimer;
    explicit QarWorkers(std::shared_ptr<IQarClock> clock);
    void Start(int threads);
    void WorkerLoop();
    void TimerLoop();
    // Under the lock.
    void DispatchDue();

    std::shared_ptr<IQarClock> clock_;
    std::mutex mutex_;
    std::condition_variable workCv_;
    std::condition_variable timerCv_;
    std::condition_variable idleCv_;
    std::deque<std::function<void()>> work_;
    std::vector<std::shared_ptr<QarPeriodicTimer>> timers_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    std::thread timerThread_;
};

}  // namespace Analytics::Backend
