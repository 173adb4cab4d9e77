/*
 * Fills the two theme pagers and applies what the player picks in them. Initialize makes one page
 * per card back and per table picture, opens each pager at the saved index and subscribes to its
 * page changes. A page number serves directly as the saved index, so pages must be added in the
 * order of the source lists. Each change is saved first and then put on the entities in play, so
 * closing has nothing left to save.
 */
#include "ui/windows/themes/ThemesWindow.h"

#include <stdexcept>
#include <vector>

#include "ads/AdRequest.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "model/generated/GameMatcher.h"
#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

void ThemesView::CreatePage(std::shared_ptr<const Engine::Core::Sprite> sprite, PageType type) {
  Engine::Ui::ScrollSnap* pager = nullptr;
  switch (type) {
    case PageType::Card: pager = scrollCards; break;
    case PageType::Table: pager = scrollTables; break;
    // A value outside the enum throws, while a known type whose pager is null is passed over
    // below, before any page object is made.
    default: throw std::out_of_range("type");
  }
  if (!pager) return;
  Engine::Core::SceneObject& page = sceneObject().engine().CreateObject("Page");
  Engine::Ui::RectTransform::Of(page);
  auto& image = page.AddComponent<Engine::Ui::Image>();
  // The sprite may be null, as for a card back without a texture; the page is added all the same.
  image.sprite(std::move(sprite));
  image.raycastTarget(false);
  pager->AddPage(page);
}

// _cards is taken from the member _game, the argument having been moved away, so _game must stay
// declared before it. The group holds entities with a card component that are not marked
// destroyed.
ThemesViewController::ThemesViewController(std::shared_ptr<ThemesView> view, std::shared_ptr<Shell::ICardsBase> cardsBase,
                                           std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                           std::shared_ptr<GameContext> game,
                                           std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                           std::shared_ptr<Shell::ITableForegroundBase> tableForegroundBase,
                                           std::shared_ptr<Ads::IBannerWrapper> banner)
    : UiController<ThemesView>(std::move(view)),
      _cardsBase(std::move(cardsBase)),
      _signalBus(std::move(signalBus)),
      _game(std::move(game)),
      _playerSettings(std::move(playerSettings)),
      _tableForegroundBase(std::move(tableForegroundBase)),
      _banner(std::move(banner)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))) {}

void ThemesViewController::Initialize() {
  View->SetScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
  for (const auto& texture : _cardsBase->CardBacks()) {
    // A missing picture still takes its page, so that page i stays card back i.
    if (!texture) Engine::Core::Log::Warning("[ThemesViewController] A card back has no texture");
    // The sprite is given the texture's full width and height.
    auto sprite = texture ? std::make_shared<Engine::Core::Sprite>(texture->name(), texture,
                                                                   static_cast<float>(texture->width()),
                                                                   static_cast<float>(texture->height()))
                          : nullptr;
    View->CreatePage(std::move(sprite), PageType::Card);
  }
  for (const auto& sprite : _tableForegroundBase->TableForegrounds()) View->CreatePage(sprite, PageType::Table);

  auto& latch = View->CloseLatch();
  if (View->CloseButton) (void)View->CloseButton->onClick().Subscribe(latch.Guard([this] { Close(); }));
  if (View->Back) (void)View->Back->onClick().Subscribe(latch.Guard([this] { Close(); }));

  auto settings = _playerSettings->Settings();
  if (auto* cards = View->scrollCards) {
    // The pages already exist at this point, and the handler is subscribed after the starting page
    // is set, so setting it does not itself save a choice.
    cards->startingPage(settings->CardBackTextureIndex);
    (void)cards->onPageChanged().Subscribe([this](const int& page) { SelectCardBack(page); });
    // Brings the previous and next buttons in line with the saved page, without waiting for a
    // first page change.
    cards->UpdateButtons(settings->CardBackTextureIndex);
  }
  if (auto* tables = View->scrollTables) {
    tables->startingPage(settings->TableForegroundIndex);
    (void)tables->onPageChanged().Subscribe([this](const int& page) { SelectTable(page); });
    tables->UpdateButtons(settings->TableForegroundIndex);
  }
}

void ThemesViewController::OnShow() {
  View->ShowPanel();
  _banner->Hide();
}

void ThemesViewController::Close() {
  // The callback holds its own references to the bus and the banner instead of this, so it does
  // not depend on the controller still being there.
  View->Close([bus = _signalBus, banner = _banner] {
    Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local);
    banner->Show(Ads::AdRequest::Empty());
  });
}

void ThemesViewController::SelectCardBack(int index) {
  auto settings = _playerSettings->Settings();
  settings->CardBackTextureIndex = index;
  _playerSettings->SaveSettings(settings);
  // Replacing a member's component regroups it; walk a copy.
  std::vector<GameEntity*> cards;
  _cards->GetEntities(cards);
  for (GameEntity* card : cards) card->ReplaceTexture(index);
}

void ThemesViewController::SelectTable(int index) {
  auto settings = _playerSettings->Settings();
  settings->TableForegroundIndex = index;
  _playerSettings->SaveSettings(settings);
  // With no table entity the choice is still saved, but there is nothing to repaint.
  if (GameEntity* table = _game->tableEntity()) table->ReplaceTexture(index);
}

}  // namespace Ui::Windows
