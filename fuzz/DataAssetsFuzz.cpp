#include <array>
#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "shell/data/DataAssets.h"

// The game's data files, one of them replaced by the input (its first byte picks which): the
// loader either reads them all or refuses with the documented error naming the file. They ship
// with the game and have no writer, so there is nothing to write back.
namespace {

constexpr std::array<const char*, 7> Files{"Avatars.json", "Cards.json", "DefaultPlayerSettings.json",
                                           "GameSettings.json", "Names.json", "Prefabs.json",
                                           "TableForegrounds.json"};

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path = FuzzSupport::Scratch() / "assets";
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path& folder = Folder();
  for (const char* file : Files) {
    std::filesystem::copy_file(std::filesystem::path(SOLITAIRE_ASSETS_DIR) / file, folder / file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  FuzzSupport::WriteFile(folder / Files[data[0] % Files.size()], FuzzSupport::Text(data + 1, size - 1));
  try {
    const Shell::DataAssets assets = Shell::DataAssets::Load(folder, [](int min, int /*max*/) { return min; });
  } catch (const std::runtime_error&) {
  }
  return 0;
}
