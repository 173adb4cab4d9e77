#include "fuzz/FuzzSupport.h"
#include "shell/save/SaveGameJson.h"

// The saved table ("/Cards"): the bare array of the table's cards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSupport::RoundTrip("saved table", FuzzSupport::Text(data, size), FuzzSupport::AsStored(Shell::SaveGameJson::ReadCards),
                         [](const auto& cards) { return Shell::SaveGameJson::WriteCards(cards); });
  return 0;
}
