#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ToolsTest {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A generated text as it must be, byte for byte, from tests/tools/golden.
inline std::string Golden(const char* name) { return ReadFile(std::filesystem::path(SOLITAIRE_TOOLS_GOLDEN) / name); }

}  // namespace ToolsTest
