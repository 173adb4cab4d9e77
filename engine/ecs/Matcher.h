#pragma once

// Which entities a group holds: all of some component kinds, any of others, none of a third set.
//
// Invariants:
//   - Two matchers are equal when their sorted, de-duplicated all-of, any-of and none-of index sets
//     are equal; component names play no part. A context therefore hands out one group per
//     distinct matcher, however the matcher was built.
//   - The hash is computed once, at construction, so a group look-up costs no more than a hash
//     probe and a few integer compares.
//   - Matching reads the entity's presence bits through word masks made with the index sets, so it
//     costs a few word operations and no calls.
//   - Component names only serve the text form ("AllOf(CardKey).NoneOf(Destroyed)"); without them
//     it shows indices ("AllOf(11).NoneOf(9)").

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"

namespace Engine::Ecs {

class Matcher {
 public:
  Matcher() = default;

  [[nodiscard]] const std::vector<int>& allOfIndices() const noexcept { return allOf_; }
  [[nodiscard]] const std::vector<int>& anyOfIndices() const noexcept { return anyOf_; }
  [[nodiscard]] const std::vector<int>& noneOfIndices() const noexcept { return noneOf_; }
  // Every index the matcher mentions, sorted: the kinds whose changes can move an entity in or out.
  [[nodiscard]] const std::vector<int>& indices() const noexcept { return indices_; }
  [[nodiscard]] std::span<const std::string> componentNames() const noexcept { return names_; }
  [[nodiscard]] std::size_t hash() const noexcept { return hash_; }

  // All of the all-of kinds, any of the any-of kinds when there are some, none of the none-of kinds.
  [[nodiscard]] bool Matches(const Entity& entity) const noexcept {
    const std::uint64_t* present = entity.presenceBits();
    const Mask* mask = masks_.data();
    const Mask* const anyOf = mask + anyOfBegin_;
    const Mask* const noneOf = mask + noneOfBegin_;
    const Mask* const end = mask + masks_.size();
    for (; mask != anyOf; ++mask) {
      if ((present[mask->word] & mask->bits) != mask->bits) return false;
    }
    if (mask != noneOf) {
      while ((present[mask->word] & mask->bits) == 0) {
        if (++mask == noneOf) return false;
      }
      mask = noneOf;
    }
    for (; mask != end; ++mask) {
      if ((present[mask->word] & mask->bits) != 0) return false;
    }
    return true;
  }

  // A copy that also requires any of / none of the given kinds.
  [[nodiscard]] Matcher AnyOf(std::span<const int> indices) const;
  [[nodiscard]] Matcher AnyOf(std::initializer_list<int> indices) const;
  [[nodiscard]] Matcher AnyOf(std::initializer_list<Matcher> matchers) const;
  [[nodiscard]] Matcher NoneOf(std::span<const int> indices) const;
  [[nodiscard]] Matcher NoneOf(std::initializer_list<int> indices) const;
  [[nodiscard]] Matcher NoneOf(std::initializer_list<Matcher> matchers) const;

  // Gives the text form kind names; the span must outlive the matcher (a lookup's static array).
  Matcher& SetComponentNames(std::span<const std::string> names) noexcept {
    names_ = names;
    return *this;
  }

  [[nodiscard]] std::string ToString() const;

  friend bool operator==(const Matcher& a, const Matcher& b) noexcept {
    return a.hash_ == b.hash_ && a.allOf_ == b.allOf_ && a.anyOf_ == b.anyOf_ && a.noneOf_ == b.noneOf_;
  }

 private:
  friend Matcher AllOf(std::span<const int> indices);
  friend Matcher AllOf(std::initializer_list<int> indices);
  friend Matcher AllOf(std::initializer_list<Matcher> matchers);
  friend Matcher AnyOf(std::span<const int> indices);
  friend Matcher AnyOf(std::initializer_list<int> indices);
  friend Matcher AnyOf(std::initializer_list<Matcher> matchers);

  // A copy with more indices in one part (all-of, any-of or none-of).
  [[nodiscard]] Matcher With(std::vector<int> Matcher::*part, std::span<const int> indices) const;
  [[nodiscard]] Matcher With(std::vector<int> Matcher::*part, std::initializer_list<Matcher> matchers) const;
  void Update();

  // The bits of one presence word that a part of the matcher names.
  struct Mask {
    std::size_t word;
    std::uint64_t bits;
  };

  std::vector<int> allOf_;
  std::vector<int> anyOf_;
  std::vector<int> noneOf_;
  std::vector<int> indices_;
  std::vector<Mask> masks_;  // the all-of part's words, then the any-of part's, then the none-of part's
  std::size_t anyOfBegin_ = 0;
  std::size_t noneOfBegin_ = 0;
  std::span<const std::string> names_;
  std::size_t hash_ = 0;
};

// Entry points: all of / any of the given kinds, by index or by single-kind matchers.
[[nodiscard]] Matcher AllOf(std::span<const int> indices);
[[nodiscard]] Matcher AllOf(std::initializer_list<int> indices);
[[nodiscard]] Matcher AllOf(std::initializer_list<Matcher> matchers);
[[nodiscard]] Matcher AnyOf(std::span<const int> indices);
[[nodiscard]] Matcher AnyOf(std::initializer_list<int> indices);
[[nodiscard]] Matcher AnyOf(std::initializer_list<Matcher> matchers);

struct MatcherHash {
  std::size_t operator()(const Matcher& matcher) const noexcept { return matcher.hash(); }
};

}  // namespace Engine::Ecs
