#include "shell/StoredFile.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "utils/FileHandling.h"

namespace Shell::StoredFile {

std::optional<std::string> ReadText(const std::filesystem::path& path) { return Engine::Core::AtomicFile::Read(path); }

void SetAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason) {
    Engine::Core::Log::Error(fmt::format("[{}] Can't read {}: {}", owner, path.string(), reason));
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
        Engine::Core::Log::Error(fmt::format("[{}] Can't keep {}: {}", owner, aside.string(), error.message()));
}

void Write(const std::filesystem::path& path, std::string_view text) {
    Utils::FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(path, text);
}

void Delete(const std::filesystem::path& path) { Utils::FileHandling::DeleteIfExists(path); }

}  // namespace Shell::StoredFile
