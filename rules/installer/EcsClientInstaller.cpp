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

using Ecs::Installer::EFeatures;
using Ecs::Installer::ExecutionPriority;
using Ecs::Installer::InstallClientAttribute;
using Row = EcsClientInstaller::Row;

template <class T>
constexpr Row Make(std::string_view name, ExecutionPriority group, int order, EFeatures feature) {
  return Row{name, InstallClientAttribute(group, order, feature), T::InstallMark, &SystemInstallHelper::Install<T>};
}

// Systems of the rules not written yet take their places here as they are written.
constexpr std::array Rows{
    Make<EngineTimeProvider>("EngineTimeProvider", ExecutionPriority::Urgent, -2000, EFeatures::Common),
    Make<UidInitializeSystem>("UidInitializeSystem", ExecutionPriority::Urgent, -900, EFeatures::Initialization),
    Make<GameInitializeSystem>("GameInitializeSystem", ExecutionPriority::High, 5, EFeatures::Initialization),
    Make<DeckInitializeSystem>("DeckInitializeSystem", ExecutionPriority::Normal, 1, EFeatures::DealCards),
    Make<UpperDeckInitSystem>("UpperDeckInitSystem", ExecutionPriority::Normal, 2, EFeatures::DealCards),
    Make<StackInitializeSystem>("StackInitializeSystem", ExecutionPriority::Normal, 3, EFeatures::DealCards),
    Make<FoundationInitSystem>("FoundationInitSystem", ExecutionPriority::Normal, 5, EFeatures::DealCards),
    Make<CardInitializeSystem>("CardInitializeSystem", ExecutionPriority::Normal, 12, EFeatures::DealCards),
    Make<StartNewGameSystem>("StartNewGameSystem", ExecutionPriority::Normal, 20, EFeatures::Gameplay),
    Make<InstantiateSystem>("InstantiateSystem", ExecutionPriority::Normal, 25, EFeatures::Initialization),
    Make<CardToStackDealSystem>("CardToStackDealSystem", ExecutionPriority::Normal, 30, EFeatures::DealCards),
    Make<RestartGameSystem>("RestartGameSystem", ExecutionPriority::Normal, 35, EFeatures::Gameplay),
    Make<StartDragCardSystem>("StartDragCardSystem", ExecutionPriority::Normal, 100, EFeatures::Gameplay),
    Make<MagicStickSystem>("MagicStickSystem", ExecutionPriority::Normal, 100, EFeatures::Gameplay),
    Make<PointerDownSystem>("PointerDownSystem", ExecutionPriority::Normal, 240, EFeatures::Gameplay),
    Make<DragSystem>("DragSystem", ExecutionPriority::Normal, 241, EFeatures::Gameplay),
    Make<PointerUpSystem>("PointerUpSystem", ExecutionPriority::Normal, 242, EFeatures::Gameplay),
    Make<RecalculateDeckOrderSystem>("RecalculateDeckOrderSystem", ExecutionPriority::Normal, 250, EFeatures::Gameplay),
    Make<CardMoveSystem>("CardMoveSystem", ExecutionPriority::Normal, 250, EFeatures::Gameplay),
    Make<DeckPlaySystem>("DeckPlaySystem", ExecutionPriority::Normal, 270, EFeatures::Gameplay),
    Make<BackToDeckSystem>("BackToDeckSystem", ExecutionPriority::Normal, 281, EFeatures::Gameplay),
    Make<ChangePlayingForPlayerGamerSystem>("ChangePlayingForPlayerGamerSystem", ExecutionPriority::Normal, 285,
                                            EFeatures::Gameplay),
    Make<UpperDeckMoveCardSystem>("UpperDeckMoveCardSystem", ExecutionPriority::Normal, 285, EFeatures::Gameplay),
    Make<UndoStepSystem>("UndoStepSystem", ExecutionPriority::Normal, 300, EFeatures::Gameplay),
    Make<CardPlaySystem>("CardPlaySystem", ExecutionPriority::Normal, 300, EFeatures::Gameplay),
    Make<ScoreCalculateSystem>("ScoreCalculateSystem", ExecutionPriority::Normal, 400, EFeatures::Gameplay),
    Make<TimerSystem>("TimerSystem", ExecutionPriority::Normal, 500, EFeatures::Gameplay),
    Make<AutoCollectionSystem>("AutoCollectionSystem", ExecutionPriority::Normal, 505, EFeatures::Gameplay),
    Make<EndGameSystem>("EndGameSystem", ExecutionPriority::Normal, 510, EFeatures::Gameplay),
    Make<HintSystem>("HintSystem", ExecutionPriority::Normal, 520, EFeatures::Gameplay),
    Make<ShuffleSystem>("ShuffleSystem", ExecutionPriority::Normal, 521, EFeatures::Gameplay),
    Make<ShowMoveTimerSystem>("ShowMoveTimerSystem", ExecutionPriority::Normal, 525, EFeatures::Gameplay),
    Make<EndDragCardSystem>("EndDragCardSystem", ExecutionPriority::Low, 350, EFeatures::Gameplay),
    Make<SignalGameStartSystem>("SignalGameStartSystem", ExecutionPriority::Low, 2000, EFeatures::Initialization),
    Make<SaveGameSystem>("SaveGameSystem", ExecutionPriority::Low, 2000, EFeatures::Gameplay),
    Make<CardMoveSaveSystem>("CardMoveSaveSystem", ExecutionPriority::Low, 2001, EFeatures::Gameplay),
    Make<RightLeftHandSystem>("RightLeftHandSystem", ExecutionPriority::Low, 2002, EFeatures::Gameplay),
};

}  // namespace

std::span<const Row> EcsClientInstaller::Table() { return Rows; }

void EcsClientInstaller::Install(Engine::Di::DiContainer& container, EMatchMode matchMode, bool /*isDebug*/) {
  Urgent(container, matchMode, false);
  High(container, matchMode, false);
  Normal(container, matchMode, false);
  Low(container, matchMode, false);
}

void EcsClientInstaller::Urgent(Engine::Di::DiContainer& container, EMatchMode matchMode, bool /*isDebug*/) {
  InstallGroup(ExecutionPriority::Urgent, container, matchMode);
}

void EcsClientInstaller::High(Engine::Di::DiContainer& container, EMatchMode matchMode, bool /*isDebug*/) {
  InstallGroup(ExecutionPriority::High, container, matchMode);
}

void EcsClientInstaller::Normal(Engine::Di::DiContainer& container, EMatchMode matchMode, bool /*isDebug*/) {
  InstallGroup(ExecutionPriority::Normal, container, matchMode);
}

void EcsClientInstaller::Low(Engine::Di::DiContainer& container, EMatchMode matchMode, bool /*isDebug*/) {
  InstallGroup(ExecutionPriority::Low, container, matchMode);
}

void EcsClientInstaller::InstallGroup(ExecutionPriority group, Engine::Di::DiContainer& container,
                                      EMatchMode matchMode) {
  for (const Row& row : Rows) {
    if (row.Mark.Priority == group) row.Install(container, matchMode);
  }
}

}  // namespace Ecs::Generated::Installer
