/*
 * Holds the fixed table of client systems and binds it into a container one priority group at a
 * time. Make builds a row at compile time from a system type: its name, its mark, its debug flag
 * and a pointer to the matching install function. Install then runs four passes over the same
 * table, and each pass binds the rows of its group in table order. Nothing is sorted at run time,
 * so moving a row within its group changes the execution order whatever its mark says.
 */
#include "rules/installer/EcsClientInstaller.h"

#include <array>

#include "rules/aids/HintSystem.h"
#include "rules/aids/MagicStickSystem.h"
#include "rules/aids/ShowMoveTimerSystem.h"
#include "rules/aids/ShuffleSystem.h"
#include "rules/bootstrap/SystemInstallHelper.h"
#include "rules/deal/CardToStackDealSystem.h"
#include "rules/deck/BackToDeckSystem.h"
#include "rules/deck/DeckPlaySystem.h"
#include "rules/deck/RecalculateDeckOrderSystem.h"
#include "rules/deck/UpperDeckMoveCardSystem.h"
#include "rules/game/AutoCollectionSystem.h"
#include "rules/game/EndGameSystem.h"
#include "rules/game/SaveGameSystem.h"
#include "rules/game/TimerSystem.h"
#include "rules/input/DragSystem.h"
#include "rules/input/EndDragCardSystem.h"
#include "rules/input/PointerDownSystem.h"
#include "rules/input/PointerUpSystem.h"
#include "rules/input/StartDragCardSystem.h"
#include "rules/move/CardMoveSystem.h"
#include "rules/move/ScoreCalculateSystem.h"
#include "rules/play/CardPlaySystem.h"
#include "rules/round/RestartGameSystem.h"
#include "rules/round/StartNewGameSystem.h"
#include "rules/setup/CardInitializeSystem.h"
#include "rules/setup/DeckInitializeSystem.h"
#include "rules/setup/FoundationInitSystem.h"
#include "rules/setup/GameInitializeSystem.h"
#include "rules/setup/InstantiateSystem.h"
#include "rules/setup/StackInitializeSystem.h"
#include "rules/setup/UpperDeckInitSystem.h"
#include "rules/signals/SignalGameStartSystem.h"
#include "rules/spades/ChangePlayingForPlayerGamerSystem.h"
#include "rules/systems/EngineTimeProvider.h"
#include "rules/systems/UidInitializeSystem.h"
#include "rules/table/RightLeftHandSystem.h"
#include "rules/undo/CardMoveSaveSystem.h"
#include "rules/undo/UndoStepSystem.h"

