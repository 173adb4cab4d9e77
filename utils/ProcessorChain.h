#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "utils/IProcessorChain.h"

namespace Utils {

// The chain of responsibility: DoProcess runs the processor at the cursor and moves the cursor on,
// so a processor that passes the request on runs the next one. The walk never rewinds the cursor;
// the caller calls Reset after each request. One request at a time, main thread only.
//
// The slot array grows by Increment slots at a time and Size reports its length (the capacity),
// not the number of processors; Release empties the slots but keeps the length.
template <class TReq, class TResp>
class ProcessorChain : public IProcessorChain<TReq, TResp> {
public:
    static constexpr int Increment = 10;
    using Processor = IProcessor<TReq, TResp>;

    void DoProcess(const TReq& request, TResp& response) override {
        if (_pos >= _n) return;
        auto& processor = _processors[static_cast<std::size_t>(_pos)];
        ++_pos;
        processor->DoProcess(request, response, *this);
    }

    // A processor already in the chain is not added twice; a null processor is never added (it
    // could not be run).
    IProcessorChain<TReq, TResp>& AddProcessor(std::shared_ptr<Processor> processor) override {
        if (!processor) return *this;
        if (std::find(_processors.begin(), _processors.end(), processor) != _processors.end()) return *this;
        if (_n == static_cast<int>(_processors.size())) _processors.resize(static_cast<std::size_t>(_n + Increment));
        _processors[static_cast<std::size_t>(_n)] = std::move(processor);
        ++_n;
        return *this;
    }

    void Release() override {
        std::fill(_processors.begin(), _processors.begin() + _n, nullptr);
        _n = 0;
        _pos = 0;
    }

    void Reset() override { _pos = 0; }

    [[nodiscard]] int Size() const override { return static_cast<int>(_processors.size()); }

private:
    int _n = 0;
    int _pos = 0;
    std::vector<std::shared_ptr<Processor>> _processors;
};

}  // namespace Utils
