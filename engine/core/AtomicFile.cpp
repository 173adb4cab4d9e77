#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace Engine::Core::AtomicFile {

namespace {

constexpr std::string_view TemporaryMark = ".tmp";

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error("can't " + what + " " + path.string() + ": " + std::strerror(errno));
}

// fsync of a file or a folder opened read-only, which is enough for both on Linux.
void SyncPath(const std::filesystem::path& path, bool folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) Fail("open", path);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    if (result != 0) Fail("flush", path);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

void Write(const std::filesystem::path& path, std::string_view text, Durability durability) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The thread in the name keeps two concurrent writers of one file off each other's temporary.
    std::filesystem::path temporary = path;
    temporary += std::string(TemporaryMark) + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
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
        // The text must be on the device before the name points at it, or a power cut could leave
        // the new name on an empty file.
        if (durability == Durability::Durable) SyncPath(temporary, false);
        std::filesystem::rename(temporary, path);
    } catch (...) {
        discard();
        throw;
    }
    if (durability == Durability::Durable) SyncPath(FolderOf(path), true);
}

std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
        throw std::runtime_error("it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                                 " such a file may hold");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("can't open " + path.string() + " for reading");
    std::ostringstream text;
    text << in.rdbuf();
    // A file that grew between the size test and the read is held to the same bound.
    if (text.tellp() > 0 && static_cast<std::uintmax_t>(text.tellp()) > maxBytes)
        throw std::runtime_error("it holds more than the " + std::to_string(maxBytes) + " bytes such a file may hold");
    return text.str();
}

void Sync(const std::filesystem::path& path) {
    std::error_code error;
    SyncPath(path, std::filesystem::is_directory(path, error));
}

int RemoveTemporaries(const std::filesystem::path& path) noexcept {
    int removed = 0;
    try {
        const std::string prefix = path.filename().string() + std::string(TemporaryMark);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
            const std::string name = entry.path().filename().string();
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
            if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
            std::error_code ignored;
            if (std::filesystem::remove(entry.path(), ignored)) ++removed;
        }
    } catch (...) {
        // Leftovers that can't be listed or removed stay; they harm nothing but space.
    }
    return removed;
}

}  // namespace Engine::Core::AtomicFile
