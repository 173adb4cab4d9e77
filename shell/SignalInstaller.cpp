/*
 * Declares the signal types on the bus of the container it is installed into, each identified by
 * its type alone; nothing is fired or subscribed here.
 */
#include "shell/SignalInstaller.h"

#include "shell/GameSignals.h"

namespace Shell {

void SignalInstaller::InstallBindings() {
    using namespace Signals;
    // Taken by reference, so the declarations land on the container's own bus and not on a copy.
    auto& bus = Container().Bus();
    bus.DeclareSignal<SignalDesignDialogOpen>();
    bus.DeclareSignal<SignalGameEnd>();
    bus.DeclareSignal<SignalGameLose>();
    bus.DeclareSignal<SignalGameStart>();
    bus.DeclareSignal<SignalGameWin>();
    bus.DeclareSignal<SignalMainMenuOpen>();
    bus.DeclareSignal<SignalPauseMenuOpen>();
    bus.DeclareSignal<SignalRoundEnd>();
    bus.DeclareSignal<SignalRoundStart>();
    bus.DeclareSignal<SignalSettingsDialogOpen>();
    bus.DeclareSignal<SignalMakeHudButtonsVisible>();
    bus.DeclareSignal<SignalToggleOrientationOn>();
    bus.DeclareSignal<SignalOpenAutoCollectButton>();
    bus.DeclareSignal<SignalOpenInGameMenu>();
}

}  // namespace Shell
