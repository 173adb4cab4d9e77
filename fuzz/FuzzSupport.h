#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

// What the fuzz targets share: the input as text, a scratch folder of the process's own, and the
// way a target reports a broken promise (a record accepted that does not survive a write and a
// re-read), which libFuzzer records as a crash with the input that caused it.
namespace FuzzSupport {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder under the system's temporary folder, one per process, made on first use.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("solitaire-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] inline void Broken(const char* what, std::string_view first, std::string_view second) {
  std::fprintf(stderr, "%s\n--- first:\n%.*s\n--- second:\n%.*s\n", what, static_cast<int>(first.size()), first.data(),
               static_cast<int>(second.size()), second.data());
  std::abort();
}

// A saved-file reader as the game calls it on a stored file: members it can't use take their
// defaults and are noted instead of refusing the record.
template <class Reader>
auto AsStored(Reader reader) {
  return [reader](const std::string& text) {
    std::vector<std::string> notes;
    return reader(text, &notes);
  };
}

// Written once and read back, a record must write the same text again.
template <class Read, class Write>
void RoundTrip(const char* what, const std::string& input, Read&& read, Write&& write) {
  std::string first;
  try {
    first = write(read(input));
  } catch (const std::exception&) {
    return;  // refused: the reader's failures are exceptions with the reason
  }
  std::string second;
  try {
    second = write(read(first));
  } catch (const std::exception& error) {
    Broken((std::string(what) + ": what it wrote can't be read back: " + error.what()).c_str(), first, "");
  }
  if (first != second) Broken((std::string(what) + ": a record changed on a write and a re-read").c_str(), first, second);
}

}  // namespace FuzzSupport
