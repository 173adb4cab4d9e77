/*
 * Sets up and takes down the world the view tests run in, and stands in for the spawn service and
 * the frame loop. Templates and services are registered before the first Spawn, which needs both.
 */
#include "tests/presentation/views/ViewFixture.h"

#include "model/generated/GameEntity.h"
#include "shell/InstantiateInjected.h"

namespace PresentationSupport {

ViewFixture::ViewFixture() {
  Contexts::sharedInstance().Reset();
  Ecs::Views::RegisterTableTemplates(engine().templates());
  container->Bind<Shell::IQarAudio>().FromInstance(std::static_pointer_cast<Shell::IQarAudio>(audio));
  container->Bind<Shell::ICardsBase>().FromInstance(std::static_pointer_cast<Shell::ICardsBase>(cardsBase));
  container->Bind<Shell::ITableForegroundBase>().FromInstance(
      std::static_pointer_cast<Shell::ITableForegroundBase>(foregrounds));
  container->Bind<Shell::IPlayerSettingsService>().FromInstance(
      std::static_pointer_cast<Shell::IPlayerSettingsService>(playerSettings));
  // The shared contexts are not owned here, so the pointer gets a deleter that does nothing.
  events = std::make_unique<GameEventSystems>(std::shared_ptr<Contexts>(&Contexts::sharedInstance(), [](Contexts*) {}));
}

ViewFixture::~ViewFixture() {
  // The event systems work on the shared contexts, so they go before the contexts are reset.
  events.reset();
  // The scene's end: the entities go first, then the engine with the objects.
  Contexts::sharedInstance().Reset();
}

Engine::Core::SceneObject& ViewFixture::Spawn(std::string_view templateName, GameEntity& entity) {
  Engine::Core::SceneObject& object = ContainerUtil::InstantiateInjected(engine(), *container, templateName);
  // An object without a linkable view is returned as built, and the entity stays untouched.
  if (auto* view = object.GetComponent<Ecs::Views::Linkable::ILinkable>()) {
    view->Link(entity, game().contextInfo());
    entity.ReplaceLink(view);
    entity.ReplaceEngineInstanceId(view->EngineInstanceId());
  }
  return object;
}

void ViewFixture::Frame() {
  harness.StepFrames(1);
  events->Execute();
}

}  // namespace PresentationSupport
