#pragma once

#include <memory>

#include "ads/IAdRequest.h"

namespace Ads {

// Something that shows one kind of ad on request.
class IAdBasic {
 public:
  virtual ~IAdBasic() = default;
  virtual void Show(std::shared_ptr<IAdRequest> adRequest) = 0;
};

}  // namespace Ads
