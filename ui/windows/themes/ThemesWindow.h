#pragma once

#include <memory>
#include <string>

#include "ads/IBannerWrapper.h"
#include "engine/core/Texture.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/Group.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "model/generated/GameContext.h"
#include "shell/data/ICardsBase.h"
#include "shell/data/ITableForegroundBase.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

// The pager a theme page belongs to.
enum class PageType { Card = 0, Table = 1 };

// Two pagers: the card backs and the table pictures.
class ThemesView : public Dialogs::DialogPanelView {
 public:
  Engine::Ui::ScrollSnap* scrollCards = nullptr;
  Engine::Ui::ScrollSnap* scrollTables = nullptr;
  Engine::Ui::Button* CloseButton = nullptr;
  Engine::Ui::Button* Back = nullptr;

  // A new last page of the pager of that type showing the picture; it takes no touches, so
  // swipes reach the pager.
  void CreatePage(std::shared_ptr<const Engine::Core::Sprite> sprite, PageType type);
};

// A choice is saved and shown at once on every live card or on the table; the banner stays
// hidden while the window shows.
class ThemesViewController : public Framework::UiController<ThemesView>, public Engine::Di::IInitializable {
 public:
  static constexpr float PortraitScale = 1.8f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ThemesView>, std::shared_ptr<Shell::ICardsBase>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Shell::ITableForegroundBase>, std::shared_ptr<Ads::IBannerWrapper>>;
  ThemesViewController(std::shared_ptr<ThemesView> view, std::shared_ptr<Shell::ICardsBase> cardsBase,
                       std::shared_ptr<Engine::Di::SignalBus> signalBus, std::shared_ptr<GameContext> game,
                       std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                       std::shared_ptr<Shell::ITableForegroundBase> tableForegroundBase,
                       std::shared_ptr<Ads::IBannerWrapper> banner);

  void Initialize() override;

 protected:
  void OnShow() override;

 private:
  void Close();
  void SelectCardBack(int index);
  void SelectTable(int index);

  std::shared_ptr<Shell::ICardsBase> _cardsBase;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::ITableForegroundBase> _tableForegroundBase;
  std::shared_ptr<Ads::IBannerWrapper> _banner;
  Engine::Ecs::Group<GameEntity>* _cards;
};

class ThemesWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit ThemesWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Themes"; }

 protected:
  void AddControllers() override { AddController<ThemesViewController>(); }
};

}  // namespace Ui::Windows
