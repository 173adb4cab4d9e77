/*
 * Turns pointer reports into handler calls on scene objects. PointerDown raycasts, picks the press
 * and drag objects and stores them under the pointer's id; PointerMove and PointerUp work from
 * that record and ignore ids without one. Handlers receive copies, because any of them may call
 * back in and change or erase the record. Tap and Drag feed the same three calls, whereas Click
 * and Press go straight to an object's click handlers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

// The handle is resolved at the moment of sending, so an object destroyed by an earlier handler
// gets no event.
template <class H, void (H::*Method)(PointerEventData&)>
void Send(const Core::Handle<Core::SceneObject>& target, PointerEventData& data) {
    if (Core::SceneObject* object = target.Get())
        ExecuteEvents::Execute<H>(*object, [&](H& handler) { (handler.*Method)(data); });
}

}  // namespace

// At 160 dpi this is 10 pixels, at 320 dpi 20.
float EventSystem::DragThreshold() const { return DragThresholdDp * engine_.screen().dpi() / 160.0f; }

std::vector<RaycastResult> EventSystem::RaycastAll(const Core::Vector2& position) const {
    std::vector<RaycastResult> results;
    auto canvases = Canvas::ActiveCanvases(engine_.world());
    // The canvases come bottom first, so they are walked backwards. The raycasters append to one
    // list, which makes its front the topmost hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        canvas.Refresh();
        for (auto* raycaster : canvas.sceneObject().GetComponents<GraphicRaycaster>())
            raycaster->Raycast(position, results);
    }
    return results;
}

void EventSystem::PointerDown(int pointerId, const Core::Vector2& position) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    const auto hits = RaycastAll(position);
    if (!hits.empty()) data.pointerCurrentRaycast = hits.front();
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Core::SceneObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    data.rawPointerPress = hit;
    data.eligibleForClick = true;
    // Drag and press are looked up separately and may be different objects, such as a button
    // inside a draggable list. With no drag handler this stays null and moves send nothing.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    Core::SceneObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    // The click handler is only a fallback. When a child handles downs and its parent handles
    // clicks, the child is the press, and the comparison in PointerUp then yields no click.
    data.pointerPress = press ? press : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Stored before the handlers run, which see a copy: a handler may move or lift the pointer.
    pointers_[pointerId] = data;
    if (press) Send<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>(press, data);
}

void EventSystem::PointerMove(int pointerId, const Core::Vector2& position) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;  // hovering is not followed
    PointerEventData& stored = found->second;
    // The delta is taken before the position is overwritten, and both are updated even when
    // nothing is dragged, so each delta covers one report.
    stored.delta = position - stored.position;
    stored.position = position;
    if (!stored.pointerDrag) return;
    const bool begins = !stored.dragging;
    if (begins) {
        // Measures the straight distance from the press point, not the path: with a threshold of
        // 10, moving 6 out and 6 back begins nothing, while exactly 10 begins the drag. Once
        // dragging, this is not tested again.
        if (Core::magnitude(position - stored.pressPosition) < DragThreshold()) return;
        stored.dragging = true;
        // Stays false until the pointer goes up, so returning to the press point does not bring
        // the click back.
        stored.eligibleForClick = false;
    }
    // The handlers see a copy: one of them may lift this pointer.
    PointerEventData data = stored;
    // The move that begins a drag also sends the first drag event, and both handlers get the same
    // copy.
    if (begins) Send<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>(data.pointerDrag, data);
    Send<IDragHandler, &IDragHandler::OnDrag>(data.pointerDrag, data);
}

void EventSystem::PointerUp(int pointerId, const Core::Vector2& position) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    PointerEventData data = std::move(found->second);
    // Erased before any handler runs, so during the up, click and end drag events the id is
    // already free and a handler may start a new press with it.
    pointers_.erase(found);
    data.delta = position - data.position;
    data.position = position;
    const auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Send<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>(data.pointerPress, data);
    // Bubbles up from the hit, so releasing over a button's label still finds the button. The
    // lookup follows the up event, whose handler may have destroyed the object.
    Core::SceneObject* over = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (data.eligibleForClick && over && data.pointerPress.Get() == over)
        Send<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>(data.pointerPress, data);
    if (data.dragging) Send<IEndDragHandler, &IEndDragHandler::OnEndDrag>(data.pointerDrag, data);
}

void EventSystem::Tap(const Core::Vector2& position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

void EventSystem::Drag(const Core::Vector2& from, const Core::Vector2& to, int steps, int pointerId) {
    PointerDown(pointerId, from);
    // At least one move is sent, and the last one lands on the end point. From 0 to 100 in 4 steps
    // the moves are at 25, 50, 75 and 100.
    const int n = std::max(steps, 1);
    for (int i = 1; i <= n; ++i) PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
    PointerUp(pointerId, to);
}

// No raycast is made and no pointer is stored, so an object covered by another one can still be
// clicked.
bool EventSystem::Click(Core::SceneObject& object) {
    PointerEventData data;
    data.pointerId = -1;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre even of a
        // rotated rectangle.
        data.position = (Core::Vector2(corners[0]) + Core::Vector2(corners[2])) * 0.5f;
    }
    data.pressPosition = data.position;
    data.pointerPress = object;
    data.rawPointerPress = object;
    data.eligibleForClick = true;
    return ExecuteEvents::Execute<IPointerClickHandler>(object,
                                                        [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

bool EventSystem::Press(std::string_view path) {
    Core::SceneObject* object = engine_.Find(path);
    // True only when the object was found and a handler took the click.
    return object && Click(*object);
}

}  // namespace Engine::Ui
