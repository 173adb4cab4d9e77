#pragma once

#include <any>
#include <memory>
#include <vector>

#include "shell/MethodInfo.h"

namespace Proxifier {

class IMethodMessage {
public:
    virtual ~IMethodMessage() = default;
    [[nodiscard]] virtual const Proxifier::MethodInfo& MethodInfo() const = 0;
    // The call's arguments in parameter order.
    [[nodiscard]] virtual const std::vector<std::any>& Args() const = 0;
};

class IReturnMessage : public IMethodMessage {
public:
    // Empty for a method without a result.
    [[nodiscard]] virtual const std::any& ReturnValue() const = 0;
};

// Told by a service's proxy before and after each call of the service.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void Before(std::shared_ptr<const IMethodMessage> message) = 0;
    virtual void After(std::shared_ptr<const IReturnMessage> message) = 0;
};

}  // namespace Proxifier
