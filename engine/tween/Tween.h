#pragma once

#include "engine/rx/ExceptionHandler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ITweenTarget.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine::Tween {

class Sequence;
class TweenManager;

// One running animation: a delay, then `Loops()` runs of `Duration()` seconds, each run
// restarting from the values taken when the tween first started (after its delay).
//
// Time. A tween started in frame N is first advanced by the manager's update of frame N+1;
// each update adds its frame time. The tween completes at the first update whose summed
// time reaches delay + duration x loops, to within a microsecond, so a 0.5 s tween at
// 1/30 s per frame completes at exactly its 15th update.
//
// Ending. A tween ends once, in one of three ways, and is then inert:
// - it completes: its end values are applied, then OnComplete, then OnKill;
// - Kill(): it stops where it is, then OnKill (OnComplete does not run);
// - Kill(true): its end values are applied (the end of the current run, when it loops
//   without end), then OnComplete, then OnKill;
// - its target is gone at an update: it ends without touching the target; OnComplete does
//   not run, OnKill does. A dying target is no error.
// Ending from inside the tween's own callbacks is safe. Callbacks run through the
// manager's exception handler. A tween inside a sequence is driven by the sequence: Kill
// on it does nothing; kill the sequence.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;  // a tween is one running animation, shared by pointer
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot) noexcept;
    Tween& SetDelay(float seconds) noexcept;
    // `loops` runs; -1 loops without end. Each run restarts from the start values.
    Tween& SetLoops(int loops) noexcept;
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true) noexcept;
    // Ties a tween that works through getter and setter to an object: it ends when the
    // object is gone, and killing the object's tweens kills it.
    Tween& SetTarget(std::weak_ptr<ITweenTarget> target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);

    [[nodiscard]] bool IsActive() const noexcept { return !ended_; }
    [[nodiscard]] bool IsComplete() const noexcept { return completed_; }
    [[nodiscard]] float Duration() const noexcept { return duration_; }
    [[nodiscard]] float Delay() const noexcept { return delay_; }
    [[nodiscard]] int Loops() const noexcept { return loops_; }
    [[nodiscard]] const ITweenTarget* Target() const noexcept { return targetKey_; }
    // True when this tween, or one inside it, animates `target`.
    [[nodiscard]] virtual bool Animates(const ITweenTarget* target) const noexcept;

protected:
    explicit Tween(float duration) noexcept;

    // Takes the start values; called once, when the tween first starts after its delay.
    virtual void Begin() {}
    // Shows the state `loopTime` seconds into run `loop`; false when a target is gone.
    virtual bool Render(double loopTime, int loop) = 0;
    // Ends what the tween holds inside it (a sequence's tweens).
    virtual void EndInner() {}
    [[nodiscard]] virtual bool TargetAlive() const noexcept;

    void Invoke(const std::function<void()>& callback) const;
    // Moves the tween to `time` seconds after its first advance (delay included) and
    // runs OnUpdate; false when a target is gone. Sets reachedEnd_ at the end.
    bool Seek(double time);
    // Ends the tween once: OnComplete when `completed`, then what it holds, then OnKill.
    void Finish(bool completed);

    [[nodiscard]] float EasedProgress(double loopTime) const noexcept;

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    Ease ease_ = DefaultEase;
    float overshoot_ = DefaultOvershoot;
    bool relative_ = false;
    bool reachedEnd_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;

private:
    friend class Sequence;
    friend class TweenManager;

    void Advance(double deltaSeconds);
    [[nodiscard]] int CurrentLoop() const noexcept;

    std::function<void()> onKill_;
    std::weak_ptr<ITweenTarget> target_;
    const ITweenTarget* targetKey_ = nullptr;
    std::shared_ptr<const Rx::ExceptionHandler> handler_;
    double elapsed_ = 0;
    std::int64_t startFrame_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool completed_ = false;
    bool nested_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Engine::Tween
