/*
 * Holds the running tweens and advances them once per Update. Callbacks may add or kill tweens at
 * any point, so additions go to the end of the list and ended entries stay until the close of an
 * Update. Loops by index therefore remain valid, and the other methods skip ended and nested
 * entries themselves.
 */
#include "engine/tween/TweenManager.h"

#include "engine/rx/ProcessDefault.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Tween {

TweenManager::TweenManager() : handler_(std::make_shared<Rx::ExceptionHandler>()) {}

TweenManager::~TweenManager() = default;

std::shared_ptr<TweenManager> TweenManager::Default() { return Rx::ProcessDefault<TweenManager>::Get(); }

void TweenManager::SetDefault(std::shared_ptr<TweenManager> manager) {
    Rx::ProcessDefault<TweenManager>::Set(std::move(manager));
}

void TweenManager::Add(const TweenPtr& tween) {
    // A handler already set means that a manager has taken this tween, so adding it twice has no
    // effect.
    if (!tween || tween->nested_ || tween->ended_ || tween->handler_) return;
    tween->handler_ = handler_;
    tween->startFrame_ = frame_;
    tweens_.push_back(tween);
}

void TweenManager::Update(float deltaSeconds) {
    if (updating_) throw std::logic_error("[TweenManager] Update called from a tween callback");
    updating_ = true;
    // However the update ends, ended tweens go and the frame moves on.
    struct EndUpdate {
        TweenManager& manager;
        ~EndUpdate() {
            // The only place where entries are removed. It also drops tweens that joined a
            // sequence after they were added.
            std::erase_if(manager.tweens_, [](const TweenPtr& tween) { return tween->ended_ || tween->nested_; });
            ++manager.frame_;
            manager.updating_ = false;
        }
    } endUpdate{*this};

    // Tweens started from callbacks are appended beyond `count`; the pointees stay put.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        // A tween added since the last update has startFrame_ equal to frame_ and waits for the
        // next one.
        if (tween->ended_ || tween->nested_ || tween->startFrame_ >= frame_) continue;
        tween->Advance(deltaSeconds);
    }
}

int TweenManager::Kill(const ITweenTarget* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // By index: a kill callback may start new tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // A copy, because a callback that adds a tween may reallocate the vector and leave a
        // reference dangling.
        TweenPtr tween = tweens_[i];
        if (tween->ended_ || tween->nested_ || !tween->Animates(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    // The size is read again on each pass, so tweens started by the callbacks are killed too.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenPtr tween = tweens_[i];
        if (!tween->ended_ && !tween->nested_) tween->Kill(complete);
    }
}

// Assigned into the shared object, so tweens already added use the new handler as well.
void TweenManager::SetExceptionHandler(Rx::ExceptionHandler handler) { *handler_ = std::move(handler); }

std::size_t TweenManager::ActiveCount() const noexcept {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
        return !tween->ended_ && !tween->nested_;
    }));
}

}  // namespace Engine::Tween
