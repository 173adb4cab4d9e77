/*
 * Connects the rules screen's back button, when there is one, to a signal that takes the Local
 * layer back.
 */
#include "ui/windows/leftover/RulesWindow.h"

#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

void RulesViewController::Initialize() {
  if (!View->ButtonBack) return;
  (void)View->ButtonBack->onClick().Subscribe(View->CloseLatch().Guard(
      [bus = _signalBus] { Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local); }));
}

}  // namespace Ui::Windows
