#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <string_view>
#include <vector>

namespace Engine::Ui {

// Routes pointer input to the interface of one engine. The host (the display backend, or a test
// or the automation kit through the simulated input below) reports each pointer's down, moves
// and up in screen pixels; every report is handled at once, on the main thread.
//
// - Down goes to the topmost hit of the top canvas that has one (see GraphicRaycaster) and
//   bubbles up from it to the first object that handles downs; that object (or, without one,
//   the first that handles clicks) is the pointer's press. Only the topmost hit counts: when
//   nothing on its way up handles the event, the event is swallowed, never handed to what lies
//   below.
// - The pointer's drag object is the first object up from the hit that handles drags. Once
//   the pointer has moved DragThreshold() pixels from where it went down, the drag begins
//   (begin drag, then a drag per move), wherever the pointer then is; a drag that began rules
//   out the click.
// - Up goes to the press, wherever the pointer is; then a click when the pointer is released
//   over the pressed object and no drag began; then end drag.
// - Each pointer id is followed on its own, so several fingers can be down at once.
class EventSystem {
public:
    // Drag threshold in density-independent pixels (a 160 dpi pixel).
    static constexpr float DragThresholdDp = 10.0f;

    explicit EventSystem(Core::Engine& engine) : engine_(engine) {}
    EventSystem(const EventSystem&) = delete;  // pointer state belongs to one engine
    EventSystem& operator=(const EventSystem&) = delete;

    void PointerDown(int pointerId, const Core::Vector2& position);
    void PointerMove(int pointerId, const Core::Vector2& position);
    void PointerUp(int pointerId, const Core::Vector2& position);
    // Forgets every pointer without further events (the app lost focus).
    void CancelAll() { pointers_.clear(); }

    // The screen's drag threshold in pixels: DragThresholdDp scaled by the display density.
    [[nodiscard]] float DragThreshold() const;
    // Every hit under the point, topmost first, across the canvases from the top one down.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(const Core::Vector2& position) const;
    [[nodiscard]] bool IsPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

    // Simulated input for tests and interface automation.
    void Tap(const Core::Vector2& position, int pointerId = 0);
    // Down at from, `steps` even moves to to, up at to.
    void Drag(const Core::Vector2& from, const Core::Vector2& to, int steps = 10, int pointerId = 0);
    // One click sent straight to the object's click handlers, as a press by the automation kit
    // does; false when none took it. A widget that is inactive or not interactable ignores it.
    bool Click(Core::SceneObject& object);
    // The same for the active object found by name or path; false when there is none.
    bool Press(std::string_view path);

private:
    Core::Engine& engine_;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace Engine::Ui
