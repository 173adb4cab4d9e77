#include "engine/core/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Engine::Core::AtomicFile {

void Write(const std::filesystem::path& path, std::string_view text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The thread in the name keeps two concurrent writers of one file off each other's temporary.
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    // A failed write takes its temporary with it: the old file stays, and nothing half-written
    // is left beside it.
    const auto discard = [&temporary] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    try {
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) throw std::runtime_error("can't open " + temporary.string() + " for writing");
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.flush();
            if (!out) throw std::runtime_error("can't write " + temporary.string());
        }
        std::filesystem::rename(temporary, path);
    } catch (...) {
        discard();
        throw;
    }
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("can't open " + path.string() + " for reading");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Engine::Core::AtomicFile
