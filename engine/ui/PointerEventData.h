#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::Ui {

// One hit of a raycast into the interface: the graphic's object and the canvas it is on.
struct RaycastResult {
    Core::Handle<Core::SceneObject> gameObject;
    Core::Handle<Graphic> graphic;
    Core::Handle<Canvas> canvas;
};

// What a pointer event says: which pointer (0 is the first finger or the mouse), where it is in
// screen pixels, how far it moved since its previous event, where it went down, which objects
// took its down (the press) and its drag, and whether a drag has begun. A click needs the
// release over the pressed object before any drag began.
struct PointerEventData {
    int pointerId = 0;
    Core::Vector2 position{0.0f};
    Core::Vector2 delta{0.0f};
    Core::Vector2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Core::Handle<Core::SceneObject> pointerPress;
    Core::Handle<Core::SceneObject> rawPointerPress;
    Core::Handle<Core::SceneObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
};

// The handler contracts of the event routing. A component that implements one on an object
// that is hit (or that took the pointer's down or drag) gets the event while it is active and
// enabled; every such component on that object gets it, in component order.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
