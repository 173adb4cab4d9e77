/*
 * Checks how cards, score and win totals are written, cached and removed, and how the undo history
 * steps back. The file tests work in a temporary directory that several services may share: a
 * second service starts with an empty cache, so it shows what is really on disk, while the
 * fixture's own service shows what is cached. Caching differs by kind of record: saving cards or
 * totals also sets the cache, but saving the score writes only the file. The undo tests use
 * snapshots in memory and compare pointers to see which one comes back.
 */
#include "shell/save/SaveGameService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "tests/shell/ShellTestFiles.h"
#include "tests/support/EngineHarness.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Shell::CardSaveState;
using Shell::CardSaveValues;
using Shell::MovesAndTime;
using Shell::SaveGameService;
using ShellTest::ReadFile;
using ShellTest::WriteFile;

// The two cards set different flags and owners, so a mix-up of fields shows in the file.
std::vector<CardSaveValues> TwoCards() {
    CardSaveValues queen;
    queen.CardKey = CardKey(ECardSuit::Hearts, ECardRank::Q);
    queen.LastCardInStack = CardKey(ECardSuit::Spades, ECardRank::K);
    queen.Owner = Utils::Uid(7);
    queen.Position = {0.0f, 2.0f, 0.0f};
    queen.IsAvailable = true;
    queen.IsFrontUp = true;
    queen.OrderIndex = 3;
    CardSaveValues ace;
    ace.CardKey = CardKey(ECardSuit::Clubs, ECardRank::A);
    // This card names itself as the last of its stack, while the queen names another card.
    ace.LastCardInStack = ace.CardKey;
    ace.Owner = Utils::Uid(2);
    ace.IsInUpperDeck = true;
    ace.leftHand = true;
    return {queen, ace};
}

std::shared_ptr<CardSaveState> StateOf(std::vector<CardSaveValues> cards) {
    auto state = std::make_shared<CardSaveState>();
    state->CardData = std::move(cards);
    return state;
}

// The best values are the largest possible, so any real result beats them. Timer is left null and
// Moves at its initial value.
std::shared_ptr<MovesAndTime> FirstStartRecord() {
    auto record = std::make_shared<MovesAndTime>();
    record->BestTimer = Utils::Timer::Max();
    record->BestMoves = 2147483647;
    return record;
}

class SaveGameFiles : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    // Needs dir to exist already, so it must stay declared after it.
    SaveGameService service{dir.path()};
    std::filesystem::path Path(const char* name) const { return std::filesystem::path(dir.path().string() + name); }
};

TEST_F(SaveGameFiles, CardsFileIsTheIndentedBareArrayWithDerivedVectorValues) {
    service.SaveCards(StateOf(TwoCards()));
    EXPECT_EQ(ReadFile(Path("/Cards")), ReadFile(ShellTest::Fixture("Cards.golden.json")));
}

// A new record has no timer and no best move count. Both are written as null and not left out, so
// the file keeps the same four members.
TEST_F(SaveGameFiles, ScoreFileWritesAbsentTimerAndBestMovesAsNull) {
    auto record = std::make_shared<MovesAndTime>();
    record->BestTimer = std::make_shared<Utils::Timer>(2, 5);
    record->Moves = 12;
    service.SaveTimeMove(record);
    EXPECT_EQ(ReadFile(Path("/Score")), R"({
  "Timer": null,
  "BestTimer": {
    "Minutes": 2,
    "Seconds": 5
  },
  "Moves": 12,
  "BestMoves": null
})");
}

TEST_F(SaveGameFiles, WinLooseFileHoldsTheTotals) {
    // There is no file yet, so counting starts from 0 and the result is 1 and 0.
    service.SaveWinLoose(1, 0);
    EXPECT_EQ(ReadFile(Path("/WinLoose")), "{\n  \"wins\": 1,\n  \"looses\": 0\n}");
}

