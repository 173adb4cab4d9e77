/*
 * Compresses memory into a caller's buffer and unpacks gzip files, both through a zlib stream that
 * lives for one call. Compress hands zlib the whole input and output at once, while DecompressFile
 * loads the file and inflates it piece by piece, as the final size isn't known beforehand. Once a
 * stream is initialised, its End call must come before the result or zlib's error is reported, or
 * its internal state leaks.
 */
#include "utils/GZipUtils.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Utils {

namespace {

// zlib's window size with 16 added: a gzip header and trailer instead of zlib's own.
constexpr int GzipWindowBits = 15 + 16;

// zlib leaves msg null for some errors; the numeric code then stands in.
std::string ZlibMessage(const z_stream& stream, int code) {
    return stream.msg ? stream.msg : "zlib error " + std::to_string(code);
}

}  // namespace

std::int64_t GZipUtils::Compress(std::span<const std::uint8_t> data, int count, std::span<std::uint8_t> compressed) {
    // The sign is tested first because a negative count cast to std::size_t would become a huge
    // number.
    if (count < 0 || static_cast<std::size_t>(count) > data.size())
        throw std::out_of_range("[GZipUtils] count " + std::to_string(count) + " is outside the data");
    // Zeroed fields also give null allocator pointers, which make zlib use its default allocator.
    z_stream stream{};
    int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) throw std::runtime_error("[GZipUtils] " + ZlibMessage(stream, code));
    stream.next_in = const_cast<Bytef*>(data.data());  // zlib's input pointer is not const but is only read
    stream.avail_in = static_cast<uInt>(count);
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    // One Z_FINISH call is enough because all input and all output space are already there: only
    // Z_STREAM_END means a complete stream. Z_OK or Z_BUF_ERROR means the output space ran out
    // first.
    code = deflate(&stream, Z_FINISH);
    const auto written = static_cast<std::int64_t>(stream.total_out);
    deflateEnd(&stream);
    if (code == Z_STREAM_END) return written;
    if (code == Z_OK || code == Z_BUF_ERROR)
        throw std::length_error("[GZipUtils] the compressed data does not fit in " + std::to_string(compressed.size()) + " bytes");
    throw std::runtime_error("[GZipUtils] " + std::to_string(code));
}

std::vector<std::uint8_t> GZipUtils::DecompressFile(const std::filesystem::path& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("[GZipUtils] can't open " + filePath.string());
    const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("[GZipUtils] can't read " + filePath.string());

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::runtime_error("[GZipUtils] zlib can't start");
    std::vector<std::uint8_t> output;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    bool ended = false;
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int code = inflate(&stream, Z_NO_FLUSH);
        // What avail_out has lost is what this call produced. Appending before the code is looked
        // at keeps the last piece: 40000 bytes arrive as 16384, 16384 and 7232.
        output.insert(output.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (code == Z_STREAM_END) {
            ended = true;
            if (stream.avail_in == 0) break;
            // Another member follows.
            inflateReset(&stream);
            ended = false;
            continue;
        }
        if (code == Z_OK) continue;
        // No progress is possible without more input. An empty file also comes here on its first
        // pass, and is then reported as ending early.
        if (code == Z_BUF_ERROR && stream.avail_in == 0) break;  // input ended inside a member
        const std::string message = ZlibMessage(stream, code);
        inflateEnd(&stream);
        throw std::runtime_error("[GZipUtils] " + filePath.string() + " is not gzip data: " + message);
    }
    inflateEnd(&stream);
    if (!ended) throw std::runtime_error("[GZipUtils] " + filePath.string() + " ends inside its gzip data");
    return output;
}

}  // namespace Utils
