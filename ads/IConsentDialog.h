#pragma once

#include <functional>

namespace Ads {

// A network's own consent dialog; the game asks through its consent window instead, so nothing
// implements this.
class IConsentDialog {
public:
    virtual ~IConsentDialog() = default;
    virtual void Configure() = 0;
    [[nodiscard]] virtual bool IsRequired() const = 0;
    virtual void RequestAllow(std::function<void()> success, std::function<void()> refuse) = 0;
};

struct ConsentConstants {
    static constexpr const char* ConsentPassedKey = "ConsentPassed";
};

}  // namespace Ads
