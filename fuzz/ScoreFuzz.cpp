/*
 * Reads and writes the input twice over and aborts if the two texts differ; input refused on the
 * first read is skipped.
 */
#include "fuzz/FuzzSupport.h"
#include "shell/save/SaveGameJson.h"

// The moves-and-time record ("/Score").
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSupport::RoundTrip("score", FuzzSupport::Text(data, size), FuzzSupport::AsStored(Shell::SaveGameJson::ReadMovesAndTime),
                         [](const auto& record) { return Shell::SaveGameJson::WriteMovesAndTime(record); });
  return 0;
}
