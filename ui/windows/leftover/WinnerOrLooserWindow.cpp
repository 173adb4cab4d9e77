/*
 * Plays the end banner that fits the game result and then goes back. OnShow reads the result,
 * picks one of the two animations and hands it a callback that sends the back signal. Both
 * animations go through PlayBanner, which swaps the skulls, fades one caption in, holds it, resets
 * the view and only then runs the callback.
 */
#include "ui/windows/leftover/WinnerOrLooserWindow.h"

#include <stdexcept>

#include "engine/tween/Sequence.h"
#include "engine/ui/UiTweens.h"
#include "rules/spades/GameResult.h"
#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

// Both captions start transparent because PlayBanner fades just the chosen one up to 1 and leaves
// the other as it is.
void WinnerOrLooserView::Awake() {
  if (TextWinCanvasGroup) TextWinCanvasGroup->alpha(0.0f);
  if (TextLooseCanvasGroup) TextLooseCanvasGroup->alpha(0.0f);
}

void WinnerOrLooserView::PlayWinAnimation(std::function<void()> complete) {
  PlayBanner(SkullWin, SkullLoose, TextWinCanvasGroup, std::move(complete));
}

void WinnerOrLooserView::PlayLooseAnimation(std::function<void()> complete) {
  PlayBanner(SkullLoose, SkullWin, TextLooseCanvasGroup, std::move(complete));
}

void WinnerOrLooserView::PlayBanner(Engine::Core::SceneObject* shown, Engine::Core::SceneObject* hidden,
                                    Engine::Ui::CanvasGroup* text, std::function<void()> complete) {
  if (hidden) hidden->SetActive(false);
  if (shown) shown->SetActive(true);
  auto sequence = Engine::Tween::Sequence::Create();
  if (text) sequence->Append(Engine::Ui::UiTweens::Fade(*text, 1.0f, TextAnimSmooth));
  sequence->AppendInterval(EntireAnimTime);
  sequence->AppendCallback([view = Engine::Core::Handle<WinnerOrLooserView>(this), complete = std::move(complete)] {
    // The view is looked up again when the callback runs: if the handle gives none, the reset is
    // skipped but complete still runs, so the back signal is sent either way.
    if (auto* self = view.Get()) {
      if (self->SkullWin) self->SkullWin->SetActive(false);
      if (self->SkullLoose) self->SkullLoose->SetActive(false);
      if (self->TextWinCanvasGroup) self->TextWinCanvasGroup->alpha(0.0f);
      if (self->TextLooseCanvasGroup) self->TextLooseCanvasGroup->alpha(0.0f);
    }
    if (complete) complete();
  });
}

void WinnerOrLooserView::Play(const std::vector<Engine::Core::Animator*>& animators) {
  for (auto* animator : animators)
    if (animator) animator->SetBool(PlayHash(), true);
}

void WinnerOrLooserView::Stop(const std::vector<Engine::Core::Animator*>& animators) {
  for (auto* animator : animators)
    if (animator) animator->SetBool(PlayHash(), false);
}

void WinnerOrLooserViewController::OnShow() {
  auto back = [bus = _signalBus] { Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local); };
  // A missing component, an empty Value and an unset TotalGameResult all end in the same
  // exception, before an animation starts.
  const auto* component = _game->hasGameResult() ? _game->gameResult() : nullptr;
  if (!component || !component->Value || !component->Value->TotalGameResult)
    throw std::invalid_argument("totalGameResult should ne be null");
  switch (*component->Value->TotalGameResult) {
    case Core::Spades::Score::ETotalGameResultType::PlayerWins: View->PlayWinAnimation(back); break;
    case Core::Spades::Score::ETotalGameResultType::PlayerLooses: View->PlayLooseAnimation(back); break;
    // A result other than a win or a loss has no banner, so it throws.
    default: throw std::out_of_range("totalGameResult");
  }
}

}  // namespace Ui::Windows
