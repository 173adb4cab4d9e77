#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/save/ISaverGameService.h"

namespace Shell {

// The saved game on files in the persistent data folder, with the in-memory undo history. The
// cache rules are part of what the callers rely on: SaveCards caches before it writes,
// SaveTimeMove leaves the cache alone, SaveWinLoose caches after it writes, and the removes drop
// the cache before they delete (even when the delete fails). A file that cannot be parsed is
// logged once, moved aside as "<name>.corrupt" and read as absent; one that parses keeps its
// usable members (see SaveGameJson). Writes a killed run left unfinished are removed when the
// service is made, at the start of the run.
class SaveGameService : public ISaverGameService {
public:
    static constexpr const char* CardsFile = "/Cards";
    static constexpr const char* ScoreFile = "/Score";
    static constexpr const char* WinLooseFile = "/WinLoose";

    explicit SaveGameService(std::filesystem::path persistentDataPath);


    [[nodiscard]] std::shared_ptr<CardSaveState> GameSaveState() override;
    [[nodiscard]] std::shared_ptr<Shell::MovesAndTime> MovesAndTime() override;
    [[nodiscard]] std::shared_ptr<Shell::WinLoose> WinLoose() override;

    void RemoveWinLooses() override;
    void RemoveCardInfo() override;
    void RemoveTimeAndMovesInfo() override;

    void SaveCards(std::shared_ptr<CardSaveState> gameSaveState) override;
    void SaveWinLoose(std::int32_t win, std::int32_t loose) override;
    void SaveTimeMove(std::shared_ptr<Shell::MovesAndTime> movesAndTime) override;
    void Flush() override;

    void AddToOrder(CardSaveValuesList values, LastCardValueList stacks, LastCardValueList foundations) override;
    void RemoveAllMoves() override;
    [[nodiscard]] CardSaveValuesList GetTopCards() override;
    [[nodiscard]] LastCardValueList GetTopStacks() override;
    [[nodiscard]] LastCardValueList GetTopFounds() override;

private:
    [[nodiscard]] std::filesystem::path PathOf(const char* fileName) const;
    void LoadGame();
    void LoadMovesAndTime();
    void LoadWinLoses();

    std::filesystem::path _persistentDataPath;
    std::vector<CardSaveValuesList> _backOrderCards;
    std::vector<LastCardValueList> _backOrderStacks;
    std::vector<LastCardValueList> _backOrderFoundations;
    std::shared_ptr<CardSaveState> _cardState;
    std::shared_ptr<Shell::MovesAndTime> _movesAndTime;
    std::shared_ptr<Shell::WinLoose> _winLoose;
};

}  // namespace Shell
