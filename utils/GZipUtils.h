#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Utils {

// gzip through zlib. Neither operation catches errors: they throw std::runtime_error (or
// std::length_error when the output does not fit) with the reason.
class GZipUtils {
public:
    // gzip-compresses the first count bytes of data into the caller's fixed array, finishing the
    // stream, and returns the number of bytes written. Throws std::length_error when the
    // compressed bytes do not fit, and std::out_of_range when count exceeds data.
    std::int64_t Compress(std::span<const std::uint8_t> data, int count, std::span<std::uint8_t> compressed);
    // The decompressed bytes of the whole file (concatenated gzip members are joined). Throws for a
    // missing file and for data that is not gzip or ends early.
    std::vector<std::uint8_t> DecompressFile(const std::filesystem::path& filePath);
};

}  // namespace Utils
