/*
 * Separates the calls that play card animations from the pooled, timer-driven class behind them,
 * which the container also knows as an IDisposable. A deal needs two calls, PlayDealCards and
 * later ClearDealCards, because its animators stay out in between; PlaySpadeBreak needs no second
 * call.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/rx/Disposable.h"
#include "presentation/animation/CardAnimators.h"
#include "shell/data/ICardsBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Game::Services::CardAnimation {

class ICardAnimationService {
 public:
  virtual ~ICardAnimationService() = default;
  // The count is the number of animators the implementation spawns, one for each step of the deal;
  // zero or less spawns none.
  virtual void PlayDealCards(int cardsForEachGamer) = 0;
  virtual void PlaySpadeBreak() = 0;
  virtual void ClearDealCards() = 0;
};

}  // namespace Game::Services::CardAnimation

namespace Game::Services::CardAnimation::Impl {

// Plays the two canned animations of the trick-taking game from pooled objects: deal animators
// started one every few frames, and a break animation put back after its frames. Nothing in
// the solitaire calls it.
class CardAnimationAnimationService final : public ICardAnimationService, public Engine::Rx::IDisposable {
 public:
  using Contracts = Engine::Di::Contracts<ICardAnimationService, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<int, int, std::shared_ptr<Shell::ICardsBase>,
                                    std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Animators::Deal4CardsAnimator::Pool>,
                                    std::shared_ptr<Animators::SpadeBreakAnimator::Pool>>;

  // Both integers are frame counts, so swapping them would still compile; the order is that of
  // Inject.
  CardAnimationAnimationService(int dealCardsDealCardsFrameBetween, int spadesBreakDelay,
                                std::shared_ptr<Shell::ICardsBase> cardsBase,
                                std::shared_ptr<Shell::IPlayerSettingsService> playerSettingsService,
                                std::shared_ptr<Animators::Deal4CardsAnimator::Pool> cardsPool,
                                std::shared_ptr<Animators::SpadeBreakAnimator::Pool> spadeBreakPool);

  void PlayDealCards(int cardsForEachGamer) override;
  void PlaySpadeBreak() override;
  void ClearDealCards() override;
  // Touches only the timers; giving spawned animators back is the work of ClearDealCards.
  void Dispose() override { _disposables.Dispose(); }

  [[nodiscard]] static int Play();

 private:
  int _dealCardsFrameBetween;
  int _spadesBreakDelay;
  std::shared_ptr<Shell::ICardsBase> _cardsBase;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettingsService;
  std::shared_ptr<Animators::Deal4CardsAnimator::Pool> _cardsPool;
  std::shared_ptr<Animators::SpadeBreakAnimator::Pool> _spadeBreakPool;
  // Holds the timers of deals and breaks together.
  Engine::Rx::CompositeDisposable _disposables;
  // Animators spawned for deals since the last ClearDealCards; a second deal before that adds to
  // the list.
  std::vector<std::shared_ptr<Animators::Deal4CardsAnimator>> _spawnAnimators;
};

}  // namespace Game::Services::CardAnimation::Impl
