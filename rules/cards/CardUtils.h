#pragma once

#include <span>
#include <utility>
#include <vector>

#include "rules/cards/CardKey.h"
#include "rules/cards/IRandom.h"
#include "rules/cards/SystemRandom.h"

namespace Core::Cards {

// The deck: making one in random order, shuffling, and checking that a deck is whole.
class CardUtils {
 public:
  CardUtils() = delete;

  // Number of distinct card faces; a deck is filled with exactly these.
  static constexpr int DeckSize = 52;

  // A new deck of totalCards keys: C2..CA, D2..DA, H2..HA, S2..SA, then shuffled with random.
  // Entries past the 52 faces keep the default key (ValidateCards then reports duplicates);
  // fewer than 52 places throw std::out_of_range, since the faces would not fit.
  [[nodiscard]] static std::vector<CardKey> CreateRandom(int totalCards, IRandom& random);

  // Fisher-Yates from the end: for n = size down to 2, swap n-1 with Next(n). Arrays of 0 or 1
  // elements draw nothing.
  template <class T>
  static void Shuffle(std::span<T> array, IRandom& random) {
    for (std::size_t n = array.size(); n >= 2; --n) {
      const auto k = static_cast<std::size_t>(random.Next(static_cast<int>(n)));
      std::swap(array[n - 1], array[k]);
    }
  }

  // As above, with a freshly seeded source.
  template <class T>
  static void Shuffle(std::span<T> array) {
    SystemRandom random;
    Shuffle(array, random);
  }

  // Returns when cardKeys are totalCards distinct keys; otherwise throws std::invalid_argument with
  // "list.Count != TotalCardCount" or "identical cards found", tested in that order. The sequence
  // itself is left as it is.
  static void ValidateCards(int totalCards, std::span<const CardKey> cardKeys);

  // Trick-game order: same suit by rank; otherwise l is weaker exactly when r is a spade.
  [[nodiscard]] static bool IsLessByForce(const CardKey& l, const CardKey& r) noexcept;

 private:
  [[nodiscard]] static int Compare(const CardKey& l, const CardKey& r) noexcept;
};

}  // namespace Core::Cards