TEST_F(SaveGameFiles, SaveLoadSaveIsByteIdentical) {
    // Values that easily lose precision or overflow: 0.1f has no exact binary form, and the order
    // index is the smallest 32-bit integer. That one is written as a subtraction because
    // 2147483648 doesn't fit an int before the minus sign is applied.
    CardSaveValues odd;
    odd.Position = {0.1f, -3.25e-7f, 123456.7f};
    odd.Owner = Utils::Uid(-1);
    odd.OrderIndex = -2147483647 - 1;
    auto cards = TwoCards();
    cards.push_back(odd);
    service.SaveCards(StateOf(cards));
    auto record = FirstStartRecord();
    record->Timer = std::make_shared<Utils::Timer>(1, 59);
    service.SaveTimeMove(record);
    const std::string cardsText = ReadFile(Path("/Cards"));
    const std::string scoreText = ReadFile(Path("/Score"));

    // A new service has nothing cached, so the state must come from the file. Saving it again has
    // to give the same bytes.
    SaveGameService reloaded(dir.path());
    auto state = reloaded.GameSaveState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->CardData, cards);
    reloaded.SaveCards(state);
    reloaded.SaveTimeMove(reloaded.MovesAndTime());
    EXPECT_EQ(ReadFile(Path("/Cards")), cardsText);
    EXPECT_EQ(ReadFile(Path("/Score")), scoreText);
}

TEST_F(SaveGameFiles, FirstStartScoreReadsBackWithNullTimerAndNoRecords) {
    service.SaveTimeMove(FirstStartRecord());
    auto read = SaveGameService(dir.path()).MovesAndTime();
    ASSERT_NE(read, nullptr);
    // A null timer stays null and isn't turned into a zero timer, while the best timer comes back
    // as an object.
    EXPECT_EQ(read->Timer, nullptr);
    ASSERT_NE(read->BestTimer, nullptr);
    EXPECT_EQ(*read->BestTimer, *Utils::Timer::Max());
    EXPECT_EQ(read->Moves, 0);
    EXPECT_EQ(read->BestMoves, 2147483647);
}

TEST_F(SaveGameFiles, MissingFilesReadAsNullAndAreLookedForAgain) {
    EXPECT_EQ(service.GameSaveState(), nullptr);
    EXPECT_EQ(service.MovesAndTime(), nullptr);
    EXPECT_EQ(service.WinLoose(), nullptr);
    // Writes through another service, so the first one can find the files only by looking again: a
    // null answer must not be cached.
    SaveGameService writer(dir.path());
    writer.SaveTimeMove(FirstStartRecord());
    writer.SaveCards(StateOf(TwoCards()));
    EXPECT_NE(service.MovesAndTime(), nullptr);
    EXPECT_NE(service.GameSaveState(), nullptr);
}

// The rules and windows share these objects: the win path changes the cached record in place and
// saves that very object; the score window reads it.
TEST_F(SaveGameFiles, ReadsCacheOneSharedObjectUntilRemoved) {
    // Saved through a temporary service, so the fixture's service has to load the record itself
    // and then caches it.
    SaveGameService(dir.path()).SaveTimeMove(FirstStartRecord());
    auto first = service.MovesAndTime();
    first->Moves = 40;
    EXPECT_EQ(service.MovesAndTime(), first);
    service.SaveTimeMove(first);
    EXPECT_EQ(service.MovesAndTime(), first);
    // A new service reads 40, so the change made in place did reach the file.
    EXPECT_EQ(SaveGameService(dir.path()).MovesAndTime()->Moves, 40);
    service.RemoveTimeAndMovesInfo();
    EXPECT_EQ(service.MovesAndTime(), nullptr);
}

TEST_F(SaveGameFiles, SaveCardsCachesTheVeryObjectWithoutReadingTheFile) {
    auto state = StateOf(TwoCards());
    service.SaveCards(state);
    // With the file gone, the state can only come from the cache that SaveCards filled.
    std::filesystem::remove(Path("/Cards"));
    EXPECT_EQ(service.GameSaveState(), state);
}

TEST_F(SaveGameFiles, SaveTimeMoveLeavesTheCachedRecordAsItWas) {
    SaveGameService(dir.path()).SaveTimeMove(FirstStartRecord());
    auto cached = service.MovesAndTime();
    auto other = std::make_shared<MovesAndTime>();
    other->Moves = 99;
    // Afterwards file and cache differ: the file holds 99 moves, while this service still answers
    // 0 from the record it had loaded. Code that wants both to agree must change the cached record
    // and save that one.
    service.SaveTimeMove(other);
    EXPECT_EQ(service.MovesAndTime(), cached);
    EXPECT_EQ(service.MovesAndTime()->Moves, 0);
    EXPECT_EQ(SaveGameService(dir.path()).MovesAndTime()->Moves, 99);
}

