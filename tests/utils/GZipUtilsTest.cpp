/*
 * Compresses byte arrays in memory, writes the results to a temporary folder and decompresses them
 * from there. The good paths compare the bytes that come back with the input, including a file
 * made of two gzip members. The failing paths check which exception type stands for a small output
 * array, a bad count, and a missing, foreign or cut file.
 */
#include "tests/support/EngineHarness.h"
#include "utils/GZipUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct GZipUtilsTest : ::testing::Test {
    TestSupport::TempDir folder;
    Utils::GZipUtils gzip;

    // Writes exactly the given number of bytes and returns the path, so a call can be passed
    // straight to DecompressFile.
    std::filesystem::path Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        const auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }
};

TEST_F(GZipUtilsTest, CompressedCountRoundTripsThroughAFile) {
    std::vector<std::uint8_t> data(5000);
    // The pattern repeats only after 251 bytes, so lost or shifted data would show in the
    // comparison.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 % 251);
    std::vector<std::uint8_t> compressed(8192);
    // Only the first 3000 bytes are taken.
    const std::int64_t written = gzip.Compress(data, 3000, compressed);
    // Must hold before going on, since the value is cast to an unsigned size below and a negative
    // one would become huge.
    ASSERT_GT(written, 0);
    EXPECT_EQ(compressed[0], 0x1f);  // the gzip magic
    EXPECT_EQ(compressed[1], 0x8b);
    const auto file = Write("data.gz", compressed.data(), static_cast<std::size_t>(written));
    EXPECT_EQ(gzip.DecompressFile(file), std::vector<std::uint8_t>(data.begin(), data.begin() + 3000));
}

TEST_F(GZipUtilsTest, CompressFailsWhenTheOutputArrayIsTooSmall) {
    const std::vector<std::uint8_t> data(100, 1);
    std::vector<std::uint8_t> tiny(10);
    // A gzip header and trailer alone take 18 bytes, so 10 can't hold any result.
    EXPECT_THROW((void)gzip.Compress(data, 100, tiny), std::length_error);
    // The count exceeds the 100 input bytes. The array is still too small, so getting out_of_range
    // shows that the count is checked first.
    EXPECT_THROW((void)gzip.Compress(data, 101, tiny), std::out_of_range);
}

TEST_F(GZipUtilsTest, DecompressFailsForMissingTruncatedOrForeignData) {
    EXPECT_THROW((void)gzip.DecompressFile(folder.path() / "missing.gz"), std::runtime_error);
    const std::string plain = "not gzip at all";
    EXPECT_THROW((void)gzip.DecompressFile(Write("plain", reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size())),
                 std::runtime_error);
    const std::vector<std::uint8_t> data(1000, 42);
    std::vector<std::uint8_t> compressed(2048);
    const auto written = static_cast<std::size_t>(gzip.Compress(data, 1000, compressed));
    // Half of the output keeps the magic bytes but loses the whole trailer, so the data starts out
    // valid and then ends early.
    EXPECT_THROW((void)gzip.DecompressFile(Write("cut.gz", compressed.data(), written / 2)), std::runtime_error);
}

TEST_F(GZipUtilsTest, ConcatenatedMembersAreJoined) {
    const std::vector<std::uint8_t> first{'a', 'b'};
    const std::vector<std::uint8_t> second{'c'};
    std::vector<std::uint8_t> a(64), b(64);
    const auto na = static_cast<std::size_t>(gzip.Compress(first, 2, a));
    const auto nb = static_cast<std::size_t>(gzip.Compress(second, 1, b));
    // Only the bytes written are copied; the rest of the 64-byte array is zeros, which would
    // otherwise stand between the two members.
    std::vector<std::uint8_t> both(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(na));
    both.insert(both.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(nb));
    EXPECT_EQ(gzip.DecompressFile(Write("two.gz", both.data(), both.size())), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

}  // namespace
