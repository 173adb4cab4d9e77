/*
 * Supplies a response without arguments; Empty makes it on the first call and can share it because
 * it holds no state.
 */
#pragma once

#include <memory>

#include "ads/IAdResponse.h"

namespace Ads {

// A response that carries nothing.
class AdResponse final : public IAdResponse {
public:
    [[nodiscard]] static const std::shared_ptr<AdResponse>& Empty() {
        static const std::shared_ptr<AdResponse> empty = std::make_shared<AdResponse>();
        return empty;
    }
    [[nodiscard]] std::map<std::string, std::any> GetArguments() const override { return {}; }
};

}  // namespace Ads
