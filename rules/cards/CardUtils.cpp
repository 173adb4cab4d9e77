/*
 * Builds and checks decks and compares two cards by strength. CreateRandom lays out the faces in a
 * fixed order before shuffling, so the result depends only on the size and the random source.
 * ValidateCards sorts a copy to bring equal keys together.
 */
#include "rules/cards/CardUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Core::Cards {

namespace {

constexpr ECardSuit Suits[] = {ECardSuit::Clubs, ECardSuit::Diamonds, ECardSuit::Hearts, ECardSuit::Spades};
constexpr int FirstRank = static_cast<int>(ECardRank::Two);
// The loop in CreateRandom steps by one from FirstRank to LastRank, so ranks must be consecutive:
// 13 ranks in 4 suits give the 52 faces.
constexpr int LastRank = static_cast<int>(ECardRank::A);

}  // namespace

std::vector<CardKey> CardUtils::CreateRandom(int totalCards, IRandom& random) {
  // Tested before the cast to size_t below, so a negative count is refused here too.
  if (totalCards < DeckSize) {
    throw std::out_of_range("[CardUtils] A deck of " + std::to_string(totalCards) + " places can't hold the " +
                            std::to_string(DeckSize) + " card faces");
  }
  // With 54 places, indices 52 and 53 keep the default key until the shuffle moves them about.
  std::vector<CardKey> cards(static_cast<std::size_t>(totalCards));
  std::size_t next = 0;
  for (ECardSuit suit : Suits) {
    for (int rank = FirstRank; rank <= LastRank; ++rank) {
      cards[next++] = CardKey(suit, static_cast<ECardRank>(rank));
    }
  }
  Shuffle(std::span<CardKey>(cards), random);
  return cards;
}

void CardUtils::ValidateCards(int totalCards, std::span<const CardKey> cardKeys) {
  std::vector<CardKey> list(cardKeys.begin(), cardKeys.end());
  std::sort(list.begin(), list.end(), [](const CardKey& l, const CardKey& r) { return Compare(l, r) < 0; });
  // Widened to a signed type, so a negative totalCards is simply unequal instead of turning into a
  // huge unsigned number.
  if (static_cast<long long>(list.size()) != totalCards) {
    throw std::invalid_argument("list.Count != TotalCardCount");
  }
  // After sorting, equal keys are neighbours, so one pass finds them; lists of 0 or 1 keys skip
  // the loop.
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (list[i] == list[i - 1]) {
      throw std::invalid_argument("identical cards found");
    }
  }
}

bool CardUtils::IsLessByForce(const CardKey& l, const CardKey& r) noexcept {
  if (l.Suit == r.Suit) {
    return l.Rank < r.Rank;
  }
  // The ace of hearts is weaker than the two of spades, but hearts and clubs are weaker in neither
  // direction. That makes this no valid ordering for std::sort, which is why ValidateCards uses
  // Compare.
  return r.Suit == ECardSuit::Spades;
}

int CardUtils::Compare(const CardKey& l, const CardKey& r) noexcept { return l.CompareTo(r); }

}  // namespace Core::Cards
