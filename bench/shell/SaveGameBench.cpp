// Saving and loading a full table and one undo snapshot: the game autosaves every two seconds and
// snapshots after every move, so both must stay far below a frame (33 ms at 30 fps). The saves a
// player can't afford to lose (leaving the app, a win) also wait for the device; those are timed
// in wall-clock time, as the player waits for them.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "shell/save/SaveGameJson.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"

namespace {

std::vector<Shell::CardSaveValues> FullTable() {
    std::vector<Shell::CardSaveValues> cards;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-10.0f, 10.0f);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            Shell::CardSaveValues card;
            card.CardKey = Core::Cards::CardKey(static_cast<Core::Cards::ECardSuit>(suit),
                                                static_cast<Core::Cards::ECardRank>(rank));
            card.LastCardInStack = card.CardKey;
            card.Owner = Utils::Uid(4 + rank % 7);
            card.Position = {place(random), place(random) * 0.01f, place(random)};
            card.IsAvailable = rank % 3 == 0;
            card.IsFrontUp = rank % 2 == 0;
            card.OrderIndex = rank % 7;
            cards.push_back(card);
        }
    return cards;
}

void SaveCards(benchmark::State& state) {
    // Each benchmark writes into a fresh folder of its own, removed afterwards, so that runs side
    // by side neither share files nor leave any behind.
    const TestSupport::TempDir folder;
    Shell::SaveGameService service(folder.path());
    auto table = std::make_shared<Shell::CardSaveState>();
    table->CardData = FullTable();
    for (auto _ : state) service.SaveCards(table);
}
BENCHMARK(SaveCards)->Unit(benchmark::kMicrosecond);

// The text alone, without the file system.
void WriteCardsText(benchmark::State& state) {
    const auto table = FullTable();
    for (auto _ : state) benchmark::DoNotOptimize(Shell::SaveGameJson::WriteCards(table));
}
BENCHMARK(WriteCardsText)->Unit(benchmark::kMicrosecond);

void ReadCardsText(benchmark::State& state) {
    const std::string text = Shell::SaveGameJson::WriteCards(FullTable());
    for (auto _ : state) benchmark::DoNotOptimize(Shell::SaveGameJson::ReadCards(text));
}
BENCHMARK(ReadCardsText)->Unit(benchmark::kMicrosecond);

// What the next start does: a fresh service reads the saved table from its files.
void LoadCards(benchmark::State& state) {
    const TestSupport::TempDir folder;
    auto table = std::make_shared<Shell::CardSaveState>();
    table->CardData = FullTable();
    Shell::SaveGameService(folder.path()).SaveCards(table);
    const auto check = Shell::SaveGameService(folder.path()).GameSaveState();
    if (!check || check->CardData.size() != table->CardData.size()) {
        state.SkipWithError("the saved table does not read back");
        return;
    }
    for (auto _ : state) {
        Shell::SaveGameService service(folder.path());
        benchmark::DoNotOptimize(service.GameSaveState());
    }
}
BENCHMARK(LoadCards)->Unit(benchmark::kMicrosecond);

std::shared_ptr<Shell::MovesAndTime> ScoreRecord() {
    auto record = std::make_shared<Shell::MovesAndTime>();
    record->Timer = std::make_shared<Utils::Timer>(4, 12);
    record->BestTimer = std::make_shared<Utils::Timer>(3, 5);
    record->Moves = 87;
    record->BestMoves = 96;
    return record;
}

// A full table and its score in a fresh folder of the benchmark's own.
struct SaveFixture {
    const TestSupport::TempDir folder;
    Shell::SaveGameService service{folder.path()};
    std::shared_ptr<Shell::CardSaveState> table = [] {
        auto state = std::make_shared<Shell::CardSaveState>();
        state->CardData = FullTable();
        return state;
    }();
    std::shared_ptr<Shell::MovesAndTime> record = ScoreRecord();
};

// The periodic autosave: the table and the score, left to the system's cache.
void Autosave(benchmark::State& state) {
    SaveFixture f;
    for (auto _ : state) {
        f.service.SaveCards(f.table);
        f.service.SaveTimeMove(f.record);
    }
}
BENCHMARK(Autosave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Leaving the app (pause or quit): the same save, then the files and their folder on the device.
void AutosaveAndFlush(benchmark::State& state) {
    SaveFixture f;
    for (auto _ : state) {
        f.service.SaveCards(f.table);
        f.service.SaveTimeMove(f.record);
        f.service.Flush();
    }
}
BENCHMARK(AutosaveAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A win: the saved table removed, the totals and the score written, all on the device.
void WinAndFlush(benchmark::State& state) {
    SaveFixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.service.SaveCards(f.table);
        state.ResumeTiming();
        f.service.RemoveCardInfo();
        f.service.SaveWinLoose(1, 0);
        f.service.SaveTimeMove(f.record);
        f.service.Flush();
    }
}
BENCHMARK(WinAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One move: the snapshot the rules take (a fresh list of every card and the piles' last cards),
// then the undo step that takes it back.
void UndoSnapshot(benchmark::State& state) {
    const TestSupport::TempDir folder;
    Shell::SaveGameService service(folder.path());
    const auto table = FullTable();
    service.AddToOrder(std::make_shared<std::vector<Shell::CardSaveValues>>(table),
                       std::make_shared<std::vector<Shell::LastCardValue>>(7),
                       std::make_shared<std::vector<Shell::LastCardValue>>(4));
    for (auto _ : state) {
        service.AddToOrder(std::make_shared<std::vector<Shell::CardSaveValues>>(table),
                           std::make_shared<std::vector<Shell::LastCardValue>>(7),
                           std::make_shared<std::vector<Shell::LastCardValue>>(4));
        benchmark::DoNotOptimize(service.GetTopCards());
        benchmark::DoNotOptimize(service.GetTopStacks());
        benchmark::DoNotOptimize(service.GetTopFounds());
    }
}
BENCHMARK(UndoSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
