#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"

namespace ContainerUtil {

using Engine::Di::IGuiRenderable;

// Calls every bound GUI drawer, in binding order, when the engine draws the GUI (see GuiRenderer).
class GuiRenderableManager {
public:
    using Inject = Engine::Di::Inject<std::vector<std::shared_ptr<IGuiRenderable>>>;

    explicit GuiRenderableManager(std::vector<std::shared_ptr<IGuiRenderable>> renderables)
        : _renderables(std::move(renderables)) {}

    void OnGui() {
        for (const auto& renderable : _renderables) renderable->GuiRender();
    }

private:
    std::vector<std::shared_ptr<IGuiRenderable>> _renderables;
};

}  // namespace ContainerUtil
