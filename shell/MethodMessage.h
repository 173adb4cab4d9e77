/*
 * Plain holders for what a proxy reports about a call: the method's description, the arguments
 * and, once it has returned, the result. Each is filled by its constructor and offers only const
 * access afterwards, so several listeners can share one message.
 */
#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "shell/INotifier.h"

namespace Proxifier::Impls {

class MethodMessage : public IMethodMessage {
public:
    // The description is shared, not copied, and must not be null, since MethodInfo() dereferences
    // it.
    MethodMessage(std::shared_ptr<const Proxifier::MethodInfo> methodInfo, std::vector<std::any> args)
        : methodInfo_(std::move(methodInfo)), args_(std::move(args)) {}
    [[nodiscard]] const Proxifier::MethodInfo& MethodInfo() const override { return *methodInfo_; }
    [[nodiscard]] const std::vector<std::any>& Args() const override { return args_; }

private:
    std::shared_ptr<const Proxifier::MethodInfo> methodInfo_;
    std::vector<std::any> args_;
};

class ReturnMessage : public IReturnMessage {
public:
    ReturnMessage(std::shared_ptr<const Proxifier::MethodInfo> methodInfo, std::vector<std::any> args, std::any result)
        : methodInfo_(std::move(methodInfo)), args_(std::move(args)), result_(std::move(result)) {}
    // The return type is qualified because inside the class the plain name means this accessor.
    [[nodiscard]] const Proxifier::MethodInfo& MethodInfo() const override { return *methodInfo_; }
    [[nodiscard]] const std::vector<std::any>& Args() const override { return args_; }
    // The reference is valid only as long as the message lives.
    [[nodiscard]] const std::any& ReturnValue() const override { return result_; }

private:
    std::shared_ptr<const Proxifier::MethodInfo> methodInfo_;
    std::vector<std::any> args_;
    std::any result_;
};

}  // namespace Proxifier::Impls
