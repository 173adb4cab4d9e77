/*
 * Runs the file helpers against a temporary folder and checks both the disk and the recorded log.
 * Together the tests fix how each helper reports trouble: writes and deletes log an error and
 * return, while renaming and creating a directory throw to the caller. Contents are read back
 * after failures too, to show that existing files were left alone.
 */
#include "tests/support/EngineHarness.h"
#include "utils/DataPool.h"
#include "utils/FileHandling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace FileHandling = Utils::FileHandling;
using Engine::Core::LogType;

// The test framework builds a new fixture for each test, so log counts and folder contents start
// afresh.
struct FileHandlingTest : ::testing::Test {
    TestSupport::LogRecorder log;
    TestSupport::TempDir folder;

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file once Put
    // returns.
    static void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST_F(FileHandlingTest, WritesCreateTheFolderAndReplaceTheWholeFile) {
    const fs::path file = folder.path() / "nested" / "deeper" / "Cards";
    FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(file, "a much longer first text");
    // Shorter than the first text on purpose: writing over the old bytes without truncating would
    // leave a tail behind.
    FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(file, "short");
    EXPECT_EQ(Read(file), "short");
    // Only the first Position bytes of the pool count.
    Put(file, "0123456789");
    Utils::DataPool pool;
    pool.Buffer[0] = 'a';
    pool.Buffer[1] = 'b';
    pool.Buffer[2] = 'c';
    pool.Position = 3;
    FileHandling::CreateDirectoryIfDoesntExistAndWriteBytes(file, pool);
    EXPECT_EQ(Read(file), "abc");
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(FileHandlingTest, FailedWriteIsLoggedAndLeavesTheOldFile) {
    // The temporary file beside it cannot be made: its name is longer than a name may be.
    const fs::path file = folder.path() / std::string(250, 'n');
    // At 250 characters the name itself fits the usual limit of 255, so this direct write works
    // while a longer sibling name does not.
    Put(file, "old");
    FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(file, "new");
    EXPECT_EQ(Read(file), "old");
    // Exactly one error here lets the later count of two prove that the second failure logged one
    // more.
    ASSERT_EQ(log.OfType(LogType::Error).size(), 1u);

    // A folder where the file's folder should be: the write fails and says so.
    Put(folder.path() / "blocker", "x");
    Utils::DataPool pool;
    // "blocker" is a regular file, so no directory can be made at that path and nothing can be
    // written below it.
    FileHandling::CreateDirectoryIfDoesntExistAndWriteBytes(folder.path() / "blocker" / "file", pool);
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
}

TEST_F(FileHandlingTest, DeleteIfExistsIgnoresAMissingFile) {
    const fs::path file = folder.path() / "Score";
    FileHandling::DeleteIfExists(file);
    Put(file, "x");
    FileHandling::DeleteIfExists(file);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(FileHandlingTest, FailedDeleteIsLogged) {
    const fs::path full = folder.path() / "full";
    // The child makes the folder non-empty, which a plain, non-recursive remove refuses.
    fs::create_directories(full / "child");
    FileHandling::DeleteIfExists(full);
    EXPECT_TRUE(fs::exists(full));
    EXPECT_EQ(log.OfType(LogType::Error).size(), 1u);
}

TEST_F(FileHandlingTest, RenameMovesAnExistingFileButNeverOverAnother) {
    const fs::path from = folder.path() / "from";
    const fs::path to = folder.path() / "to";
    FileHandling::RenameIfExists(from, to);  // nothing to move
    EXPECT_FALSE(fs::exists(to));
    Put(from, "moved");
    FileHandling::RenameIfExists(from, to);
    EXPECT_EQ(Read(to), "moved");
    Put(from, "second");
    // A bare filesystem rename would replace the target file silently; here both files must keep
    // their contents.
    EXPECT_THROW(FileHandling::RenameIfExists(from, to), fs::filesystem_error);
    EXPECT_EQ(Read(to), "moved");
    EXPECT_EQ(Read(from), "second");
}

TEST_F(FileHandlingTest, CreateDirectoryLetsErrorsThrough) {
    // The path names a file, and the folder to be made is its parent.
    FileHandling::CreateDirectoryIfDoesntExist(folder.path() / "made" / "file");
    EXPECT_TRUE(fs::is_directory(folder.path() / "made"));
    Put(folder.path() / "plain", "x");
    // "plain" is a file, so "plain/sub" can't be created, and unlike in the write helpers the
    // error reaches the caller.
    EXPECT_THROW(FileHandling::CreateDirectoryIfDoesntExist(folder.path() / "plain" / "sub" / "file"), fs::filesystem_error);
}

}  // namespace