namespace Ecs::Generated::Installer {
namespace {

using Ecs::Installer::ExecutionPriority;
using Row = EcsClientInstaller::Row;

// A row takes its system's own mark, so the mark is written once, on the system.
template <class T>
constexpr Row Make(std::string_view name) {
  // Checked at compile time, so listing a type that derives from IgnoreAttribute stops the build
  // instead of being skipped quietly.
  static_assert(!Ecs::Installer::IsIgnored<T>::value, "an ignored type has no place in an installer");
  // The client mark is copied into the plain InstallAttribute of the row. Nothing is lost, since
  // InstallClientAttribute adds constructors but no fields. The function pointer lets rows of
  // different system types share one array.
  return Row{name, T::InstallMark, Ecs::Installer::IsDebugSystem<T>::value, &SystemInstallHelper::Install<T>};
}

// As the installer generator writes the rows from the marks: group by group, by ascending order,
// equal orders in the sequence the systems are listed in.
constexpr std::array Rows{
    Make<EngineTimeProvider>("EngineTimeProvider"),
    Make<UidInitializeSystem>("UidInitializeSystem"),
    Make<GameInitializeSystem>("GameInitializeSystem"),
    Make<DeckInitializeSystem>("DeckInitializeSystem"),
    Make<UpperDeckInitSystem>("UpperDeckInitSystem"),
    Make<StackInitializeSystem>("StackInitializeSystem"),
    Make<FoundationInitSystem>("FoundationInitSystem"),
    Make<CardInitializeSystem>("CardInitializeSystem"),
    Make<StartNewGameSystem>("StartNewGameSystem"),
    Make<InstantiateSystem>("InstantiateSystem"),
    Make<CardToStackDealSystem>("CardToStackDealSystem"),
    Make<RestartGameSystem>("RestartGameSystem"),
    Make<StartDragCardSystem>("StartDragCardSystem"),
    Make<MagicStickSystem>("MagicStickSystem"),
    Make<PointerDownSystem>("PointerDownSystem"),
    Make<DragSystem>("DragSystem"),
    Make<PointerUpSystem>("PointerUpSystem"),
    Make<RecalculateDeckOrderSystem>("RecalculateDeckOrderSystem"),
    Make<CardMoveSystem>("CardMoveSystem"),
    Make<DeckPlaySystem>("DeckPlaySystem"),
    Make<BackToDeckSystem>("BackToDeckSystem"),
    Make<ChangePlayingForPlayerGamerSystem>("ChangePlayingForPlayerGamerSystem"),
    Make<UpperDeckMoveCardSystem>("UpperDeckMoveCardSystem"),
    Make<UndoStepSystem>("UndoStepSystem"),
    Make<CardPlaySystem>("CardPlaySystem"),
    Make<ScoreCalculateSystem>("ScoreCalculateSystem"),
    Make<TimerSystem>("TimerSystem"),
    Make<AutoCollectionSystem>("AutoCollectionSystem"),
    Make<EndGameSystem>("EndGameSystem"),
    Make<HintSystem>("HintSystem"),
    Make<ShuffleSystem>("ShuffleSystem"),
    Make<ShowMoveTimerSystem>("ShowMoveTimerSystem"),
    Make<EndDragCardSystem>("EndDragCardSystem"),
    Make<SignalGameStartSystem>("SignalGameStartSystem"),
    Make<SaveGameSystem>("SaveGameSystem"),
    Make<CardMoveSaveSystem>("CardMoveSaveSystem"),
    Make<RightLeftHandSystem>("RightLeftHandSystem"),
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run. It shows the
// full table, debug rows included, with no filter applied.
std::span<const Row> EcsClientInstaller::Table() { return Rows; }

// The sequence of these four calls sets the order between groups. A High system is bound after the
// Urgent ones even if its Order number is smaller, because Order counts only within a group.
void EcsClientInstaller::Install(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug) {
  Urgent(container, matchMode, isDebug);
  High(container, matchMode, isDebug);
  Normal(container, matchMode, isDebug);
  Low(container, matchMode, isDebug);
}

// Binds one group alone; a caller that uses the group methods directly must keep the sequence of
// Install itself.
void EcsClientInstaller::Urgent(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug) {
  InstallGroup(ExecutionPriority::Urgent, container, matchMode, isDebug);
}

// Expects the Urgent group to be bound already if the execution order is to hold.
void EcsClientInstaller::High(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug) {
  InstallGroup(ExecutionPriority::High, container, matchMode, isDebug);
}

// The group of the input, move and other gameplay marks such as StartDragCardSystem at 100 and
// CardMoveSystem at 250.
void EcsClientInstaller::Normal(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug) {
  InstallGroup(ExecutionPriority::Normal, container, matchMode, isDebug);
}

// The last pass; systems bound here run after the other three groups.
void EcsClientInstaller::Low(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug) {
  InstallGroup(ExecutionPriority::Low, container, matchMode, isDebug);
}

// Walks the whole table and picks out one group, so the relative order of its rows is kept. In the
// Normal pass, for example, StartDragCardSystem (100) is bound before PointerUpSystem (242), and
// that before CardMoveSystem (250).
void EcsClientInstaller::InstallGroup(ExecutionPriority group, Engine::Di::DiContainer& container,
                                      EMatchMode matchMode, bool isDebug) {
  for (const Row& row : Rows) {
    // A row marked None would match no pass and never be bound. A debug row needs both its group
    // and isDebug; an ordinary row ignores the flag.
    if (row.Mark.Priority == group && (isDebug || !row.Debug)) row.Install(container, matchMode);
  }
}

}  // namespace Ecs::Generated::Installer
