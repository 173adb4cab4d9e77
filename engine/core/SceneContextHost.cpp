#include "engine/core/SceneContextHost.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"

namespace Engine::Core {

void SceneContextHost::Run() {
    if (context_) return;
    auto context = factory_();
    context->Initialize();
    context_ = std::move(context);
    registration_ = engine().RegisterContext(context_);
}

void SceneContextHost::Dispose() {
    if (registration_) registration_->Dispose();
    registration_ = nullptr;
    if (auto context = std::exchange(context_, nullptr)) engine().Guard([&] { context->Dispose(); });
}

}  // namespace Engine::Core
