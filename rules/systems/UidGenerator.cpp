/*
 * Issues uids from a wrapping counter, with a set of taken values that makes Next skip anything
 * issued or reserved.
 */
#include "rules/systems/UidGenerator.h"

#include <limits>

namespace Ecs {

std::unordered_set<::Utils::Uid> UidGenerator::_hashSet;
std::int32_t UidGenerator::_current = 0;

std::int32_t UidGenerator::NextUid() noexcept {
  // Resetting before the increment keeps the counter from overflowing.
  if (_current == std::numeric_limits<std::int32_t>::max()) _current = 0;
  return _current++;
}

::Utils::Uid UidGenerator::Next() {
  ::Utils::Uid uid(NextUid());
  while (_hashSet.contains(uid)) uid = ::Utils::Uid(NextUid());
  _hashSet.insert(uid);
  return uid;
}

void UidGenerator::Reserve(const ::Utils::Uid& uid) { _hashSet.insert(uid); }

// A removed uid is issued again only when the counter reaches it once more.
void UidGenerator::Remove(const ::Utils::Uid& uid) { _hashSet.erase(uid); }

void UidGenerator::Clear() noexcept {
  _hashSet.clear();
  _current = 0;
}

}  // namespace Ecs
