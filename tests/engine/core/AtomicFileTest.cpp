/*
 * Writes, replaces and reads back small files in a temporary folder, then looks at the folder
 * itself. Counting its entries shows whether a write, successful or failed, left a temporary
 * beside its target.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineHarness.h"

namespace fs = std::filesystem;
using Engine::Core::AtomicFile::Read;
using Engine::Core::AtomicFile::Write;

namespace {

// Counts direct entries without descending, so a folder holding one subfolder with content counts
// 1. A missing folder throws.
int EntriesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

}  // namespace

TEST(AtomicFile, WriteReplacesTheWholeFile) {
    TestSupport::TempDir dir;
    const fs::path file = dir.path() / "Cards";
    Write(file, "a much longer first text");
    // The second text is shorter on purpose: writing over the old bytes in place would leave the
    // tail of the first.
    Write(file, "short");
    EXPECT_EQ(Read(file), "short");
    EXPECT_EQ(EntriesIn(dir.path()), 1) << "no temporary is left beside the file";
}

TEST(AtomicFile, DurableWriteAndSyncPutTheFileInPlace) {
    TestSupport::TempDir dir;
    // The "saves" folder does not exist yet, so the durable write has to create it.
    const fs::path file = dir.path() / "saves" / "WinLoose";
    Write(file, "first", Engine::Core::AtomicFile::Durability::Durable);
    Write(file, "second", Engine::Core::AtomicFile::Durability::Durable);
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(EntriesIn(file.parent_path()), 1);
    EXPECT_NO_THROW(Engine::Core::AtomicFile::Sync(file));
    EXPECT_NO_THROW(Engine::Core::AtomicFile::Sync(file.parent_path()));
    EXPECT_ANY_THROW(Engine::Core::AtomicFile::Sync(dir.path() / "missing"));
}

TEST(AtomicFile, ReadRefusesAFileAboveItsBound) {
    TestSupport::TempDir dir;
    const fs::path file = dir.path() / "Score";
    Write(file, std::string(100, '7'));
    // The bound is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
    EXPECT_EQ(Read(file, 100)->size(), 100u);
    EXPECT_THROW((void)Read(file, 99), std::runtime_error);
}

TEST(AtomicFile, FailedWriteLeavesNoTemporaryBehind) {
    TestSupport::TempDir dir;
    // A folder in the file's place makes the final rename fail after the temporary was written.
    const fs::path blocked = dir.path() / "Score";
    fs::create_directories(blocked / "inside");
    EXPECT_ANY_THROW(Write(blocked, "new text"));
    // The failed write must leave the folder and its content as they were.
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(AtomicFile, ReadOfAMissingFileIsAbsent) {
    TestSupport::TempDir dir;
    // Absence is an empty result and not an exception, unlike a file above its bound.
    EXPECT_FALSE(Read(dir.path() / "WinLoose").has_value());
}
