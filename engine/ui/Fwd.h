/*
 * Forward declarations that let other headers name these interface types by pointer or reference
 * without including their definitions.
 */
#pragma once

namespace Engine::Ui {

class RectTransform;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Selectable;
class Button;
class Toggle;
class Slider;
class ScrollSnap;
class GraphicRaycaster;
class EventSystem;
struct PointerEventData;
struct RaycastResult;

}  // namespace Engine::Ui
