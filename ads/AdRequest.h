#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/IAdRequest.h"

namespace Ads {

// The plain request value; a default one has no place and no listener.
class AdRequest final : public IAdRequest {
 public:
  AdRequest() = default;
  AdRequest(std::optional<std::string> place, std::shared_ptr<IAdListener> listener)
      : place_(std::move(place)), listener_(std::move(listener)) {}

  [[nodiscard]] const std::optional<std::string>& Place() const override { return place_; }
  [[nodiscard]] const std::shared_ptr<IAdListener>& Listener() const override { return listener_; }

 private:
  std::optional<std::string> place_;
  std::shared_ptr<IAdListener> listener_;
};

}  // namespace Ads
