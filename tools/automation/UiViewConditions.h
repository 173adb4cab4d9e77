#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/TypeName.h"
#include "engine/ui/Canvas.h"
#include "tools/automation/Condition.h"

// Conditions on the windows' views. A view is looked for on one canvas: the project-wide one
// (the first canvas whose name contains "Project") or the scene's (the first whose name does
// not); the composition names its canvases so that this rule tells them apart.
namespace UITest::Custom::Conditions {

// What the project-wide canvas's name contains and the scenes' canvases' names do not.
inline constexpr std::string_view ProjectCanvasMark = "Project";

template <class TView>
class AUiViewCondition : public Plugins::UITest::Conditions::ICondition {
public:
    AUiViewCondition(Engine::Core::Engine& engine, bool projectScope) : _engine(engine), _projectScope(projectScope) {}

protected:
    // The chosen canvas's object; null when the scene has no such canvas.
    [[nodiscard]] Engine::Core::SceneObject* ChosenCanvas() const {
        for (const auto& object : _engine.world().objects()) {
            if (object->isDestroyed() || !object->template GetComponent<Engine::Ui::Canvas>()) continue;
            const bool project = object->name().find(ProjectCanvasMark) != std::string::npos;
            if (project == _projectScope) return object.get();
        }
        return nullptr;
    }

    // The views below the canvas, depth first in sibling order; inactive branches are skipped
    // unless asked for.
    [[nodiscard]] std::vector<TView*> Views(bool includeInactive) const {
        std::vector<TView*> found;
        if (Engine::Core::SceneObject* canvas = ChosenCanvas()) Collect(*canvas, includeInactive, found);
        return found;
    }

    [[nodiscard]] static std::string ViewName() { return Engine::Di::ShortTypeName(Engine::Di::TypeNameOf<TView>()); }

    Engine::Core::Engine& _engine;
    bool _projectScope;

private:
    static void Collect(const Engine::Core::SceneObject& object, bool includeInactive, std::vector<TView*>& found) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (TView* view : object.GetComponents<TView>()) found.push_back(view);
        const Engine::Core::Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i) Collect(transform.GetChild(i)->sceneObject(), includeInactive, found);
    }
};

// Exactly one active view of the type is on the canvas, and its object is active itself.
// Written "Active view(<type>)".
template <class TView>
class UiViewActive final : public AUiViewCondition<TView> {
public:
    explicit UiViewActive(Engine::Core::Engine& engine, bool projectScope = false)
        : AUiViewCondition<TView>(engine, projectScope) {}
    [[nodiscard]] bool Satisfied() override {
        const auto views = this->Views(false);
        return views.size() == 1 && views.front()->sceneObject().activeSelf();
    }
    [[nodiscard]] std::string ToString() override { return "Active view(" + this->ViewName() + ")"; }
};

// A view of the type is on the canvas, active or not, and the first one's object is not active
// itself; unless the type is abstract there must be exactly one. None found is not met.
// Written "Inactive view(<type>)".
template <class TView>
class UiViewInactive final : public AUiViewCondition<TView> {
public:
    explicit UiViewInactive(Engine::Core::Engine& engine, bool projectScope = false)
        : AUiViewCondition<TView>(engine, projectScope) {}
    [[nodiscard]] bool Satisfied() override {
        const auto views = this->Views(true);
        if (views.empty()) return false;
        if (!std::is_abstract_v<TView> && views.size() != 1) return false;
        return !views.front()->sceneObject().activeSelf();
    }
    [[nodiscard]] std::string ToString() override { return "Inactive view(" + this->ViewName() + ")"; }
};

}  // namespace UITest::Custom::Conditions
