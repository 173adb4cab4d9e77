/*
 * Checks the bidding, scoring and gamer helpers of a trick-taking game. The scoring tests work on
 * plain values: a bid and the tricks made give a hand result, and two hand results give a team
 * score. The last two tests use the shared Contexts instance and must reset it at the end, or
 * their entities would remain for whatever test runs next in the process.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/Contexts.h"
#include "rules/spades/BidUtils.h"
#include "rules/spades/BiddingValue.h"
#include "rules/spades/ChangePlayingForPlayerGamerSystem.h"
#include "rules/spades/EcsGamerUtils.h"
#include "rules/spades/GameResult.h"
#include "rules/spades/GameRoundResultCalculator.h"
#include "rules/spades/TeamRoundResultCalculator.h"
#include "tests/support/rules/RecordingServices.h"

namespace {

using Core::Spades::BiddingValue;
using Core::Spades::Score::GameRoundResultCalculator;

// Comparing the shared pointers compares addresses, so parsing "nil" must return the one shared
// blind nil and not an equal copy. That value prints "nil" and yet IsNil is false for it; IsNil
// holds for the plain bid of 0.
TEST(BiddingValue, BlindNilIsSharedAndPrintsNilWhileAPlainNilPrintsZero) {
  const auto parsed = BiddingValue::Parse("nil");
  EXPECT_EQ(parsed, BiddingValue::BlindNil());
  EXPECT_EQ(parsed->ToString(), "nil");
  EXPECT_EQ(BiddingValue(0).ToString(), "0");
  EXPECT_TRUE(BiddingValue(0).IsNil());
  EXPECT_FALSE(parsed->IsNil());
  EXPECT_EQ(BiddingValue::Parse("4")->Value, 4);
}

TEST(BiddingValue, NegativeBidIsOutOfRange) {
  try {
    BiddingValue(-1);
    // Reached only if the constructor accepts -1; FAIL then leaves the test.
    FAIL() << "no exception";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "value");
  }
}

TEST(GameRoundResultCalculator, NilBonusesAndBags) {
  struct Case {
    const char* name;
    std::shared_ptr<BiddingValue> bid;
    int made;
    int bonuses;
    int bags;
  };
  // Bags are the tricks above the bid: 5 made on a bid of 3 gives 2. A failed nil is counted the
  // same way, so its 2 tricks cost 100 and still add 2 bags.
  const Case cases[] = {
      {"nil made", std::make_shared<BiddingValue>(0), 0, 100, 0},
      {"nil failed", std::make_shared<BiddingValue>(0), 2, -100, 2},
      {"blind nil made", BiddingValue::BlindNil(), 0, 200, 0},
      {"three bid, five made", std::make_shared<BiddingValue>(3), 5, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = GameRoundResultCalculator::Calculate(c.bid, c.made);
    EXPECT_EQ(result->HandBonuses, c.bonuses);
    EXPECT_EQ(result->HandBags, c.bags);
  }
}

TEST(TeamRoundResultCalculator, BidMadeScoresTenPerBidPlusBags) {
  const auto first = GameRoundResultCalculator::Calculate(std::make_shared<BiddingValue>(3), 4);
  const auto second = GameRoundResultCalculator::Calculate(std::make_shared<BiddingValue>(2), 2);
  const auto team = Core::Spades::Score::TeamRoundResultCalculator().CalculateTeamScore(*first, *second);
  EXPECT_EQ(team->HandBid->Value, 5);
  EXPECT_EQ(team->HandMade, 6);
  EXPECT_EQ(team->HandBags, 1);
  // The bids add up to 3 + 2 = 5 and the tricks to 4 + 2 = 6, so the score is 5 * 10 plus 1 bag.
  EXPECT_EQ(team->HandPoints, 51);
}

TEST(GameResult, CloneCopiesTheTeamTotals) {
  Core::Spades::Score::GameResult result;
  result.FriendlyTeamGameTotalScore = std::make_shared<Core::Spades::Score::TeamGameTotalScore>();
  result.FriendlyTeamGameTotalScore->GamePoints = 120;
  result.TotalGameResult = Core::Spades::Score::ETotalGameResultType::PlayerWins;
  const auto clone = result.Clone();
  // The copy gets its own team total rather than a pointer to the same one, while a total that was
  // never set stays null.
  EXPECT_NE(clone->FriendlyTeamGameTotalScore, result.FriendlyTeamGameTotalScore);
  EXPECT_EQ(clone->FriendlyTeamGameTotalScore->GamePoints, 120);
  EXPECT_EQ(clone->OppositeTeamGameTotalScore, nullptr);
  EXPECT_EQ(clone->TotalGameResult, result.TotalGameResult);
}

TEST(BidUtils, ThirteenBidsAreDrawnWithoutAMaximum) {
  // Returns the largest number its bound allows, which exposes the upper end of a draw. Without a
  // maximum that is 12, although GetBids lists 14 bids; with a maximum of 5 it is 4, so the
  // maximum itself is excluded.
  struct Highest final : Core::Cards::IRandom {
    int Next(int n) override { return n - 1; }
  } highest;
  EXPECT_EQ(Core::Spades::Utils::BidUtils::GetBids().size(), 14U);
  EXPECT_EQ(Core::Spades::Utils::BidUtils::GetRandomBid(highest)->Value, 12);
  EXPECT_EQ(Core::Spades::Utils::BidUtils::GetRandomBid(highest, 5)->Value, 4);
}

TEST(EcsGamerUtils, ResetsReachGamersOnlyAndCardsAreNone) {
  Contexts& contexts = Contexts::sharedInstance();
  // The card carries the same playing flag as the gamer but is not marked as one, so both resets
  // must pass it by.
  GameEntity* card = contexts.game().CreateEntity();
  card->isPlaying(true);
  card->isSelected(true);
  GameEntity* gamer = contexts.game().CreateEntity();
  gamer->isGamer(true);
  gamer->isPlaying(true);
  gamer->AddHandMade(3);
  Ecs::Utils::EcsGamerUtils::ResetGamers(contexts.game());
  Ecs::Utils::EcsGamerUtils::ClearGamersBidsAndHand(contexts.game());
  EXPECT_TRUE(card->isPlaying());
  EXPECT_TRUE(card->isSelected());
  EXPECT_FALSE(gamer->isPlaying());
  // The tricks made go from 3 to 0; the component itself stays on the gamer.
  EXPECT_EQ(gamer->handMade()->Value, 0);
  contexts.Reset();
}

TEST(ChangePlayingForPlayerGamerSystem, PlayingCardNeverReachesTheTouchSurface) {
  Contexts& contexts = Contexts::sharedInstance();
  auto log = std::make_shared<RulesSupport::CallLog>();
  auto touchpad = std::make_shared<RulesSupport::RecordingTouchpad>(log);
  // The deleter does nothing because the context belongs to Contexts; the system merely borrows
  // it.
  Ecs::ChangePlayingForPlayerGamerSystem system(std::shared_ptr<GameContext>(&contexts.game(), [](GameContext*) {}), touchpad);
  GameEntity* card = contexts.game().CreateEntity();
  card->AddCardKey({Core::Cards::ECardSuit::Spades, Core::Cards::ECardRank::A});
  card->isPlaying(true);
  system.Execute();
  // The touchpad records into this log, so an empty list means that no recorded call reached it.
  EXPECT_TRUE(log->calls.empty());
  contexts.Reset();
}

}  // namespace
