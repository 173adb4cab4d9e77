#pragma once

#include <cstdint>

#include "ads/EAdState.h"
#include "ads/EAdType.h"

namespace Ads::Emulator {

// How the emulated network behaves. AdType is the record's own: each emulator manager reports its
// own kind of ad whatever the record says.
class IAdEmulatorSettings {
public:
    virtual ~IAdEmulatorSettings() = default;
    // Fail or Forbidden make every load fail.
    [[nodiscard]] virtual EAdState AdState() const = 0;
    [[nodiscard]] virtual EAdType AdType() const = 0;
    [[nodiscard]] virtual float DelayTimeS() const = 0;
    // Loads that fail before one succeeds, counted from the start and after each success; 0: none.
    [[nodiscard]] virtual std::int32_t LoadFailsInRow() const = 0;
    [[nodiscard]] virtual bool PreloadAutomatically() const = 0;
};

}  // namespace Ads::Emulator
