#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "presentation/types/Hint.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ISystemDisposable.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Shows the open moves on Hint: a lifted, untouchable copy of each card to play (with the cards on
// it) glides to its destination, one move a second, and then a copy of a face-down deck card glides
// off the deck. A Hint that does not ask to show ends the show at once. The moves are searched once,
// at the start, and kept as uids: each is looked up when its turn comes, and the show ends when a
// lookup finds nothing, so a show that outlives its table never touches a card of it. The round
// start and the restart stop the show with its tween.
class HintSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>,
                         public ISystemDisposable,
                         public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 520,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr float Lift = 5.0F;
  static constexpr float MoveSeconds = 1.0F;
  static constexpr const char* GhostName = "HintGhost";

  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          ISystemDisposable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Engine::Core::Engine>>;

  HintSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
             std::shared_ptr<Shell::IGameSettingsBase> settings,
             std::shared_ptr<Shell::IPlayerSettingsService> playerSettingsService,
             std::shared_ptr<Engine::Core::Engine> engine);
  using ReactiveSystem::Execute;

  // Ends the show without finishing its move and takes its ghost away.
  void MakeDispose() override;
  void Dispose() override { MakeDispose(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  [[nodiscard]] bool horiz() const;
  // Shows the first move still to be shown, or the deck ghost when none is left.
  void ShowNext();
  void SetViewCard(GameEntity& playEntity, GameEntity& moveToEntity);
  void SetViewDeck();
  // A lifted, untouchable copy of the card's view; none when the card has no view.
  Engine::Core::SceneObject* Ghost(GameEntity& card, Engine::Core::Transform* parent);
  void DestroyGhost();

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IGameSettingsBase> _settings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettingsService;
  std::shared_ptr<Engine::Core::Engine> _engine;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _stacks;
  Engine::Ecs::Group<GameEntity>* _founds;
  Engine::Core::Handle<Engine::Core::SceneObject> _viewObject;
  std::vector<Core::Utils::Hint> _hints;
  Engine::Tween::TweenPtr _hintView;
};

}  // namespace Ecs
