/*
 * A throw on the first pass ends the run quietly; a throw on the second, or a changed text,
 * aborts.
 */
#include "fuzz/FuzzSupport.h"
#include "shell/save/SaveGameJson.h"

// The win record: wins and losses.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSupport::RoundTrip("win record", FuzzSupport::Text(data, size), FuzzSupport::AsStored(Shell::SaveGameJson::ReadWinLoose),
                         [](const auto& record) { return Shell::SaveGameJson::WriteWinLoose(record); });
  return 0;
}
