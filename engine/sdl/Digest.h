#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine::Sdl {

// Folds bytes into a running digest of what a frame would show (FNV-1a), so the host can skip a
// frame whose picture has not changed.
inline constexpr std::uint64_t DigestSeed = 1469598103934665603ULL;

inline void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
}

}  // namespace Engine::Sdl
