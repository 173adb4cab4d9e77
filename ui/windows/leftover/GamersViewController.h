#pragma once

#include <memory>

#include "ads/IBannerWrapper.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/ecs/Group.h"
#include "engine/rx/Disposable.h"
#include "model/generated/GameContext.h"
#include "ui/framework/UiCollections.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/windows/leftover/GamerElement.h"
#include "utils/IUiInitializable.h"

namespace Ui::Windows {

// The four seats' badges, placed by hand in the panel's template in seat order.
class GamersCollection : public Framework::UiStaticCollection<GamerElement> {};

// The trick game's panel of gamer badges.
class GamersView : public Framework::UiView {
 public:
  GamersCollection* Gamers = nullptr;
};

namespace Detail {

// The container's start and the game's start both call a parameterless Initialize; these two
// bases let one controller answer each on its own.
class ContainerInitializable : public Engine::Di::IInitializable {
 public:
  void Initialize() final { OnContainerInitialize(); }

 protected:
  virtual void OnContainerInitialize() {}
};

class GameStartInitializable : public ::Utils::IUiInitializable {
 public:
  void Initialize() final { OnGameStartInitialize(); }

 protected:
  virtual void OnGameStartInitialize() = 0;
};

}  // namespace Detail

// Links every gamer of the game to its badge at the game's start, and keeps the banner up while
// the panel shows.
class GamersViewController : public Framework::UiController<GamersView>,
                             public Detail::ContainerInitializable,
                             public Detail::GameStartInitializable,
                             public Engine::Rx::IDisposable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable,
                                          ::Utils::IUiInitializable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GamersView>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Ads::IBannerWrapper>>;
  GamersViewController(std::shared_ptr<GamersView> view, std::shared_ptr<GameContext> game,
                       std::shared_ptr<Ads::IBannerWrapper> banner);

  void Dispose() override;

 protected:
  void OnGameStartInitialize() override;
  void OnShow() override;
  void OnHide() override;

 private:
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Ads::IBannerWrapper> _banner;
  Engine::Ecs::Group<GameEntity>* _gamers;
};

}  // namespace Ui::Windows
