#pragma once

#include <memory>

namespace Utils {

// Markers for request and response types of a processor chain.
struct IRequest {};
struct IResponse {};

template <class TReq, class TResp>
class IProcessorChain;

// One link of a chain of responsibility: it settles the response and returns, or passes the
// request on by calling processorChain.DoProcess with the same request and response.
template <class TReq, class TResp>
class IProcessor {
public:
    virtual ~IProcessor() = default;
    virtual void DoProcess(const TReq& request, TResp& response, IProcessorChain<TReq, TResp>& processorChain) = 0;
};

template <class TReq, class TResp>
class IProcessorChain {
public:
    virtual ~IProcessorChain() = default;
    virtual void DoProcess(const TReq& request, TResp& response) = 0;
    virtual IProcessorChain& AddProcessor(std::shared_ptr<IProcessor<TReq, TResp>> processor) = 0;
    virtual void Release() = 0;
    virtual void Reset() = 0;
    [[nodiscard]] virtual int Size() const = 0;
};

}  // namespace Utils
