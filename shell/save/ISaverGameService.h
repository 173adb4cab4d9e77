#pragma once

#include <cstdint>
#include <memory>

#include "shell/save/CardSaveState.h"
#include "shell/save/CardSaveValues.h"
#include "shell/save/LastCardValue.h"
#include "shell/save/MovesAndTime.h"
#include "shell/save/WinLoose.h"

namespace Shell {

// The saved game: cached reads of "/Cards", "/Score" and "/WinLoose" in the persistent data
// folder, their saving and removal, and the in-memory undo history. One instance for the whole
// run, so the caches and the history outlive scene reloads. Main thread only.
//
// The reads return the cached object when there is one, else read the file and cache what it
// holds; a missing (or unreadable) file gives null and is looked for again on the next read.
// Callers may change the returned records in place.
class ISaverGameService {
public:
    virtual ~ISaverGameService() = default;

    // The saved table of "/Cards".
    [[nodiscard]] virtual std::shared_ptr<CardSaveState> GameSaveState() = 0;
    // The record of "/Score".
    [[nodiscard]] virtual std::shared_ptr<Shell::MovesAndTime> MovesAndTime() = 0;
    // The totals of "/WinLoose".
    [[nodiscard]] virtual std::shared_ptr<Shell::WinLoose> WinLoose() = 0;

    // Each drops its cached record first, then deletes its file when it exists.
    virtual void RemoveWinLooses() = 0;
    virtual void RemoveCardInfo() = 0;
    virtual void RemoveTimeAndMovesInfo() = 0;

    // Caches the state (before writing), then writes its CardData to "/Cards".
    virtual void SaveCards(std::shared_ptr<CardSaveState> gameSaveState) = 0;
    // Adds the counts to the stored totals (each read through WinLoose(); a total stays within
    // Utils::Count::Max), writes the new totals
    // to "/WinLoose", then caches them.
    virtual void SaveWinLoose(std::int32_t win, std::int32_t loose) = 0;
    // Writes the record to "/Score"; the cached record is left as it was.
    virtual void SaveTimeMove(std::shared_ptr<Shell::MovesAndTime> movesAndTime) = 0;
    // Puts what the saves and removes so far wrote onto the device, with the folder that holds
    // the files, so that it survives a power cut; the writes themselves don't wait for the device.
    // For the saves a player can't afford to lose (leaving the app, a win). Failures are logged.
    virtual void Flush() = 0;

    // Appends one snapshot: each list itself (no copy) to its own history.
    virtual void AddToOrder(CardSaveValuesList values, LastCardValueList stacks, LastCardValueList foundations) = 0;
    // Empties the three histories.
    virtual void RemoveAllMoves() = 0;
    // One undo step on one history: none with no entry; the only entry, left in place; with two
    // or more, the one before the newest, and the newest is removed.
    [[nodiscard]] virtual CardSaveValuesList GetTopCards() = 0;
    [[nodiscard]] virtual LastCardValueList GetTopStacks() = 0;
    [[nodiscard]] virtual LastCardValueList GetTopFounds() = 0;
};

}  // namespace Shell
