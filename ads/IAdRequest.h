#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Ads {

// Told what became of a request; the game's own requests carry none.
class IAdListener {
 public:
  virtual ~IAdListener() = default;
};

// One request to show an ad: an optional place and an optional listener.
class IAdRequest {
 public:
  virtual ~IAdRequest() = default;
  [[nodiscard]] virtual const std::optional<std::string>& Place() const = 0;
  [[nodiscard]] virtual const std::shared_ptr<IAdListener>& Listener() const = 0;
};

}  // namespace Ads
