#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/IAdRequest.h"

namespace Ads::Appodeal {

// A request in the network's own form; nothing in the game makes one, every request being the
// plain default AdRequest.
class AppodealRequest : public IAdRequest {
public:
    AppodealRequest() = default;
    AppodealRequest(std::optional<AdPlace> place, std::shared_ptr<Listener> listener)
        : _place(std::move(place)), _listener(std::move(listener)) {}

    [[nodiscard]] std::optional<AdPlace> GetPlace() const override { return _place; }
    [[nodiscard]] std::shared_ptr<Listener> GetListener() const override { return _listener; }

    // The request itself when it is already one of these, else one with its place and listener.
    // The unit id is not used.
    template <class T = AppodealRequest>
    [[nodiscard]] static std::shared_ptr<T> To(const std::shared_ptr<IAdRequest>& request, const std::string& /*defaultAdUnitId*/) {
        if (auto own = std::dynamic_pointer_cast<T>(request)) return own;
        if (!request) return std::make_shared<T>();
        return std::make_shared<T>(request->GetPlace(), request->GetListener());
    }

private:
    std::optional<AdPlace> _place;
    std::shared_ptr<Listener> _listener;
};

class InterstitialAppodealRequest final : public AppodealRequest {
public:
    using AppodealRequest::AppodealRequest;
    [[nodiscard]] static std::shared_ptr<InterstitialAppodealRequest> To(const std::shared_ptr<IAdRequest>& request,
                                                                         const std::string& defaultAdUnitId) {
        return AppodealRequest::To<InterstitialAppodealRequest>(request, defaultAdUnitId);
    }
};

class RewardVideoAppodealRequestAdRequest final : public AppodealRequest {
public:
    using AppodealRequest::AppodealRequest;
    [[nodiscard]] static std::shared_ptr<RewardVideoAppodealRequestAdRequest> To(const std::shared_ptr<IAdRequest>& request,
                                                                                 const std::string& defaultAdUnitId) {
        return AppodealRequest::To<RewardVideoAppodealRequestAdRequest>(request, defaultAdUnitId);
    }
};

}  // namespace Ads::Appodeal
