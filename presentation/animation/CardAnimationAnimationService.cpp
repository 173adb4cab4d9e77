/*
 * Plays animations on pooled objects, with frame timers in _disposables that start or end them
 * later. A deal takes several animators and leaves them out, listed in _spawnAnimators, until
 * ClearDealCards returns them; a break returns its one animator itself when its timer fires.
 */
#include "presentation/animation/CardAnimationAnimationService.h"

#include "engine/rx/Observable.h"

namespace Game::Services::CardAnimation::Impl {

namespace {
void SetPlay(const Engine::Core::Handle<Engine::Core::Animator>& animator, bool value) {
  if (animator) animator->SetBool(CardAnimationAnimationService::Play(), value);
}
}  // namespace

CardAnimationAnimationService::CardAnimationAnimationService(
    int dealCardsDealCardsFrameBetween, int spadesBreakDelay, std::shared_ptr<Shell::ICardsBase> cardsBase,
    std::shared_ptr<Shell::IPlayerSettingsService> playerSettingsService,
    std::shared_ptr<Animators::Deal4CardsAnimator::Pool> cardsPool,
    std::shared_ptr<Animators::SpadeBreakAnimator::Pool> spadeBreakPool)
    : _dealCardsFrameBetween(dealCardsDealCardsFrameBetween),
      _spadesBreakDelay(spadesBreakDelay),
      _cardsBase(std::move(cardsBase)),
      _playerSettingsService(std::move(playerSettingsService)),
      _cardsPool(std::move(cardsPool)),
      _spadeBreakPool(std::move(spadeBreakPool)) {}

int CardAnimationAnimationService::Play() {
  static const int play = Engine::Core::Animator::StringToHash("play");
  return play;
}

void CardAnimationAnimationService::PlayDealCards(int cardsForEachGamer) {
  _disposables.Clear();
  const auto index = static_cast<std::size_t>(_playerSettingsService->Settings()->CardBackTextureIndex);
  // Looked up before anything is spawned, so an index that at() rejects throws with no animator
  // taken from the pool.
  const auto texture = _cardsBase->CardBacks().at(index);
  for (int i = 0; i < cardsForEachGamer; ++i) {
    auto animator = _cardsPool->Spawn();
    animator->SetTexture(texture);
    _spawnAnimators.push_back(animator);
    std::weak_ptr<Animators::Deal4CardsAnimator> weak = animator;
    // Timer i waits i times the gap: with 10 frames the animators start at 0, 10, 20 and so on.
    // The weak pointer keeps a pending timer from holding its animator alive.
    _disposables.Add(Engine::Rx::Observable::TimerFrame(i * _dealCardsFrameBetween).Subscribe([weak](const std::int64_t&) {
      if (auto started = weak.lock()) SetPlay(started->Animator, true);
    }));
  }
}

void CardAnimationAnimationService::PlaySpadeBreak() {
  _disposables.Clear();
  auto animator = _spadeBreakPool->Spawn();
  SetPlay(animator->Animator, true);
  // The callback uses this, so it must not outlive the service; the shared pointer keeps the
  // animator until it is given back.
  _disposables.Add(Engine::Rx::Observable::TimerFrame(_spadesBreakDelay).Subscribe([this, animator](const std::int64_t&) {
    SetPlay(animator->Animator, false);
    _spadeBreakPool->Despawn(animator);
  }));
}

void CardAnimationAnimationService::ClearDealCards() {
  for (const auto& animator : _spawnAnimators) {
    SetPlay(animator->Animator, false);
    _cardsPool->Despawn(animator);
  }
  _spawnAnimators.clear();
  // Drops starts still pending, which could otherwise set play on an animator already back in the
  // pool.
  _disposables.Clear();
}

}  // namespace Game::Services::CardAnimation::Impl
