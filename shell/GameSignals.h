/*
 * Declares signals as plain structs told apart by type. Most carry no data, so their arrival is
 * the whole message; the others hold one flag and list it by name through DescribeFields.
 */
#pragma once

#include "engine/di/ISignalAnalytic.h"
#include "engine/di/SignalTypeInfo.h"

// The messages that cross the signal bus between the game rules, the windows and analytics. The
// ones carrying ISignalAnalytic become analytics events named after the type.
namespace Shell::Signals {

// Since the event takes the type's name, renaming one of these structs also renames its analytics
// event.
struct SignalDesignDialogOpen : Engine::Di::ISignalAnalytic {};
struct SignalGameEnd : Engine::Di::ISignalAnalytic {};
struct SignalGameLose : Engine::Di::ISignalAnalytic {};
struct SignalGameStart : Engine::Di::ISignalAnalytic {};
struct SignalGameWin : Engine::Di::ISignalAnalytic {};
struct SignalMainMenuOpen : Engine::Di::ISignalAnalytic {};
struct SignalPauseMenuOpen : Engine::Di::ISignalAnalytic {};
struct SignalRoundEnd : Engine::Di::ISignalAnalytic {};
struct SignalRoundStart : Engine::Di::ISignalAnalytic {};
struct SignalSettingsDialogOpen : Engine::Di::ISignalAnalytic {};

// The flag starts false, so a sender that wants the buttons shown must set it.
struct SignalMakeHudButtonsVisible {
    bool Visible = false;
    static void DescribeFields(Engine::Di::FieldList<SignalMakeHudButtonsVisible>& fields) {
        // The text name is separate from the member, so renaming the member does not change it.
        fields.Add("Visible", &SignalMakeHudButtonsVisible::Visible);
    }
};

struct SignalToggleOrientationOn {
    bool IsOn = false;
    static void DescribeFields(Engine::Di::FieldList<SignalToggleOrientationOn>& fields) {
        fields.Add("IsOn", &SignalToggleOrientationOn::IsOn);
    }
};

struct SignalOpenAutoCollectButton {
    bool View = false;
    static void DescribeFields(Engine::Di::FieldList<SignalOpenAutoCollectButton>& fields) {
        fields.Add("View", &SignalOpenAutoCollectButton::View);
    }
};

// Has neither fields nor the analytics base, so it does not become an analytics event.
struct SignalOpenInGameMenu {};

}  // namespace Shell::Signals
