#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Utils {

// A fixed 2 MiB byte buffer reused for building file contents; Position is how much is in use.
class DataPool {
public:
    static constexpr std::size_t Size = 2 * 1024 * 1024;

    DataPool() : Buffer(Size) {}
    DataPool(const DataPool&) = delete;  // 2 MiB is not copied by accident
    DataPool& operator=(const DataPool&) = delete;

    std::vector<std::uint8_t> Buffer;
    int Position = 0;
};

}  // namespace Utils
