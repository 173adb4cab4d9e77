#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace TestSupport {

// Builds interface objects for tests: canvases in screen pixels (no scaler unless a test adds
// one) and widgets placed by their lower left corner, so that test coordinates read as pixels.
class UiBuilder {
public:
    explicit UiBuilder(Engine::Core::Engine& engine) : engine_(engine) {}

    Engine::Core::SceneObject& Canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Engine::Core::SceneObject& object = engine_.CreateObject(name);
        Engine::Ui::RectTransform::Of(object);
        object.AddComponent<Engine::Ui::Canvas>().sortingOrder(sortingOrder);
        object.AddComponent<Engine::Ui::GraphicRaycaster>();
        return object;
    }

    // An object under parent with its lower left corner at `at` and the given size.
    Engine::Core::SceneObject& Rect(Engine::Core::SceneObject& parent, const std::string& name,
                                    Engine::Core::Vector2 at, Engine::Core::Vector2 size) {
        Engine::Core::SceneObject& object = engine_.CreateObject(name);
        object.transform().SetParent(&parent.transform(), false);
        auto& rect = Engine::Ui::RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.pivot({0, 0});
        rect.sizeDelta(size);
        rect.anchoredPosition(at);
        return object;
    }

    // The same with an image that takes touches.
    Engine::Core::SceneObject& Panel(Engine::Core::SceneObject& parent, const std::string& name,
                                     Engine::Core::Vector2 at, Engine::Core::Vector2 size) {
        Engine::Core::SceneObject& object = Rect(parent, name, at, size);
        object.AddComponent<Engine::Ui::Image>();
        return object;
    }

    // A widget of type T on a panel; a selectable gets the panel's image as its target graphic.
    template <class T>
    T& Widget(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at,
              Engine::Core::Vector2 size) {
        Engine::Core::SceneObject& object = Panel(parent, name, at, size);
        T& widget = object.AddComponent<T>();
        if constexpr (requires { widget.targetGraphic(nullptr); })
            widget.targetGraphic(object.GetComponent<Engine::Ui::Image>());
        return widget;
    }

private:
    Engine::Core::Engine& engine_;
};

}  // namespace TestSupport
