// entitygen [--split <Context>=<sources>]... <output folder> <types file> <context description>...
// Checks the descriptions (numbering, types, shared classes) and writes the generated sources;
// --split spreads a context's entity accessors over that many sources (see Emitter.h).
// Any fault in a description stops the build with "file:line: what is wrong".

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "model/generator/Description.h"
#include "model/generator/Emitter.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw EntityGen::DescriptionError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Rewrites a file only when its content changes, so an unchanged model does not recompile.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
  if (std::filesystem::exists(path) && ReadFile(path) == content) return;
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream << content;
    if (!stream) throw std::runtime_error(temporary.string() + ": cannot be written");
  }
  std::filesystem::rename(temporary, path);
}

// "Game=7" into the split table; false when it is not of that form.
bool AddSplit(std::string_view option, EntityGen::SourceSplit& split) {
  const std::size_t equals = option.find('=');
  if (equals == std::string_view::npos || equals == 0 || equals + 1 == option.size()) return false;
  const std::string_view count = option.substr(equals + 1);
  if (count.find_first_not_of("0123456789") != std::string_view::npos || count.size() > 4) return false;
  split[std::string(option.substr(0, equals))] = std::stoi(std::string(count));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* Usage =
      "usage: entitygen [--split <Context>=<sources>]... <output folder> <types file> <context description>...\n";
  EntityGen::SourceSplit split;
  int first = 1;
  for (; first + 1 < argc && std::string_view(argv[first]) == "--split"; first += 2) {
    if (!AddSplit(argv[first + 1], split)) {
      std::cerr << Usage;
      return 2;
    }
  }
  if (argc - first < 3) {
    std::cerr << Usage;
    return 2;
  }
  try {
    const std::filesystem::path output = argv[first];
    const EntityGen::TypeTable types = EntityGen::ParseTypes(ReadFile(argv[first + 1]), argv[first + 1]);
    std::vector<EntityGen::ContextDescription> contexts;
    for (int i = first + 2; i < argc; ++i) {
      contexts.push_back(EntityGen::ParseContext(ReadFile(argv[i]), argv[i], types));
      EntityGen::CheckIndices(contexts.back());
    }
    EntityGen::CheckSharedClasses(contexts);
    for (const auto& [name, content] : EntityGen::Emit(contexts, types, split)) WriteFile(output / name, content);
  } catch (const std::exception& error) {
    std::cerr << "entitygen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