TEST_F(SaveGameFiles, SaveWinLooseAddsToTheStoredTotalsAndCachesTheNewRecord) {
    WriteFile(Path("/WinLoose"), R"({"wins": 3, "looses": 2})");
    // The arguments are amounts to add, not new totals: 3 + 0 wins and 2 + 1 losses give 3 and 3.
    // The old totals come from the file, as this service has none cached.
    service.SaveWinLoose(0, 1);
    auto totals = service.WinLoose();
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->wins, 3);
    EXPECT_EQ(totals->looses, 3);
    EXPECT_EQ(ReadFile(Path("/WinLoose")), "{\n  \"wins\": 3,\n  \"looses\": 3\n}");
    std::filesystem::remove(Path("/WinLoose"));
    EXPECT_EQ(service.WinLoose(), totals);
}

// Totals stored at the 32-bit limit can't be used (they load as 0); totals at the bound stay there.
TEST_F(SaveGameFiles, TotalsStayWithinTheirBoundAndNeverOverflow) {
    WriteFile(Path("/WinLoose"), R"({"wins": 2147483647, "looses": 2147483647})");
    service.SaveWinLoose(1, 1);
    // The unusable stored total counts as 0, so adding one win gives 1.
    EXPECT_EQ(service.WinLoose()->wins, 1);
    EXPECT_EQ(service.WinLoose()->looses, 1);
    WriteFile(Path("/WinLoose"), R"({"wins": 999999999, "looses": 5})");
    // The first service has its totals cached and would not notice the rewritten file.
    SaveGameService reread(dir.path());
    reread.SaveWinLoose(1, 0);
    // One more win would make 1000000000, so the total stays at the bound. Losses are below it and
    // keep their 5.
    EXPECT_EQ(reread.WinLoose()->wins, 999999999);
    EXPECT_EQ(reread.WinLoose()->looses, 5);
}

// Writes a killed run left half done are tidied away at the next start; nothing else is touched.
TEST_F(SaveGameFiles, UnfinishedWritesOfAKilledRunAreRemovedAtTheNextStart) {
    // The first three names are one of the service's own files followed by .tmp and digits. The
    // others each miss a part of that pattern: letters for digits, a foreign name, or no suffix.
    for (const char* name : {"/Cards.tmp123", "/Score.tmp4567", "/WinLoose.tmp8", "/Cards.tmpx", "/Other.tmp1", "/Cards"})
        WriteFile(Path(name), "left");
    // Constructing the service is enough to tidy up; no other call is made on it.
    SaveGameService next(dir.path());
    for (const char* gone : {"/Cards.tmp123", "/Score.tmp4567", "/WinLoose.tmp8"})
        EXPECT_FALSE(std::filesystem::exists(Path(gone))) << gone;
    for (const char* kept : {"/Cards.tmpx", "/Other.tmp1", "/Cards"}) EXPECT_TRUE(std::filesystem::exists(Path(kept))) << kept;
}

// The removes drop the cache first, so even a delete that fails leaves nothing cached.
TEST_F(SaveGameFiles, RemovesDropTheCacheEvenWhenTheDeleteFails) {
    TestSupport::LogRecorder log;
    service.SaveCards(StateOf(TwoCards()));
    std::filesystem::remove(Path("/Cards"));
    // A directory that isn't empty can't be deleted by a plain remove, which makes the delete
    // fail.
    std::filesystem::create_directories(Path("/Cards") / "in-the-way");
    service.RemoveCardInfo();
    EXPECT_EQ(service.GameSaveState(), nullptr);
    // The failure is logged and not thrown, so the caller goes on.
    EXPECT_FALSE(log.OfType(Engine::Core::LogType::Error).empty());
}

TEST_F(SaveGameFiles, RemoveWithoutAFileOnlyEmptiesTheCache) {
    service.SaveWinLoose(1, 0);
    std::filesystem::remove(Path("/WinLoose"));
    service.RemoveWinLooses();
    EXPECT_EQ(service.WinLoose(), nullptr);
    service.SaveWinLoose(1, 0);
    // Counting starts again at 1. A total left in the cache would have made it 2.
    EXPECT_EQ(service.WinLoose()->wins, 1);
}

