/*
 * Saves and reloads an accepted record under a second name, aborting on a difference.
 */
#include "fuzz/LocalStorageFuzz.h"
#include "shell/settings/PlayerSettingsJson.h"

// The player's settings file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzLocalStorage<Shell::PlayerSettings>("settings", data, size);
  return 0;
}
