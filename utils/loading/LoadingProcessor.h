#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "utils/loading/IProcess.h"

namespace Utils::Loading {

class IProcessor {
public:
    virtual ~IProcessor() = default;
    virtual IProcessor& AddProcess(std::shared_ptr<IProcess> process) = 0;
    virtual void DoProcess() = 0;
};

class ILoadingProcessor : public IProcessor {
public:
    [[nodiscard]] virtual float Progress() const = 0;
};

// Runs its steps one after another: each step's completion starts the next queued one, and the
// last one's completion ends the chain quietly. Progress is the mean of the progressable steps
// ever added (they stay counted after they ran). A failing step stops the chain where it is.
// Made with std::make_shared: a running step holds its processor until it completes.
class LoadingProcessor : public ILoadingProcessor, public std::enable_shared_from_this<LoadingProcessor> {
public:
    using Contracts = Engine::Di::Contracts<ILoadingProcessor, IProcessor>;

    [[nodiscard]] float Progress() const override;
    LoadingProcessor& AddProcess(std::shared_ptr<IProcess> process) override;
    // Throws std::out_of_range ("Queue empty.") when no step is waiting.
    void DoProcess() override;

private:
    void OnComplete();

    std::deque<std::shared_ptr<IProcess>> _processes;
    std::vector<std::shared_ptr<IProgressable>> _progressables;
};

}  // namespace Utils::Loading
