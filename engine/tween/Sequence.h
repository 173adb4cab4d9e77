#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Tween {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens and callbacks laid out on one timeline and run as one tween. Append puts a tween
// after everything so far, Join runs it alongside the last one appended or joined, Insert
// at a given time; AppendInterval adds a pause and AppendCallback a call at the current end.
// The tweens given to a sequence leave their manager and are driven by it alone; each
// starts (takes its start values) when the timeline first reaches it.
//
// Items due at the same time run in the order they were added. A tween's OnComplete runs
// when the timeline passes its end, once per run of the sequence. When the sequence loops,
// every run first brings the previous one to its end, then starts again from the first
// item; the tweens keep the start values they took in the first run. If a target of any
// tween inside is gone, the whole sequence ends silently (see Tween). When the sequence
// ends, the tweens inside end with it and their OnKill runs.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    // A new empty sequence, started on the default manager.
    static SequencePtr Create();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    [[nodiscard]] bool Animates(const ITweenTarget* target) const noexcept override;

protected:
    void Begin() override;
    bool Render(double loopTime, int loop) override;
    void EndInner() override;

private:
    struct Item {
        double start;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // one of the two
        bool done = false;               // in the current run
    };

    void Add(double start, const TweenPtr& tween);
    bool RunTo(double time);

    std::vector<Item> items_;
    double lastStart_ = 0;
    int loop_ = -1;
};

}  // namespace Engine::Tween