TEST_F(SaveGameFiles, AFailedWriteLeavesTheOldFile) {
    TestSupport::LogRecorder log;
    service.SaveTimeMove(FirstStartRecord());
    const std::string before = ReadFile(Path("/Score"));
    // Blocks the temporary file the write goes through.
    std::filesystem::path temporary = Path("/Score");
    // Must match the name the service builds for its temporary file. That name depends on the
    // thread, so the save has to run on this same thread.
    temporary += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    // A directory under that name keeps the service from opening its temporary file there.
    std::filesystem::create_directories(temporary / "in-the-way");
    auto record = FirstStartRecord();
    record->Moves = 5;
    service.SaveTimeMove(record);
    // The new text goes to the temporary file first, so a failure there leaves the old score with
    // its old content.
    EXPECT_EQ(ReadFile(Path("/Score")), before);
    EXPECT_FALSE(log.OfType(Engine::Core::LogType::Error).empty());
}

// Each undo hands back the snapshot before the newest and drops the newest; the oldest (the table
// as dealt) is never dropped.
TEST(SaveGameUndo, TakesTheSnapshotBeforeTheNewestAndKeepsTheOldest) {
    TestSupport::TempDir dir;
    SaveGameService service(dir.path());
    // Each call makes a separate object, so a pointer comparison tells apart snapshots with equal
    // contents.
    const auto snapshot = [] { return std::make_shared<std::vector<CardSaveValues>>(1); };
    const auto piles = [] { return std::make_shared<std::vector<Shell::LastCardValue>>(1); };

    EXPECT_EQ(service.GetTopCards(), nullptr);
    EXPECT_EQ(service.GetTopStacks(), nullptr);

    auto dealt = snapshot();
    auto dealtStacks = piles();
    service.AddToOrder(dealt, dealtStacks, piles());
    EXPECT_EQ(service.GetTopCards(), dealt);
    // With a single snapshot there is none before it, so repeated calls keep returning the dealt
    // table.
    EXPECT_EQ(service.GetTopCards(), dealt);
    EXPECT_EQ(service.GetTopStacks(), dealtStacks);

    auto second = snapshot();
    auto secondFounds = piles();
    service.AddToOrder(second, piles(), secondFounds);
    // The history is now dealt, second, third. The first step drops the third and returns the
    // second, the next drops the second and returns dealt, and the last finds only dealt and keeps
    // it.
    service.AddToOrder(snapshot(), piles(), piles());
    EXPECT_EQ(service.GetTopCards(), second);
    // Still the second entry although GetTopCards has already stepped back: cards, stacks and
    // foundations are stepped separately, so a full undo has to ask for each of them.
    EXPECT_EQ(service.GetTopFounds(), secondFounds);
    EXPECT_EQ(service.GetTopCards(), dealt);
    EXPECT_EQ(service.GetTopCards(), dealt);

    service.RemoveAllMoves();
    EXPECT_EQ(service.GetTopCards(), nullptr);
    EXPECT_EQ(service.GetTopStacks(), nullptr);
    EXPECT_EQ(service.GetTopFounds(), nullptr);
}

TEST(SaveGameUndo, KeepsTheListsItIsGivenWithoutCopying) {
    TestSupport::TempDir dir;
    SaveGameService service(dir.path());
    auto cards = std::make_shared<std::vector<CardSaveValues>>();
    service.AddToOrder(cards, nullptr, nullptr);
    // Added after the list was handed over. The size of 1 below shows that the history holds the
    // caller's own list, so later changes by the caller alter the snapshot.
    cards->push_back(CardSaveValues{});
    EXPECT_EQ(service.GetTopCards()->size(), 1U);
}

// A null snapshot is stored as given; the step that reaches it answers null and removes nothing.
TEST(SaveGameUndo, ANullSnapshotReadsAsNullAndStays) {
    TestSupport::TempDir dir;
    SaveGameService service(dir.path());
    service.AddToOrder(nullptr, nullptr, nullptr);
    auto newest = std::make_shared<std::vector<CardSaveValues>>();
    service.AddToOrder(newest, nullptr, nullptr);
    EXPECT_EQ(service.GetTopCards(), nullptr);
    EXPECT_EQ(service.GetTopCards(), nullptr);
    // The history is now null, newest, newest, so one step reaches the middle entry. Had the two
    // calls above dropped anything, the step would have reached the null again.
    service.AddToOrder(newest, nullptr, nullptr);
    EXPECT_EQ(service.GetTopCards(), newest);
}

}  // namespace
