#include "engine/core/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

// The preference store's file: whatever it loads it saves, and a store loading that file saves the
// same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = FuzzSupport::Scratch() / "prefs.json";
  FuzzSupport::WriteFile(file, FuzzSupport::Text(data, size));
  std::string first;
  {
    Engine::Core::PreferenceStore store(file);
    store.Save();
    first = FuzzSupport::ReadFile(file);
  }
  Engine::Core::PreferenceStore again(file);
  again.Save();
  const std::string second = FuzzSupport::ReadFile(file);
  if (first != second) FuzzSupport::Broken("preference store", first, second);
  return 0;
}
