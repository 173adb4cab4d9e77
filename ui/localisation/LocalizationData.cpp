/*
 * Searches and extends the string table. Lookups scan the key vector in order; Find and FindById
 * stop at the first match, while Get reads to the end to reject duplicates. Both Add overloads
 * check for clashes before they append, and the one taking only a name gets its id from
 * GenerateId, which draws random strings until FindById knows none like it.
 */
#include "ui/localisation/LocalizationData.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string_view>

namespace Ui::Localisation {

const Key& LocalizationData::Get(const std::string& uid) const {
  const Key* found = nullptr;
  for (const Key& key : _keys) {
    if (key.Id != uid) continue;
    if (found) throw std::invalid_argument("[Localization] More than one key with id \"" + uid + "\"");
    found = &key;
  }
  if (!found) throw std::invalid_argument("[Localization] No key with id \"" + uid + "\"");
  return *found;
}

const Key* LocalizationData::FindById(const std::string& uid) const {
  auto it = std::find_if(_keys.begin(), _keys.end(), [&](const Key& k) { return k.Id == uid; });
  return it == _keys.end() ? nullptr : &*it;
}

const Key* LocalizationData::Find(const std::string& search) const {
  auto it = std::find_if(_keys.begin(), _keys.end(), [&](const Key& k) { return k.Name == search; });
  return it == _keys.end() ? nullptr : &*it;
}

bool LocalizationData::Contains(const std::string& domainKey) const { return Find(domainKey) != nullptr; }

void LocalizationData::Add(Key key) {
  if (Contains(key.Name)) throw std::invalid_argument("[Localization] Key with name \"" + key.Name + "\" is exists");
  if (FindById(key.Id)) throw std::invalid_argument("[Localization] Key with id \"" + key.Id + "\" is exists.");
  // Appending may move the vector's storage, so a pointer or reference to a key obtained earlier,
  // from Get or Find for example, must not be used after an Add.
  _keys.push_back(std::move(key));
}

void LocalizationData::Add(const std::string& key) {
  if (Contains(key)) throw std::invalid_argument("[Localization] Key with name  \"" + key + "\" is exists");
  Key added;
  added.Name = key;
  added.Id = GenerateId();
  // Each language gets an entry, so Key::Exists is already true for it while the text is still
  // empty.
  for (ELanguage language : _languages) added.Values.push_back(Value{language, std::string()});
  _keys.push_back(std::move(added));
}

std::string LocalizationData::GenerateId() const {
  for (int attempt = 1;; ++attempt) {
    // Attempts 1 to 100 use 24 characters; from the 101st on, 32 characters widen the choice.
    std::string id = StringUtils::Random(attempt <= 100 ? 24 : 32);
    if (!FindById(id)) return id;
  }
}

std::string StringUtils::Random(int length) {
  // The table's ids were always drawn from the first 58 of these 59 characters; keeping the
  // range keeps new ids looking like the stored ones.
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMOPQRSTUVWXYZabcdefjiklmnopqrstuvwxyz1234567890";
  thread_local std::mt19937 generator{std::random_device{}()};
  // Both bounds are included, so index 58, the final '0', is never drawn.
  std::uniform_int_distribution<std::size_t> pick(0, 57);
  std::string result;
  // The clamp keeps a negative length from turning into a huge unsigned size; the loop then does
  // not run and the result is empty.
  result.reserve(static_cast<std::size_t>(std::max(length, 0)));
  for (int i = 0; i < length; ++i) result.push_back(alphabet[pick(generator)]);
  return result;
}

}  // namespace Ui::Localisation
