/*
 * Steps the tutorial through its pages and leaves it for the game. Initialize shows the first page
 * and wires the buttons: next and previous lead to OpenPage, play and skip to OnPlayOrSkip. No
 * index is stored; OpenPage finds the current page by its active flag, so one page must be active
 * between calls.
 */
#include "ui/windows/tutorial/TutorialWindow.h"

#include "model/EGameStage.h"
#include "model/generated/ActionEntity.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/hud/GameHudWindow.h"

namespace Ui::Windows {
namespace {

void OnClick(Engine::Ui::Button* button, std::function<void()> handler) {
  if (!button) return;
  // The subscription ends with the button.
  (void)button->onClick().Subscribe([handler = std::move(handler)](const Engine::Rx::Unit&) { handler(); });
}

}  // namespace

void TutorialViewController::Initialize() {
  if (!View->pages.empty() && View->pages.front()) View->pages.front()->SetActive(true);
  SetButtonVisible(0);
  OnClick(View->ButtonNext, [this] { OpenPage(true); });
  OnClick(View->ButtonPrevious, [this] { OpenPage(false); });
  OnClick(View->play, [this] { OnPlayOrSkip(); });
  OnClick(View->skip, [this] { OnPlayOrSkip(); });
}

// With three pages, index 0 enables only next and index 2 only previous. The count is signed, so
// an empty list gives -1 and disables both instead of wrapping round.
void TutorialViewController::SetButtonVisible(int index) {
  const int count = static_cast<int>(View->pages.size());
  View->SetNextActive(index < count - 1);
  View->SetPreviousActive(index > 0);
}

void TutorialViewController::OpenPage(bool side) {
  auto& pages = View->pages;
  const int count = static_cast<int>(pages.size());
  for (int a = 0; a < count; ++a) {
    if (!pages[static_cast<std::size_t>(a)]->activeSelf()) continue;
    const int to = side ? a + 1 : a - 1;
    // Leaves before anything is switched off, so the current page stays visible at either end.
    if (to < 0 || to >= count) return;
    pages[static_cast<std::size_t>(a)]->SetActive(false);
    pages[static_cast<std::size_t>(to)]->SetActive(true);
    SetButtonVisible(to);
    // Without this return a forward step would meet the page just activated and run on to the last
    // one.
    return;
  }
}

void TutorialViewController::OnPlayOrSkip() {
  Framework::SignalExtensions::OpenWindow<GameHudWindow>(*_signalBus, Framework::EWindowLayer::Local);
  _action->CreateEntity()->AddGoNextStage(EGameStage::StartGame);
}

}  // namespace Ui::Windows
