// entitygen <output folder> <types file> <context description>...
// Checks the descriptions (numbering, types, shared classes) and writes the generated sources.
// Any fault in a description stops the build with "file:line: what is wrong".

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: entitygen <output folder> <types file> <context description>...\n";
    return 2;
  }
  try {
    const std::filesystem::path output = argv[1];
    const EntityGen::TypeTable types = EntityGen::ParseTypes(ReadFile(argv[2]), argv[2]);
    std::vector<EntityGen::ContextDescription> contexts;
    for (int i = 3; i < argc; ++i) {
      contexts.push_back(EntityGen::ParseContext(ReadFile(argv[i]), argv[i], types));
      EntityGen::CheckIndices(contexts.back());
    }
    EntityGen::CheckSharedClasses(contexts);
    for (const auto& [name, content] : EntityGen::Emit(contexts, types)) WriteFile(output / name, content);
  } catch (const std::exception& error) {
    std::cerr << "entitygen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
