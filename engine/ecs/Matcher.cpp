/*
 * Builds matchers as values: each entry point copies a matcher, appends indices to one of its
 * three parts, then has Update rebuild everything derived from them. Index lists take that path
 * directly, while lists of matchers are first reduced to one index each. Because Update sorts the
 * parts before it makes the masks and the hash, the order in which kinds were given has no effect
 * on equality. Names travel alongside and affect only text.
 */
#include "engine/ecs/Matcher.h"

#include <algorithm>

#include "engine/ecs/EcsError.h"

namespace Engine::Ecs {

namespace {

// Sorting must come first, since std::unique drops only neighbouring duplicates: {5, 2, 5} becomes
// {2, 5, 5}, then {2, 5}.
std::vector<int> Normalised(std::vector<int> indices) {
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

std::vector<int> Joined(const std::vector<int>& a, std::span<const int> b) {
  std::vector<int> all(a);
  all.insert(all.end(), b.begin(), b.end());
  return Normalised(std::move(all));
}

void HashInto(std::size_t& seed, const std::vector<int>& indices, std::size_t salt) {
  // The salt differs per part, so the same index under AllOf and under AnyOf feeds the hash
  // differently.
  seed ^= salt + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
  for (int index : indices) {
    seed ^= std::hash<int>{}(index) + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
  }
}

}  // namespace

void Matcher::Update() {
  allOf_ = Normalised(std::move(allOf_));
  anyOf_ = Normalised(std::move(anyOf_));
  noneOf_ = Normalised(std::move(noneOf_));
  indices_ = Joined(Joined(allOf_, anyOf_), noneOf_);
  masks_.clear();
  // Sorted indices put each word's kinds next to each other, so one mask per word and part.
  const auto addMasks = [this](const std::vector<int>& indices) {
    // Merging stops at the part's own first mask. In AllOf(3).NoneOf(9) both kinds lie in word 0;
    // sharing a mask would make bit 9 required instead of forbidden.
    const std::size_t begin = masks_.size();
    for (int index : indices) {
      // Index 70 gives word 1, bit 6. Indices must not be negative, as the cast would turn them
      // into huge word numbers.
      const std::size_t word = static_cast<std::size_t>(index) / 64;
      const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(index) % 64);
      if (masks_.size() > begin && masks_.back().word == word) {
        masks_.back().bits |= bit;
      } else {
        masks_.push_back({word, bit});
      }
    }
  };
  addMasks(allOf_);
  // Taken between the addMasks calls; an empty any-of part leaves both boundaries equal, which
  // Matches reads as no any-of condition.
  anyOfBegin_ = masks_.size();
  addMasks(anyOf_);
  noneOfBegin_ = masks_.size();
  addMasks(noneOf_);
  hash_ = 0;
  HashInto(hash_, allOf_, 1);
  HashInto(hash_, anyOf_, 2);
  HashInto(hash_, noneOf_, 3);
}

Matcher Matcher::With(std::vector<int> Matcher::*part, std::span<const int> indices) const {
  Matcher copy(*this);
  (copy.*part).insert((copy.*part).end(), indices.begin(), indices.end());
  copy.Update();
  return copy;
}

// Every merged matcher must name exactly one kind; its names are taken over if this has none.
Matcher Matcher::With(std::vector<int> Matcher::*part, std::initializer_list<Matcher> matchers) const {
  std::vector<int> indices;
  std::span<const std::string> names = names_;
  for (const Matcher& matcher : matchers) {
    // The count covers all three parts together, so NoneOf(4) is accepted too and contributes just
    // index 4; the part it came from is dropped.
    if (matcher.indices_.size() != 1) {
      throw EcsError("Cannot combine matcher " + matcher.ToString() + "!",
                     "A matcher combined into AllOf, AnyOf or NoneOf must name exactly one component, but it names " +
                         std::to_string(matcher.indices_.size()) + ".");
    }
    indices.push_back(matcher.indices_.front());
    if (names.empty()) names = matcher.names_;
  }
  Matcher copy = With(part, indices);
  copy.names_ = names;
  return copy;
}

Matcher AllOf(std::span<const int> indices) { return Matcher().With(&Matcher::allOf_, indices); }
Matcher AllOf(std::initializer_list<int> indices) { return Matcher().With(&Matcher::allOf_, indices); }
Matcher AllOf(std::initializer_list<Matcher> matchers) { return Matcher().With(&Matcher::allOf_, matchers); }
Matcher AnyOf(std::span<const int> indices) { return Matcher().With(&Matcher::anyOf_, indices); }
Matcher AnyOf(std::initializer_list<int> indices) { return Matcher().With(&Matcher::anyOf_, indices); }
Matcher AnyOf(std::initializer_list<Matcher> matchers) { return Matcher().With(&Matcher::anyOf_, matchers); }

Matcher Matcher::AnyOf(std::span<const int> indices) const { return With(&Matcher::anyOf_, indices); }
Matcher Matcher::AnyOf(std::initializer_list<int> indices) const { return With(&Matcher::anyOf_, indices); }
Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) const { return With(&Matcher::anyOf_, matchers); }
Matcher Matcher::NoneOf(std::span<const int> indices) const { return With(&Matcher::noneOf_, indices); }
Matcher Matcher::NoneOf(std::initializer_list<int> indices) const { return With(&Matcher::noneOf_, indices); }
Matcher Matcher::NoneOf(std::initializer_list<Matcher> matchers) const { return With(&Matcher::noneOf_, matchers); }

std::string Matcher::ToString() const {
  std::string text;
  const auto part = [&](const char* name, const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (!text.empty()) text += '.';
    text += name;
    text += '(';
    for (std::size_t i = 0; i < indices.size(); ++i) {
      if (i > 0) text += ", ";
      // An index beyond the names, or any index when no names are set, is written as its number.
      const auto index = static_cast<std::size_t>(indices[i]);
      text += index < names_.size() ? names_[index] : std::to_string(indices[i]);
    }
    text += ')';
  };
  part("AllOf", allOf_);
  part("AnyOf", anyOf_);
  part("NoneOf", noneOf_);
  // A matcher with no kinds accepts every entity and still gets a readable form.
  return text.empty() ? "AllOf()" : text;
}

}  // namespace Engine::Ecs
