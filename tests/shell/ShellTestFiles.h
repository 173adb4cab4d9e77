/*
 * Reads and writes whole files byte for byte, with no line-end translation, and builds paths into
 * the test data folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ShellTest {

// A file that can't be opened gives empty text, not a failure.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The golden files of the stored formats.
inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(SOLITAIRE_SHELL_TEST_DATA) / name;
}

}  // namespace ShellTest
