/*
 * Declares the language-change signal and binds the language service and the text provider over
 * the same string table.
 */
#include "ui/localisation/LocalizationInstaller.h"

#include "engine/di/SignalBus.h"
#include "ui/localisation/LocalizationProvider.h"
#include "ui/localisation/LocalizationService.h"
#include "ui/localisation/SignalLanguageChanged.h"

namespace Ui::Localisation {

void LocalizationInstaller::InstallBindings() {
  auto& container = Container();
  // The declaration comes ahead of the bindings because LocalizationService fires this signal from
  // its constructor.
  container.Bus().DeclareSignal<SignalLanguageChanged>().OptionalSubscriber();
  container.BindInterfacesTo<LocalizationService>().AsSingle().WithArguments(_data->Languages(), _groups);
  container.BindInterfacesTo<LocalizationProvider>().AsSingle().WithArguments(_data);
}

}  // namespace Ui::Localisation
