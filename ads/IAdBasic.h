#pragma once

#include <memory>

#include "ads/IAdRequest.h"

namespace Ads {

// What the game side and the network side of one kind of ad both answer.
class IAdBasic {
public:
    virtual ~IAdBasic() = default;
    [[nodiscard]] virtual bool IsLoaded(std::shared_ptr<IAdRequest> adRequest) = 0;
    virtual void Preload(std::shared_ptr<IAdRequest> adRequest) = 0;
    virtual void Show(std::shared_ptr<IAdRequest> adRequest) = 0;
};

}  // namespace Ads
