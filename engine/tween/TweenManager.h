#pragma once

#include "engine/rx/ExceptionHandler.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Tween {

// Runs the started tweens. The engine calls Update once per frame, after the systems'
// pass, with the frame's scaled time. A tween added during frame N (before or inside that
// frame's Update) is first advanced by the Update of frame N+1. Tweens are advanced in the
// order they were started; those that ended leave at the end of the Update.
//
// Callbacks of its tweens run through the exception handler, when one is set, so one
// failing callback does not stop the other tweens of the frame; without one the exception
// leaves Update, and the tweens not yet advanced wait for the next frame. Main thread only.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;  // tweens belong to one manager
    TweenManager& operator=(const TweenManager&) = delete;

    // The process-wide manager on which the tween functions start their tweens. SetDefault
    // replaces it (tests install a fresh one); null makes a new one on next use.
    static std::shared_ptr<TweenManager> Default();
    static void SetDefault(std::shared_ptr<TweenManager> manager);

    // Starts `tween`; a tween already started here or inside a sequence is left alone.
    void Add(const TweenPtr& tween);

    // Not reentrant: calling it from a tween callback throws.
    void Update(float deltaSeconds);

    // Ends every started tween that animates `target`, sequences holding a tween on it
    // included, as Tween::Kill(complete) would; returns how many ended.
    int Kill(const ITweenTarget* target, bool complete = false);
    void KillAll(bool complete = false);

    void SetExceptionHandler(Rx::ExceptionHandler handler);

    // Started tweens that have not ended (a sequence counts once).
    [[nodiscard]] std::size_t ActiveCount() const noexcept;
    [[nodiscard]] std::int64_t FrameCount() const noexcept { return frame_; }

private:
    std::vector<TweenPtr> tweens_;
    std::shared_ptr<Rx::ExceptionHandler> handler_;
    std::int64_t frame_ = 0;
    bool updating_ = false;
};

}  // namespace Engine::Tween
