#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "shell/settings/LocalStorageDao.h"

// A local-storage file (Base64 of the record's JSON) read through its store, as the game reads it
// at start: a file it accepts is saved by the store and read back to the same record.
template <class T>
void FuzzLocalStorage(const char* what, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = FuzzSupport::Scratch();
  FuzzSupport::WriteFile(folder / "record", FuzzSupport::Text(data, size));
  Shell::LocalStorageDao<T> store(folder, "/record");
  const std::shared_ptr<T> record = store.Load();
  if (!record) return;
  const std::string first = nlohmann::ordered_json(*record).dump();
  Shell::LocalStorageDao<T> copy(folder, "/copy");
  copy.Save(record);
  const std::shared_ptr<T> again = copy.Load();
  if (!again) FuzzSupport::Broken(what, first, "(its saved file was refused)");
  const std::string second = nlohmann::ordered_json(*again).dump();
  if (first != second) FuzzSupport::Broken(what, first, second);
}
