/*
 * Runs posted work on a fixed set of threads and feeds periodic ticks into the same queue. Post
 * and DispatchDue append to the queue, and WorkerLoop takes items from its front and runs them
 * without the lock. TimerLoop sleeps until the earliest due time and then dispatches. One mutex
 * guards the queue, the timer list, the running count and every timer's stopped flag. Shutdown
 * raises the stopping flag, after which workers drain the queue and exit.
 */
#include "analytics/backend/QarWorkers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Analytics::Backend {

void QarPeriodicTimer::Stop() noexcept {
    // Declared before the lock guard, so the mutex is released before this reference to the pool
    // is given up.
    auto pool = pool_.lock();
    if (!pool) return;
    std::lock_guard lock(pool->mutex_);
    stopped_ = true;
    std::erase_if(pool->timers_, [this](const auto& timer) { return timer.get() == this; });
}

bool QarPeriodicTimer::IsStopped() const noexcept {
    auto pool = pool_.lock();
    if (!pool) return true;
    std::lock_guard lock(pool->mutex_);
    return stopped_;
}

std::shared_ptr<QarWorkers> QarWorkers::Create(std::shared_ptr<IQarClock> clock, int threads) {
    // The pool must be owned by a shared_ptr before use, because timers get their link to it from
    // weak_from_this.
    std::shared_ptr<QarWorkers> pool(new QarWorkers(std::move(clock)));
    // A count of zero or less still gives one worker; without any, posted work would never run.
    pool->Start(std::max(1, threads));
    return pool;
}

QarWorkers::QarWorkers(std::shared_ptr<IQarClock> clock) : clock_(clock ? std::move(clock) : std::make_shared<SystemQarClock>()) {}

QarWorkers::~QarWorkers() { Shutdown(); }

void QarWorkers::Start(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { WorkerLoop(); });
    timerThread_ = std::thread([this] { TimerLoop(); });
}

void QarWorkers::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        work_.push_back(std::move(work));
    }
    workCv_.notify_one();
}

std::shared_ptr<QarPeriodicTimer> QarWorkers::StartPeriodicTimer(std::chrono::milliseconds period, std::function<void()> tick) {
    auto timer = std::make_shared<QarPeriodicTimer>();
    timer->pool_ = weak_from_this();
    timer->tick_ = std::move(tick);
    // At least 1 ms: with a zero or negative period, the loop in DispatchDue that moves the due
    // time past now would never end.
    timer->period_ = std::max<std::chrono::steady_clock::duration>(period, std::chrono::milliseconds(1));
    timer->due_ = clock_->MonotonicNow() + timer->period_;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            // After shutdown the caller still gets a timer, already stopped, rather than null.
            timer->stopped_ = true;
            return timer;
        }
        timers_.push_back(timer);
    }
    // The timer thread may be sleeping towards a later due time, or with no timers at all, and
    // must work out its wait again.
    timerCv_.notify_all();
    return timer;
}

void QarWorkers::DispatchDue() {
    const auto now = clock_->MonotonicNow();
    bool posted = false;
    for (const auto& timer : timers_) {
        if (timer->stopped_ || timer->due_ > now) continue;
        while (timer->due_ <= now) timer->due_ += timer->period_;
        // The lambda shares ownership of the timer, so it outlives its removal from the list. The
        // stopped flag is checked again when the tick runs, as Stop may have come while it was
        // queued. With a period of 100, a due time of 100 and now at 350, one tick is queued and
        // the next is due at 400.
        work_.push_back([timer] {
            if (!timer->IsStopped()) timer->tick_();
        });
        posted = true;
    }
    if (posted) workCv_.notify_all();
}

void QarWorkers::CheckTimers() {
    std::lock_guard lock(mutex_);
    if (!stopping_) DispatchDue();
}

void QarWorkers::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workCv_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (work_.empty()) return;  // stopping, and nothing left to run
        auto work = std::move(work_.front());
        work_.pop_front();
        // Counted before the lock is released, so IsIdle can't see an empty queue while this item
        // is still to run.
        ++running_;
        lock.unlock();
        // An exception leaving a thread's function would end the process, so it is logged and the
        // worker goes on.
        try {
            work();
        } catch (const std::exception& error) {
            Engine::Core::Log::Exception(error);
        } catch (...) {
            Engine::Core::Log::UnknownException();
        }
        work = nullptr;  // what the work held goes here, outside the lock
        lock.lock();
        --running_;
        if (running_ == 0 && work_.empty()) idleCv_.notify_all();
    }
}

void QarWorkers::TimerLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        DispatchDue();
        if (timers_.empty()) {
            timerCv_.wait(lock);
            continue;
        }
        auto next = timers_.front()->due_;
        for (const auto& timer : timers_) next = std::min(next, timer->due_);
        // The clock may be one moved by hand; waking at the real-time equivalent and checking
        // again serves both.
        const auto wait = next - clock_->MonotonicNow();
        // The wait releases the lock, so workers and callers can go on. The 1 ms minimum keeps the
        // thread from spinning when a timer is already due.
        timerCv_.wait_for(lock, std::max<std::chrono::steady_clock::duration>(wait, std::chrono::milliseconds(1)));
    }
}

bool QarWorkers::IsIdle() {
    std::lock_guard lock(mutex_);
    return running_ == 0 && work_.empty();
}

bool QarWorkers::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Work that calls this on its own pool counts as running, so there it can only time out.
    return idleCv_.wait_for(lock, timeout, [this] { return running_ == 0 && work_.empty(); });
}

std::size_t QarWorkers::ActiveTimers() {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

void QarWorkers::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Makes a repeated call harmless, such as the destructor's after an explicit Shutdown.
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
        // Ticks already queued are still taken by a worker, but they see this flag and skip their
        // callback.
        for (const auto& timer : timers_) timer->stopped_ = true;
        timers_.clear();
    }
    workCv_.notify_all();
    timerCv_.notify_all();
    // The last owner may let go on one of the pool's own threads: that one cannot join itself.
    const auto self = std::this_thread::get_id();
    for (auto& thread : threads_) {
        if (!thread.joinable()) continue;
        if (thread.get_id() == self) thread.detach();
        else thread.join();
    }
    threads_.clear();
    if (timerThread_.joinable()) timerThread_.join();
}

}  // namespace Analytics::Backend
