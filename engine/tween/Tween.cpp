/*
 * Drives one animation from summed time to its end. Advance adds the frame time and calls Seek,
 * which waits out the delay, calls Begin once, and hands Render a loop number and a time within
 * it. Finish is the single way out, reached from Advance, from Kill or from an owning sequence,
 * and ended_ makes it run once.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tween {

namespace {

// Frame times are floats summed in a double; an end this close counts as reached.
constexpr double TimeEpsilon = 1e-6;

}  // namespace

Tween::Tween(float duration) noexcept : duration_(std::max(duration, 0.0f)) {}

Tween& Tween::SetEase(Ease ease, float overshoot) noexcept {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) noexcept {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops) noexcept {
    // Negative counts become -1, meaning endless, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    return *this;
}

Tween& Tween::SetRelative(bool relative) noexcept {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(std::weak_ptr<ITweenTarget> target) {
    auto locked = target.lock();
    targetKey_ = locked.get();
    target_ = std::move(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

bool Tween::Animates(const ITweenTarget* target) const noexcept { return target && targetKey_ == target; }

bool Tween::TargetAlive() const noexcept {
    // A tween without a target has nothing to outlive and counts as alive.
    if (!targetKey_) return true;
    auto target = target_.lock();
    return target && target->IsAlive();
}

void Tween::Invoke(const std::function<void()>& callback) const {
    if (!callback) return;
    static const Rx::ExceptionHandler Rethrow;
    // handler_ is null until a manager's Add or a sequence's Begin sets it; a default handler
    // serves until then.
    Rx::InvokeGuarded(handler_ ? *handler_ : Rethrow, callback);
}

float Tween::EasedProgress(double loopTime) const noexcept {
    // A zero duration goes straight to the end value and avoids dividing by zero.
    const float progress = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
    return Evaluate(ease_, progress, overshoot_);
}

int Tween::CurrentLoop() const noexcept {
    if (duration_ <= 0) return 0;
    const double t = std::max(0.0, elapsed_ - delay_);
    // With a delay of 0.2 and a duration of 0.5, 1.3 s elapsed leaves 1.1, which is loop 2.
    return static_cast<int>(std::floor((t + TimeEpsilon) / duration_));
}

bool Tween::Seek(double time) {
    if (!TargetAlive()) return false;
    // During the delay nothing is rendered and OnUpdate does not run.
    if (time + TimeEpsilon < delay_) return true;
    if (!started_) {
        started_ = true;
        Begin();
    }
    const double t = std::max(0.0, time - delay_);
    bool alive;
    // Three loops of 0.5 s end at 1.5; the general branch would show that moment as the start of a
    // fourth loop.
    if (loops_ > 0 && t + TimeEpsilon >= static_cast<double>(duration_) * loops_) {
        alive = Render(duration_, loops_ - 1);
        reachedEnd_ = true;
    } else if (duration_ <= 0) {
        alive = Render(0, 0);
    } else {
        const int loop = static_cast<int>(std::floor((t + TimeEpsilon) / duration_));
        // The tolerance can round up to a loop that t has not quite reached, which would make the
        // loop time slightly negative.
        alive = Render(std::max(0.0, t - static_cast<double>(duration_) * loop), loop);
    }
    if (!alive) return false;
    Invoke(onUpdate_);
    return true;
}

void Tween::Advance(double deltaSeconds) {
    elapsed_ += deltaSeconds;
    // OnUpdate runs inside Seek and may already have ended the tween; Finish then returns at once.
    if (!Seek(elapsed_)) {
        Finish(false);
    } else if (reachedEnd_) {
        Finish(true);
    }
}

void Tween::Finish(bool completed) {
    if (ended_) return;
    // Set before the callbacks, so that a Kill from one of them does nothing.
    ended_ = true;
    completed_ = completed;
    // Moved out, so that a callback replacing itself or holding the last reference is safe.
    auto self = weak_from_this().lock();
    if (completed) Invoke(std::exchange(onComplete_, nullptr));
    EndInner();
    Invoke(std::exchange(onKill_, nullptr));
    onUpdate_ = nullptr;
}

void Tween::Kill(bool complete) {
    if (ended_ || nested_) return;
    if (!complete) {
        Finish(false);
        return;
    }
    if (!TargetAlive()) {
        Finish(false);
        return;
    }
    // A tween still in its delay has no start values yet, and Render needs them.
    if (!started_) {
        started_ = true;
        Begin();
    }
    const int loop = loops_ > 0 ? loops_ - 1 : CurrentLoop();
    // If Render finds a target gone, the tween ends without OnComplete.
    Finish(Render(duration_, loop));
}

}  // namespace Engine::Tween
