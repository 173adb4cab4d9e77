/*
 * Fills the container for one window layer: NonLazy builds the controller without waiting for a
 * request, and windowLayer identifies both it and its signals.
 */
#include "ui/framework/SimpleUiInstaller.h"

#include "ui/framework/UiBindExtensions.h"

namespace Ui::Framework {

void SimpleUiInstaller::InstallBindings() {
  auto& container = Container();
  container.BindExecutionOrder<WindowsController>(-1000);
  container.BindInterfacesTo<WindowsController>().AsSingle().WithArguments(windowLayer).NonLazy();
  container.Bind<WindowState>().AsSingle();
  UiBindExtensions::BindUiSignals(container, windowLayer);
}

}  // namespace Ui::Framework
