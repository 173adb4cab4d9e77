#pragma once

#include <memory>

#include "ads/IAdResponse.h"

namespace Ads::Appodeal {

// The network's responses carry no data; each callback makes a new one of its manager's kind.
class AppodealResponse : public IAdResponse {
public:
    [[nodiscard]] std::map<std::string, std::any> GetArguments() const override { return {}; }
    // The response itself when it is one of these, else a new one.
    [[nodiscard]] static std::shared_ptr<AppodealResponse> To(const std::shared_ptr<IAdResponse>& response) {
        if (auto own = std::dynamic_pointer_cast<AppodealResponse>(response)) return own;
        return std::make_shared<AppodealResponse>();
    }
};

class BannerAppodealResponse final : public AppodealResponse {};
class InterstitialVideoAppodealResponse final : public AppodealResponse {};
class RewardVideoAppodealResponse final : public AppodealResponse {};

}  // namespace Ads::Appodeal
