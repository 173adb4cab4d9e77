#pragma once

#include <any>
#include <map>
#include <string>

namespace Ads {

// What a network said about one ad state, as named values.
class IAdResponse {
public:
    virtual ~IAdResponse() = default;
    [[nodiscard]] virtual std::map<std::string, std::any> GetArguments() const = 0;
};

}  // namespace Ads
