#pragma once

#include <memory>
#include <optional>

#include "ads/AdPlace.h"

namespace Ads {

class Listener;

// One request for an ad: an optional place and an optional listener.
class IAdRequest {
public:
    virtual ~IAdRequest() = default;
    [[nodiscard]] virtual std::optional<AdPlace> GetPlace() const = 0;
    // Null when the request has no listener.
    [[nodiscard]] virtual std::shared_ptr<Listener> GetListener() const = 0;
};

}  // namespace Ads
