/*
 * Keeps track of which pointers are down and reports their changes as events in game pixels. Map
 * sends each mouse or finger position through FromWindow, then checks it against the stored press
 * state, so a Move or Up is reported only after a reported Down. The last position of each pressed
 * pointer is stored because ReleaseAll has no SDL event to take one from.
 */
#include "engine/sdl/PointerMapper.h"

#include <set>

namespace Engine::Sdl {

// Scales to output pixels, moves the origin to the viewport, then flips y. With an 800x600 window,
// a 1600x1200 output and a viewport at y 100 of height 1000, window y 150 becomes 300, then 200,
// then 800. Nothing is clamped, so a point on the bars lies outside the viewport's range.
PointerMapper::Point PointerMapper::FromWindow(float x, float y) const noexcept {
    const ScreenGeometry& g = geometry_;
    const float scaleX = static_cast<float>(g.outputWidth) / static_cast<float>(g.windowWidth > 0 ? g.windowWidth : 1);
    const float scaleY = static_cast<float>(g.outputHeight) / static_cast<float>(g.windowHeight > 0 ? g.windowHeight : 1);
    const float outX = x * scaleX - static_cast<float>(g.viewport.x);
    const float outY = y * scaleY - static_cast<float>(g.viewport.y);
    return {outX, static_cast<float>(g.viewport.h) - outY};
}

// With the mouse down and a finger holding 2, the used ids are 0 and 2, so the result is 1.
int PointerMapper::LowestFreeId() const {
    std::set<int> used;
    if (mouseDown_) used.insert(0);
    for (const auto& [id, finger] : fingers_) used.insert(finger.pointerId);
    int candidate = 0;
    while (used.count(candidate) != 0) ++candidate;
    return candidate;
}

bool PointerMapper::Map(const SDL_Event& event, std::vector<PointerEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            const Point at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (mouseDown_) return true;
                // A finger already holding 0 leaves the mouse the lowest free id.
                const int id = LowestFreeId();
                // The mouse reports only as pointer 0. While a finger holds 0 the press is dropped
                // and mouseDown_ stays false, so its later motion and release are dropped too.
                if (id != 0) return true;
                mouseDown_ = true;
                mouseAt_ = at;
                out.push_back({0, PointerPhase::Down, at.x, at.y});
            } else {
                if (!mouseDown_) return true;
                mouseDown_ = false;
                out.push_back({0, PointerPhase::Up, at.x, at.y});
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            if (!mouseDown_) return true;
            const Point at = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            mouseAt_ = at;
            out.push_back({0, PointerPhase::Move, at.x, at.y});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touch positions as fractions of the window, so they become window units
            // before FromWindow.
            const Point at = FromWindow(event.tfinger.x * static_cast<float>(geometry_.windowWidth),
                                        event.tfinger.y * static_cast<float>(geometry_.windowHeight));
            const auto found = fingers_.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                if (found != fingers_.end()) return true;
                const int id = LowestFreeId();
                fingers_[event.tfinger.fingerId] = {id, at};
                out.push_back({id, PointerPhase::Down, at.x, at.y});
            } else if (found == fingers_.end()) {
                return true;  // a finger that touched down before we were listening
            } else if (event.type == SDL_FINGERMOTION) {
                found->second.at = at;
                out.push_back({found->second.pointerId, PointerPhase::Move, at.x, at.y});
            } else {
                // The id is read before the erase, which invalidates the iterator.
                out.push_back({found->second.pointerId, PointerPhase::Up, at.x, at.y});
                fingers_.erase(found);
            }
            return true;
        }
        default:
            return false;
    }
}

// With the state cleared, a later motion or lift of these pointers adds no event until a new
// press.
void PointerMapper::ReleaseAll(std::vector<PointerEvent>& out) {
    if (mouseDown_) {
        mouseDown_ = false;
        out.push_back({0, PointerPhase::Up, mouseAt_.x, mouseAt_.y});
    }
    for (const auto& [id, finger] : fingers_) out.push_back({finger.pointerId, PointerPhase::Up, finger.at.x, finger.at.y});
    fingers_.clear();
}

}  // namespace Engine::Sdl
