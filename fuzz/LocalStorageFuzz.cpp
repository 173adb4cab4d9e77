#include "fuzz/LocalStorageFuzz.h"
#include "shell/save/CardSaveState.h"
#include "shell/save/SaveGameJson.h"

// The whole table as a local-storage record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzLocalStorage<Shell::CardSaveState>("local storage", data, size);
  return 0;
}
