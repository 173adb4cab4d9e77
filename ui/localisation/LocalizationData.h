#pragma once

#include <string>
#include <vector>

#include "ui/localisation/ELanguage.h"
#include "ui/localisation/Key.h"

namespace Ui::Localisation {

// The string table: the languages it holds and its keys.
class LocalizationData {
 public:
  LocalizationData() = default;
  LocalizationData(std::vector<ELanguage> languages, std::vector<Key> keys)
      : _languages(std::move(languages)), _keys(std::move(keys)) {}

  [[nodiscard]] const std::vector<ELanguage>& Languages() const noexcept { return _languages; }
  [[nodiscard]] const std::vector<Key>& Keys() const noexcept { return _keys; }

  // The one key with that id; none or several throw.
  [[nodiscard]] const Key& Get(const std::string& uid) const;
  [[nodiscard]] const Key* FindById(const std::string& uid) const;
  // The key with that name, or null.
  [[nodiscard]] const Key* Find(const std::string& search) const;
  [[nodiscard]] bool Contains(const std::string& domainKey) const;

  // Appends the key; its name, then its id, must be new.
  void Add(Key key);
  // Appends a key of that name with a new id and an empty text for each of the table's languages.
  void Add(const std::string& key);
  // An id no key has yet.
  [[nodiscard]] std::string GenerateId() const;

 private:
  std::vector<ELanguage> _languages;
  std::vector<Key> _keys;
};

// Random identifiers for the table's keys.
class StringUtils {
 public:
  StringUtils() = delete;
  // `length` characters drawn from the first 58 of the id alphabet.
  [[nodiscard]] static std::string Random(int length);
};

}  // namespace Ui::Localisation
