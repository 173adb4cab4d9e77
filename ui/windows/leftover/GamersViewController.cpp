/*
 * Pairs gamers with badges by position at the game's start and ties the banner to the panel's
 * showing, hiding and disposal.
 */
#include "ui/windows/leftover/GamersViewController.h"

#include <algorithm>
#include <vector>

#include "ads/AdRequest.h"
#include "model/generated/GameEntity.h"
#include "model/generated/GameMatcher.h"

namespace Ui::Windows {

// The group is fetched through _game, since the game parameter has already been moved from; this
// relies on _game being declared before _gamers.
GamersViewController::GamersViewController(std::shared_ptr<GamersView> view, std::shared_ptr<GameContext> game,
                                           std::shared_ptr<Ads::IBannerWrapper> banner)
    : UiController(std::move(view)),
      _game(std::move(game)),
      _banner(std::move(banner)),
      _gamers(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Gamer()}).NoneOf({GameMatcher::Destroyed()}))) {}

void GamersViewController::OnGameStartInitialize() {
  if (!View->Gamers) return;
  std::vector<GameEntity*> gamers;
  _gamers->GetEntities(gamers);
  // A table with more gamers than the template has seats leaves the extra gamers without a badge.
  const int linked = std::min(static_cast<int>(gamers.size()), View->Gamers->Count());
  // Pairing follows the group's order, with no seat number consulted. Two gamers and four badges
  // link badges 0 and 1 and leave the rest unlinked.
  for (int i = 0; i < linked; ++i) (*View->Gamers)[i]->Link(*gamers[static_cast<std::size_t>(i)], _game->contextInfo());
}

void GamersViewController::OnShow() { _banner->Show(Ads::AdRequest::Empty()); }

void GamersViewController::OnHide() { _banner->Hide(); }

void GamersViewController::Dispose() { _banner->Hide(); }

}  // namespace Ui::Windows
