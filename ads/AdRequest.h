#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/IAdRequest.h"
#include "ads/Listener.h"

namespace Ads {

// The plain request value; a default one has no place and no listener, as every request the
// game makes.
class AdRequest final : public IAdRequest {
public:
    AdRequest() = default;
    AdRequest(std::optional<AdPlace> place, std::shared_ptr<Listener> listener)
        : _place(std::move(place)), _listener(std::move(listener)) {}

    // One shared default request.
    [[nodiscard]] static const std::shared_ptr<AdRequest>& Empty();
    // A request for the place whose listener slots are filled from obj.
    [[nodiscard]] static std::shared_ptr<AdRequest> Create(std::string place, const std::shared_ptr<IStateListener>& obj);
    [[nodiscard]] static std::shared_ptr<AdRequest> Create(AdPlace place, const std::shared_ptr<IStateListener>& obj);

    [[nodiscard]] std::optional<AdPlace> GetPlace() const override { return _place; }
    [[nodiscard]] std::shared_ptr<Listener> GetListener() const override { return _listener; }

private:
    std::optional<AdPlace> _place;
    std::shared_ptr<Listener> _listener;
};

}  // namespace Ads
