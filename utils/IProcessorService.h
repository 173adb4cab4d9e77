#pragma once

#include <memory>

namespace Utils {

template <class TReq, class TResp>
class IRequestResponseBuilder {
public:
    virtual ~IRequestResponseBuilder() = default;
    virtual TReq BuildRequest() = 0;
    virtual TResp BuildResponse() = 0;
};

// A service that runs requests made by its builder; declared for callers, implemented by none yet.
template <class TReq, class TResp>
class IProcessorService {
public:
    virtual ~IProcessorService() = default;
    virtual void SetRequestResponseBuilder(std::shared_ptr<IRequestResponseBuilder<TReq, TResp>> builder) = 0;
    virtual TResp DoProcess() = 0;
};

}  // namespace Utils
