/*
 * Lays tweens and callbacks out as items with start times and plays them by seeking. Add checks
 * each tween, marks it nested and stretches duration_; Begin sorts the items once, and from then
 * on adding throws. Render turns each time into a RunTo walk, which seeks the due tweens relative
 * to their own start.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Tween {

namespace {

constexpr double TimeEpsilon = 1e-6;

// The delay counts once, not per loop: a delay of 0.5 and 3 loops of 1 s make 3.5.
double TotalDuration(const Tween& tween) {
    return static_cast<double>(tween.Delay()) + static_cast<double>(tween.Duration()) * tween.Loops();
}

}  // namespace

SequencePtr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Default()->Add(sequence);
    return sequence;
}

void Sequence::Add(double start, const TweenPtr& tween) {
    if (!tween || tween.get() == this) throw std::invalid_argument("[Sequence] Can't add an empty tween or itself");
    if (started_) throw std::logic_error("[Sequence] Can't add to a sequence that has started");
    if (tween->nested_ || tween->started_ || tween->ended_) {
        throw std::logic_error("[Sequence] A tween can join one sequence, before it has started");
    }
    if (tween->loops_ < 0) throw std::logic_error("[Sequence] A tween that loops without end can't be part of a sequence");
    // A nested tween is skipped and dropped by its manager, and its own Kill does nothing.
    tween->nested_ = true;
    items_.push_back(Item{start, tween, nullptr});
    // Delay and loops are read here, so changing them on the tween later does not move the
    // sequence's end.
    duration_ = static_cast<float>(std::max<double>(duration_, start + TotalDuration(*tween)));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Taken before Add, which moves duration_ to the new end.
    const double start = duration_;
    Add(start, tween);
    lastStart_ = start;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    // Insert and AppendInterval leave lastStart_ alone, so a Join after a pause still starts with
    // the last appended tween.
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    Add(std::max(atSeconds, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (started_) throw std::logic_error("[Sequence] Can't add to a sequence that has started");
    duration_ += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (started_) throw std::logic_error("[Sequence] Can't add to a sequence that has started");
    if (callback) items_.push_back(Item{duration_, nullptr, std::move(callback)});
    return *this;
}

bool Sequence::Animates(const ITweenTarget* target) const noexcept {
    if (Tween::Animates(target)) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [target](const Item& item) { return item.tween && item.tween->Animates(target); });
}

void Sequence::Begin() {
    // The stable sort keeps items with equal starts in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    for (auto& item : items_) {
        if (item.tween) item.tween->handler_ = handler_;
    }
}

bool Sequence::Render(double loopTime, int loop) {
    if (loop != loop_) {
        // With a duration of 1, a step from 0.9 to 1.2 first runs the old loop to 1.0, then the
        // new one to 0.2. loop_ is -1 before the first run, which has nothing to finish.
        if (loop_ >= 0 && !RunTo(duration_)) return false;
        for (auto& item : items_) item.done = false;
        loop_ = loop;
    }
    return RunTo(loopTime);
}

// The item list is fixed once the sequence has started, so callbacks cannot disturb this walk.
bool Sequence::RunTo(double time) {
    for (auto& item : items_) {
        if (ended_) return true;  // a callback ended the sequence
        if (item.done || item.start > time + TimeEpsilon) continue;
        if (item.callback) {
            // Marked before the call, since Kill(true) from the callback can walk the items again.
            item.done = true;
            Invoke(item.callback);
            continue;
        }
        Tween& tween = *item.tween;
        if (!tween.Seek(time - item.start)) return false;
        if (tween.reachedEnd_) {
            tween.reachedEnd_ = false;
            item.done = true;
            // Called in place rather than moved out, because it has to run again in the next loop.
            Invoke(tween.onComplete_);
        }
    }
    return true;
}

void Sequence::EndInner() {
    for (auto& item : items_) {
        // Kill would return at once on a nested tween. OnComplete belongs to RunTo, hence false.
        if (item.tween) item.tween->Finish(false);
    }
}

}  // namespace Engine::Tween
