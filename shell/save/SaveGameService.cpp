/*
 * Keeps the saved table, score and win totals in files with one cached record each, and the undo
 * history in memory. A read returns the cached record or loads its file through StoredFile, with
 * SaveGameJson turning text into records. The saves differ in when they touch the cache, and
 * callers depend on that order. The undo history is three parallel lists that are filled together
 * but stepped back one by one.
 */
#include "shell/save/SaveGameService.h"

#include <stdexcept>
#include <utility>

#include "shell/StoredFile.h"
#include "shell/save/SaveGameJson.h"
#include "shell/types/Count.h"

namespace Shell {

namespace {

constexpr const char* Owner = "SaveGameService";

// One undo step on one history: the entry before the newest, dropping the newest; the only
// entry stays; an empty history or a stored null gives null (and removes nothing).
template <class List>
List TakeTop(std::vector<List>& history) {
    const std::size_t count = history.size();
    if (count == 0) return nullptr;
    // With entries A, B, C the index is 1: B is returned and C erased. The next call returns A and
    // erases B, and from then on A is returned each time.
    const std::size_t index = count >= 2 ? count - 2 : 0;
    List item = history[index];
    // Leaving before the erase means a stored null isn't stepped over: the next call meets the
    // same null until something is appended or the history is cleared.
    if (!item) return nullptr;
    if (count != 1) history.erase(history.begin() + static_cast<std::ptrdiff_t>(index + 1));
    return item;
}

}  // namespace

SaveGameService::SaveGameService(std::filesystem::path persistentDataPath)
    : _persistentDataPath(std::move(persistentDataPath)) {
    for (const char* name : {CardsFile, ScoreFile, WinLooseFile}) StoredFile::RemoveTemporaries(PathOf(name), Owner);
}

// Joining with the path operator would drop the folder, because a name that begins with "/" counts
// as starting at the root.
std::filesystem::path SaveGameService::PathOf(const char* fileName) const {
    // The names begin with "/": the path is the folder's text followed by the name.
    return std::filesystem::path(_persistentDataPath.string() + fileName);
}

std::shared_ptr<CardSaveState> SaveGameService::GameSaveState() {
    if (!_cardState) LoadGame();
    return _cardState;
}

// The return type is looked up outside the class and means the record. Inside the class this
// method hides that name, hence Shell::MovesAndTime elsewhere.
std::shared_ptr<MovesAndTime> SaveGameService::MovesAndTime() {
    if (!_movesAndTime) LoadMovesAndTime();
    return _movesAndTime;
}

std::shared_ptr<WinLoose> SaveGameService::WinLoose() {
    if (!_winLoose) LoadWinLoses();
    return _winLoose;
}

// The notes list lets a card with a bad member load with defaults, while text that can't be read
// as a table makes the parser throw.
void SaveGameService::LoadGame() {
    _cardState = StoredFile::Load(PathOf(CardsFile), Owner, [](const std::string& text, StoredFile::Notes& notes) {
        auto state = std::make_shared<CardSaveState>();
        state->CardData = SaveGameJson::ReadCards(text, &notes);
        return state;
    });
}

void SaveGameService::LoadMovesAndTime() {
    _movesAndTime = StoredFile::Load(PathOf(ScoreFile), Owner, [](const std::string& text, StoredFile::Notes& notes) {
        return std::make_shared<Shell::MovesAndTime>(SaveGameJson::ReadMovesAndTime(text, &notes));
    });
}

void SaveGameService::LoadWinLoses() {
    _winLoose = StoredFile::Load(PathOf(WinLooseFile), Owner, [](const std::string& text, StoredFile::Notes& notes) {
        return std::make_shared<Shell::WinLoose>(SaveGameJson::ReadWinLoose(text, &notes));
    });
}

void SaveGameService::RemoveWinLooses() {
    _winLoose = nullptr;
    StoredFile::Delete(PathOf(WinLooseFile));
}

void SaveGameService::RemoveCardInfo() {
    _cardState = nullptr;
    StoredFile::Delete(PathOf(CardsFile));
}

void SaveGameService::RemoveTimeAndMovesInfo() {
    _movesAndTime = nullptr;
    StoredFile::Delete(PathOf(ScoreFile));
}

void SaveGameService::SaveCards(std::shared_ptr<CardSaveState> gameSaveState) {
    // Replaced before the check and the write: a null argument empties the cache and throws with
    // the file untouched, so the next read goes back to the file.
    _cardState = std::move(gameSaveState);
    if (!_cardState) throw std::invalid_argument("[SaveGameService] Can't save a null table");
    StoredFile::Write(PathOf(CardsFile), SaveGameJson::WriteCards(_cardState->CardData));
}

void SaveGameService::SaveWinLoose(std::int32_t win, std::int32_t loose) {
    // Counts from zero unless stored totals exist. Stored totals of 7 and 3 with a call of (1, 0)
    // give 8 and 3; without a stored record the result is 1 and 0.
    std::int32_t wins = Utils::Count::Add(0, win);
    if (auto stored = WinLoose()) wins = Utils::Count::Add(stored->wins, win);
    std::int32_t looses = Utils::Count::Add(0, loose);
    if (auto stored = WinLoose()) looses = Utils::Count::Add(stored->looses, loose);
    // A new record is made, so a caller still holding the earlier one keeps the old totals.
    auto record = std::make_shared<Shell::WinLoose>(Shell::WinLoose{wins, looses});
    StoredFile::Write(PathOf(WinLooseFile), SaveGameJson::WriteWinLoose(*record));
    _winLoose = std::move(record);
}

// If a caller saves an object other than the cached one, MovesAndTime() goes on returning the
// cached one; with an empty cache the next read loads the file.
void SaveGameService::SaveTimeMove(std::shared_ptr<Shell::MovesAndTime> movesAndTime) {
    if (!movesAndTime) throw std::invalid_argument("[SaveGameService] Can't save a null score");
    StoredFile::Write(PathOf(ScoreFile), SaveGameJson::WriteMovesAndTime(*movesAndTime));
}

void SaveGameService::Flush() {
    StoredFile::Sync({PathOf(CardsFile), PathOf(ScoreFile), PathOf(WinLooseFile)}, Owner);
}

// One call adds one entry to each history, even a null one. An undo step must take from all three,
// or they no longer describe the same move.
void SaveGameService::AddToOrder(CardSaveValuesList values, LastCardValueList stacks, LastCardValueList foundations) {
    _backOrderCards.push_back(std::move(values));
    _backOrderStacks.push_back(std::move(stacks));
    _backOrderFoundations.push_back(std::move(foundations));
}

void SaveGameService::RemoveAllMoves() {
    _backOrderCards.clear();
    _backOrderStacks.clear();
    _backOrderFoundations.clear();
}

CardSaveValuesList SaveGameService::GetTopCards() { return TakeTop(_backOrderCards); }

LastCardValueList SaveGameService::GetTopStacks() { return TakeTop(_backOrderStacks); }

LastCardValueList SaveGameService::GetTopFounds() { return TakeTop(_backOrderFoundations); }

}  // namespace Shell
