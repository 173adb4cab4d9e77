/*
 * Turns the scheduler's callback timers into streams. The public functions choose a scheduler
 * source and a unit, frames or seconds, and both routes meet in MakeTimer, whose stream starts
 * nothing until it is subscribed to. Subscribing resolves the scheduler, starts one timer on it
 * and hands back that timer's disposable. Values then arrive from the scheduler's timer phase, not
 * from Subscribe itself.
 */
#include "engine/rx/Observable.h"

#include <functional>
#include <utility>

namespace Engine::Rx {

namespace {


// Which scheduler a stream uses: the default at subscription time, or a given one held weakly.
using SchedulerSource = std::function<std::shared_ptr<MainThreadScheduler>()>;

SchedulerSource DefaultScheduler() {
    return [] { return MainThreadScheduler::Default(); };
}

// Capturing a shared pointer here would let a stored stream keep the scheduler alive. A null
// scheduler acts like one that has gone, since lock() then gives null.
SchedulerSource GivenScheduler(const std::shared_ptr<MainThreadScheduler>& scheduler) {
    return [weak = std::weak_ptr<MainThreadScheduler>(scheduler)] { return weak.lock(); };
}

// `start` runs the scheduler's timer with the callback that feeds the observer.
IObservable<std::int64_t> MakeTimer(SchedulerSource source, bool repeating,
                                    std::function<DisposablePtr(MainThreadScheduler&, std::function<void()>)> start) {
    return IObservable<std::int64_t>([source = std::move(source), repeating, start = std::move(start)](
                                         Observer<std::int64_t> observer) {
        auto scheduler = source();
        // The observer is dropped here without a call, so OnCompleted does not run either.
        if (!scheduler) return Disposable::Empty();
        // The counter lives in this closure, made anew for each subscription, so two subscribers
        // to one stream both count from 0.
        return start(*scheduler, [observer = std::move(observer), repeating, ticks = std::int64_t{0}]() mutable {
            observer.OnNext(ticks++);
            // If OnNext throws, this line is skipped and the stream does not complete.
            if (!repeating && observer.OnCompleted) observer.OnCompleted();
        });
    });
}

IObservable<std::int64_t> FrameTimer(SchedulerSource source, int frames, bool repeating) {
    // An interval of 3 subscribed in frame 10 sends 0, 1, 2 in frames 13, 16, 19.
    return MakeTimer(std::move(source), repeating, [frames, repeating](MainThreadScheduler& scheduler, auto action) {
        return repeating ? scheduler.EveryFrames(frames, std::move(action))
                         : scheduler.AfterFrames(frames, std::move(action));
    });
}

IObservable<std::int64_t> SecondsTimer(SchedulerSource source, double seconds, bool repeating) {
    // Values count firings, not elapsed periods: with an interval of 0.5 started at time 0, a
    // first frame of 1.2 s sends only 0, and 1 follows once the time reaches 1.5.
    return MakeTimer(std::move(source), repeating, [seconds, repeating](MainThreadScheduler& scheduler, auto action) {
        return repeating ? scheduler.EverySeconds(seconds, std::move(action))
                         : scheduler.AfterSeconds(seconds, std::move(action));
    });
}

}  // namespace

IObservable<std::int64_t> Observable::TimerFrame(int frames) { return FrameTimer(DefaultScheduler(), frames, false); }
IObservable<std::int64_t> Observable::IntervalFrame(int frames) { return FrameTimer(DefaultScheduler(), frames, true); }
IObservable<std::int64_t> Observable::Timer(double seconds) { return SecondsTimer(DefaultScheduler(), seconds, false); }
IObservable<std::int64_t> Observable::Interval(double seconds) { return SecondsTimer(DefaultScheduler(), seconds, true); }

IObservable<std::int64_t> Observable::TimerFrame(int frames, const std::shared_ptr<MainThreadScheduler>& scheduler) {
    return FrameTimer(GivenScheduler(scheduler), frames, false);
}
IObservable<std::int64_t> Observable::IntervalFrame(int frames, const std::shared_ptr<MainThreadScheduler>& scheduler) {
    return FrameTimer(GivenScheduler(scheduler), frames, true);
}
IObservable<std::int64_t> Observable::Timer(double seconds, const std::shared_ptr<MainThreadScheduler>& scheduler) {
    return SecondsTimer(GivenScheduler(scheduler), seconds, false);
}
IObservable<std::int64_t> Observable::Interval(double seconds, const std::shared_ptr<MainThreadScheduler>& scheduler) {
    return SecondsTimer(GivenScheduler(scheduler), seconds, true);
}

}  // namespace Engine::Rx
