#pragma once

#include <cstdint>
#include <unordered_set>

#include "shell/types/Uid.h"

namespace Ecs {

// Issues the uids of the game's entities. The counter starts at 0 at program start and after
// Clear, and only the entity factories draw from it, in a fixed order at every scene start, so the
// piles get the same uids in every game scene: the saved table names owners by them. Issued uids
// stay issued until Clear. Main thread only.
class UidGenerator {
 public:
  UidGenerator() = delete;

  // 0, 1, ... up to 2147483646, then 0 again; the largest 32-bit value is never given.
  [[nodiscard]] static std::int32_t NextUid() noexcept;
  // The next counter value not issued or reserved yet, now issued.
  [[nodiscard]] static ::Utils::Uid Next();
  static void Reserve(const ::Utils::Uid& uid);
  static void Remove(const ::Utils::Uid& uid);
  static void Clear() noexcept;

  [[nodiscard]] static const std::unordered_set<::Utils::Uid>& HashSet() noexcept { return _hashSet; }
  // For tests of the wrap-around.
  static void Current(std::int32_t value) noexcept { _current = value; }

 private:
  static std::unordered_set<::Utils::Uid> _hashSet;
  static std::int32_t _current;
};

}  // namespace Ecs
